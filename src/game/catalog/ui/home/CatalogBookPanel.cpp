#include "game/catalog/ui/home/CatalogBookPanel.h"

#include "game/books/model/Book.h"
#include "game/books/service/BookService.h"
#include "game/books/ui/CoverContainerPanel.h"

namespace Taleon {

void CatalogBookPanel::Describe(Describer<CatalogBookPanel>& d) {
    d.Base<BookTile>();
    d.Template("UI/Panel/Home/Book/pfCatalogBookPanel@embededsync");
    d.Inject(&CatalogBookPanel::_bookService);
    d.Bind("Cover", &CatalogBookPanel::_cover);
    d.Bind("BookName", &CatalogBookPanel::_bookTitle);
    d.Bind("BookTag", &CatalogBookPanel::_bookTag);
    d.Created(&CatalogBookPanel::Init);
}

void CatalogBookPanel::Show(const Ref<Book>& book) {
    const bool sameBook = book->Id == BookId() && _cover->GetSprite();
    SetBook(*book);
    _bookTitle->RenderText(book->Title);
    _bookTag->RenderText(book->Tags.value(0));
    if (!sameBook) {
        ShowCover(book->Id);
    }
}

Task<> CatalogBookPanel::ShowCover(int bookId) {
    // The former book's cover would stand over the new title until the new one came.
    _cover->SetSprite(nullptr);
    const Ref<Sprite> cover = co_await CoverOrNull(bookId, _bookService->LoadSmallCover(bookId));
    // Shown another book meanwhile, the tile waits for that one's cover.
    if (cover && Owner() && BookId() == bookId) {
        _cover->SetSprite(cover);
    }
}

} // namespace Taleon
