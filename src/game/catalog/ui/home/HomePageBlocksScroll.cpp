#include "game/catalog/ui/home/HomePageBlocksScroll.h"

#include "core/scene/SceneObjectExtensions.h"
#include "game/catalog/service/BookCatalogService.h"
#include "game/catalog/service/BookService.h"
#include "game/catalog/service/MainMenuService.h"
#include "game/catalog/ui/home/CatalogBookPanel.h"

namespace Taleon {

void HomePageBlocksScroll::Describe(Describer<HomePageBlocksScroll>& d) {
    using T = HomePageBlocksScroll;
    d.Template("UI/Dialog/Home/Book/pfMyBooksScroll@embededsync");
    d.Inject(&T::_bookService, &T::_uiService, &T::_catalogService, &T::_mainMenuService);
    d.Bind("Strip", &T::_strip);
    d.Bind("MyBooksContainer", &T::_myBooksContainer);
    d.Bind("TitleMyBooks", &T::_titleText);
    d.Bind("SeeAllButton", &T::_seeAllButton);
    d.OnClick("SeeAllButton", &T::OnSeeAllClick);
    d.Created(&T::Init);
}

void HomePageBlocksScroll::UpdateBlock(const BookBlockDescriptor& descriptor) {
    _genreName = descriptor.Name;
    _titleText->SetText(descriptor.Name);
    _seeAllButton->SetActive(!descriptor.HideLink);
    _strip->StopMovement();
    _strip->SetOffset({});
    // Tiles are complete as soon as they are asked for, so none of the former block can arrive after this.
    TransformExtensions::RemoveAllChildren(_myBooksContainer);
    for (const Ref<Book>& book : _bookService->GetBooks(descriptor.Books)) {
        CreatePanel(book);
    }
}

Task<> HomePageBlocksScroll::CreatePanel(Ref<Book> book) {
    (co_await _uiService->CreateAsync<CatalogBookPanel>(_myBooksContainer, book))->AddClickCallback(_onClickBook);
}

void HomePageBlocksScroll::OnSeeAllClick() {
    _mainMenuService->SetCurrentLibraryGenre(_catalogService->FindGenreName(_genreName).value_or(QString()));
    _mainMenuService->SwitchMenuPanel(HomePanelType::LIBRARY, true);
}

} // namespace Taleon
