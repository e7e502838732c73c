/*
 * Shows the library as a row of genre tabs above the books of the chosen genre. Init loads the
 * catalog if needed, keeps the genres that have books, creates the tabs and then fills the list.
 * The chosen genre is not held here but in the main menu service, which the tabs and the book list
 * both read. A tap on a tab stores the new genre there and redraws both.
 */
#include "game/catalog/ui/library/LibraryPanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "game/books/service/BookCatalogService.h"
#include "game/books/service/BookService.h"
#include "game/books/service/MainMenuService.h"
#include "game/catalog/ui/common/CustomTab.h"
#include "game/catalog/ui/library/LibraryBookPanel.h"

namespace Taleon {

void LibraryPanel::Describe(Describer<LibraryPanel>& d) {
    using T = LibraryPanel;
    d.Template("UI/Panel/Home/Library/pfLibraryPanel@embededsync");
    d.Inject(&T::_bookService, &T::_catalogService, &T::_mainMenuService, &T::_uiService);
    d.Bind("TabsScroll", &T::_tabsScroll);
    d.Bind("TabsContainer", &T::_tabsContainer);
    d.Bind("BookScroll", &T::_bookScroll);
    d.Bind("BookContainer", &T::_bookContainer);
    d.Created(&T::Init);
}

Task<> LibraryPanel::Init() {
    if (!_catalogService->LibraryPage()) {
        co_await _catalogService->Init();
        // The panel may be gone by the time the catalog arrives.
        if (!Owner()) {
            co_return;
        }
    }
    FilterGenresContent();
    PrepareCurrentTab();
    co_await CreateTabs();
    SelectCurrentTab();
    FillBooks();
}

void LibraryPanel::FilterGenresContent() {
    for (const LibraryGenreDescriptor& genre : _catalogService->LibraryPage()->Genres) {
        if (!_bookService->GetBooks(genre.Books).empty()) {
            _libraryBooks.Set(genre.Name, genre);
        }
    }
    // The exception ends Init here. The later steps take the first genre as their default and need
    // a map that is not empty.
    if (_libraryBooks.IsEmpty()) {
        Owner()->View().Write("empty", true);
        throw InvalidOperationException("The library has no genre with a released book");
    }
}

void LibraryPanel::PrepareCurrentTab() {
    if (_mainMenuService->CurrentLibraryGenre().isEmpty()) {
        _mainMenuService->SetCurrentLibraryGenre(_libraryBooks.begin()->first);
    }
}

// Each tab is awaited before the next, which keeps the row in the order of the genres and makes
// sure that SelectCurrentTab finds them all.
Task<> LibraryPanel::CreateTabs() {
    for (const auto& [name, genre] : _libraryBooks) {
        const Ref<LibraryTab> tab = co_await _uiService->CreateAsync<LibraryTab>(_tabsContainer, name);
        tab->ClickCallback(Bind(this, &LibraryPanel::OnGenreClick), {});
        _tabs.Set(name, tab);
    }
}

// Goes over all the tabs and sets each one way or the other, so the tab chosen before needs no
// remembering.
void LibraryPanel::SelectCurrentTab() {
    for (const auto& [name, tab] : _tabs) {
        if (name == _mainMenuService->CurrentLibraryGenre()) {
            tab->Select();
            RevealTab(tab->Owner());
        } else {
            tab->UnSelect();
        }
    }
}

Task<> LibraryPanel::RevealTab(Ref<SceneObject> tab) {
    // The row has its width only once the panel has been placed.
    co_await NextFrame(DestroyToken());
    _tabsScroll->Owner()->ForceLayout();
    // Puts the tab's middle in the middle of the visible row, within the scroll range. With the
    // container at 0, a tab at 500 that is 100 wide has its middle at 550; a row 400 wide then
    // scrolls to 350, or to 300 if that is the maximum. A tab at 20 would give -130 and so stays
    // at 0.
    const float middle = _tabsContainer->View().Read<float>("x") + tab->View().Read<float>("x") + tab->Width() / 2;
    _tabsScroll->SetOffset(
        {std::max(0.f, std::min(middle - _tabsScroll->Owner()->Width() / 2, _tabsScroll->MaxOffset().X)), 0});
}

void LibraryPanel::FillBooks() {
    // A stored genre that is not among those kept falls back to the books of the first one.
    const LibraryGenreDescriptor genre =
        _libraryBooks.Get(_mainMenuService->CurrentLibraryGenre(), _libraryBooks.begin()->second);
    TransformExtensions::RemoveAllChildren(_bookContainer);
    // Movement is stopped before the offset is reset, or a scroll still running could carry the
    // new list away from its top.
    _bookScroll->StopMovement();
    _bookScroll->SetOffset({});
    for (const Ref<Book>& book : _bookService->GetBooks(genre.Books)) {
        _uiService->CreateAsync<LibraryBookPanel>(_bookContainer, book);
    }
}

void LibraryPanel::OnGenreClick(const QString& genre) {
    // A tap on the current genre does nothing, so the list keeps its scroll position. Otherwise
    // the choice is stored first, because both calls below read it from the service.
    if (genre != _mainMenuService->CurrentLibraryGenre()) {
        _mainMenuService->SetCurrentLibraryGenre(genre);
        SelectCurrentTab();
        FillBooks();
    }
}

} // namespace Taleon
