/*
 * Fills a card with one book and can be called again to show another. Each update replaces the id
 * that a tap uses, the texts, the cover and the badge. The badge's key comes from `BookStateTag`,
 * and its colour is chosen here.
 */
#include "game/catalog/ui/common/BookInfoPanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "game/books/model/Book.h"
#include "game/books/ui/CoverContainerPanel.h"

namespace Taleon {

namespace {

QColor TagColor(int state) {
    switch (state) {
    case BookStates::ANNOUNCED: return QColor::fromRgbF(0.39f, 0.26f, 0.65f);
    case BookStates::UPDATED: return QColor::fromRgbF(0.22f, 0.37f, 0.78f);
    // Serves new books, and also states without a badge, whose colour does not matter because
    // `UpdateBookTag` switches the badge off.
    default: return QColor::fromRgbF(0.82f, 0.28f, 0.62f);
    }
}

} // namespace

void BookInfoPanel::Describe(Describer<BookInfoPanel>& d) {
    d.Base<BookButton>();
    d.Template("UI/Panel/Home/Book/pfBookInfoPanel@embededsync");
    d.Inject(&BookInfoPanel::_uiService);
    d.Bind("CoverContainer", &BookInfoPanel::_coverContainer);
    d.Bind("BookName", &BookInfoPanel::_title);
    d.Bind("BookDescription", &BookInfoPanel::_description);
    d.Bind("TagPanel", &BookInfoPanel::_tagImage);
    d.Bind("TagText", &BookInfoPanel::_tagText);
}

void BookInfoPanel::UpdateBook(const Ref<Book>& book) {
    _bookId = book->Id;
    UpdateValues(book);
    UpdateBookTag(book->State);
    // Comes last, so that the layout is worked out with the new texts and badge.
    Owner()->ForceLayout();
}

void BookInfoPanel::UpdateValues(const Ref<Book>& book) {
    _title->RenderText(book->Title);
    _description->RenderText(book->Summary);
    // Without this, a second `UpdateBook` would add its cover to the one already in the container.
    TransformExtensions::RemoveAllChildren(_coverContainer);
    _uiService->CreateAsync<CoverContainerPanel>(_coverContainer, book);
}

void BookInfoPanel::UpdateBookTag(int state) {
    const QString tag = BookStateTag(state);
    _tagImage->Owner()->SetActive(!tag.isEmpty());
    _tagImage->SetColor(TagColor(state));
    _tagText->SetText(tag);
}

} // namespace Taleon
