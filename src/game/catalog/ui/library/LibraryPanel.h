#pragma once

#include "game/books/model/CatalogPages.h"
#include "ui/Controller.h"

namespace Taleon {

class BookCatalogService;
class BookService;
class LibraryTab;
class MainMenuService;

/// The library tab: a row of genres over the books of the chosen one. The choice is kept by MainMenuService.
class LibraryPanel final : public Component {
public:
    static void Describe(Describer<LibraryPanel>& d);

    Task<> Init();

private:
    void FilterGenresContent();
    void PrepareCurrentTab();
    Task<> CreateTabs();
    void SelectCurrentTab();
    Task<> RevealTab(Ref<SceneObject> tab);
    void FillBooks();
    void OnGenreClick(const QString& genre);

    Ref<BookService> _bookService;
    Ref<BookCatalogService> _catalogService;
    Ref<MainMenuService> _mainMenuService;
    Ref<UIService> _uiService;
    Ref<ScrollView> _tabsScroll;
    Ref<SceneObject> _tabsContainer;
    Ref<ScrollView> _bookScroll;
    Ref<SceneObject> _bookContainer;
    OrderedMap<QString, LibraryGenreDescriptor> _libraryBooks;
    OrderedMap<QString, Ref<LibraryTab>> _tabs;
};

} // namespace Taleon
