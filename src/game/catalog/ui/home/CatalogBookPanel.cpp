#include "game/catalog/ui/home/CatalogBookPanel.h"

#include "game/catalog/model/Book.h"
#include "game/catalog/ui/common/CoverContainerPanel.h"

namespace Taleon {

void CatalogBookPanel::Describe(Describer<CatalogBookPanel>& d) {
    d.Base<BookTile>();
    d.Template("UI/Panel/Home/Book/pfCatalogBookPanel@embededsync");
    d.Inject(&CatalogBookPanel::_uiService);
    d.Bind("CoverContainer", &CatalogBookPanel::_coverContainer);
    d.Bind("BookName", &CatalogBookPanel::_bookTitle);
    d.Bind("BookTag", &CatalogBookPanel::_bookTag);
    d.Created(&CatalogBookPanel::Init);
}

void CatalogBookPanel::Init(const Ref<Book>& book) {
    SetBook(*book);
    _bookTitle->RenderText(book->Title);
    _bookTag->RenderText(book->Tags.value(0));
    _uiService->CreateAsync<CoverContainerPanel>(_coverContainer, book);
}

} // namespace Taleon
