#include "game/catalog/ui/home/HomePageBlocksScroll.h"

#include "game/books/service/BookCatalogService.h"
#include "game/books/service/BookService.h"
#include "game/books/service/MainMenuService.h"
#include "game/catalog/ui/home/CatalogBookPanel.h"
#include "platform/async/FrameClock.h"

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
    _books = _bookService->GetBooks(descriptor.Books);
    for (size_t index = 0; index < _tiles.size(); ++index) {
        const bool used = index < _books.size();
        _tiles[index]->Owner()->SetActive(used);
        if (used) {
            _tiles[index]->Show(_books[index]);
        }
    }
    if (!_addingTiles) {
        AddMissingTiles();
    }
}

// Each tile takes a good part of a frame to make, and several in one frame would stall a scroll. The first is made at
// once, so that the shelf has its height before the list places the rows below it.
Task<> HomePageBlocksScroll::AddMissingTiles() {
    _addingTiles = true;
    const Finally done([this] { _addingTiles = false; });
    while (_tiles.size() < _books.size()) {
        if (!_tiles.empty()) {
            co_await RoomForPiece(DestroyToken());
        }
        // The block may have changed meanwhile: the tile shows whichever book is now at its place.
        if (_tiles.size() < _books.size()) {
            const Ref<CatalogBookPanel> tile =
                co_await _uiService->CreateAsync<CatalogBookPanel>(_myBooksContainer, _books[_tiles.size()]);
            tile->AddClickCallback(_onClickBook);
            _tiles.push_back(tile);
        }
    }
}

void HomePageBlocksScroll::OnSeeAllClick() {
    _mainMenuService->SetCurrentLibraryGenre(_catalogService->FindGenreName(_genreName).value_or(QString()));
    _mainMenuService->SwitchMenuPanel(HomePanelType::LIBRARY, true);
}

} // namespace Taleon
