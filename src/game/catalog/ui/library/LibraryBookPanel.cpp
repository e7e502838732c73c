/*
 * Fills one row of the library's list from a book: texts and tags at once, the cover through a
 * task that Init does not wait for. The template has room for four tags, and unused labels and
 * dots are hidden.
 */
#include "game/catalog/ui/library/LibraryBookPanel.h"

#include "game/books/service/BookService.h"
#include "game/books/ui/CoverContainerPanel.h"

namespace Taleon {

namespace {

// The dots depend on the number of tags: two or three tags show the first dot only, four or more
// show both, and a single tag shows none.
constexpr int TAGS_FOR_SHOWING_FIRST_DOT = 2;
constexpr int TAGS_FOR_SHOWING_SECOND_DOT = 4;

} // namespace

void LibraryBookPanel::Describe(Describer<LibraryBookPanel>& d) {
    using T = LibraryBookPanel;
    d.Base<BookTile>();
    d.Template("UI/Panel/Home/Library/pfLibraryBookPanel@embededsync");
    d.Inject(&T::_bookService);
    d.Bind("Cover", &T::_cover);
    d.Bind("BookName", &T::_bookName);
    d.Bind("BookDescription", &T::_bookDescription);
    d.Bind("BookTag1", &T::_bookTag1);
    d.Bind("BookTag2", &T::_bookTag2);
    d.Bind("BookTag3", &T::_bookTag3);
    d.Bind("BookTag4", &T::_bookTag4);
    d.Bind("DotContainer1", &T::_dotContainer1);
    d.Bind("DotContainer2", &T::_dotContainer2);
    d.Created(&T::Init);
}

// The book is read at once, so it must not be null.
void LibraryBookPanel::Init(const Ref<Book>& book) {
    SetBook(*book);
    _bookName->RenderText(book->Title);
    _bookDescription->RenderText(book->Summary);
    UpdateTags(book->Tags);
    UpdateCover();
}

void LibraryBookPanel::UpdateTags(const QStringList& tags) {
    _dotContainer1->SetActive(tags.size() >= TAGS_FOR_SHOWING_FIRST_DOT);
    _dotContainer2->SetActive(tags.size() >= TAGS_FOR_SHOWING_SECOND_DOT);
    // With two tags, the third and fourth labels are hidden and emptied, as value() gives an empty
    // string past the end. Tags after the fourth are left out. The index may only move on in the
    // last statement, after the visibility test has used it.
    for (int index = 0; const Ref<UILabel>& label : {_bookTag1, _bookTag2, _bookTag3, _bookTag4}) {
        label->Owner()->SetActive(index < tags.size());
        label->RenderText(tags.value(index++));
    }
}

Task<> LibraryBookPanel::UpdateCover() {
    return ShowSmallCover(_bookService, _bookId, _cover);
}

} // namespace Taleon
