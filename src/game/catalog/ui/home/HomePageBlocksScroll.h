#pragma once

#include "game/books/model/CatalogPages.h"
#include "ui/Controller.h"

namespace Taleon {

class BookCatalogService;
class BookService;
class CatalogBookPanel;
class MainMenuService;
struct Book;

/// A shelf of the home page: a block's title, its see-all button and a strip of book tiles. It is reused for other
/// blocks, and so are its tiles: a new block's books are shown on them, and only tiles that are missing are made, one a
/// frame while the frame has room.
class HomePageBlocksScroll final : public Component {
public:
    static void Describe(Describer<HomePageBlocksScroll>& d);

    void Init(Action<int> onClickBook) { _onClickBook = std::move(onClickBook); }
    void UpdateBlock(const BookBlockDescriptor& descriptor);

private:
    Task<> AddMissingTiles();
    void OnSeeAllClick();

    Ref<BookService> _bookService;
    Ref<UIService> _uiService;
    Ref<BookCatalogService> _catalogService;
    Ref<MainMenuService> _mainMenuService;
    Ref<ScrollView> _strip;
    Ref<SceneObject> _myBooksContainer;
    Ref<UILabel> _titleText;
    Ref<SceneObject> _seeAllButton;
    QString _genreName;
    Action<int> _onClickBook;
    std::vector<Ref<Book>> _books;
    std::vector<Ref<CatalogBookPanel>> _tiles;
    bool _addingTiles = false;
};

} // namespace Taleon
