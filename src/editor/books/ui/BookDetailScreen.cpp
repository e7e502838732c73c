/*
 * Builds the screen of a single book: a top panel with title and back action, and below it a tab
 * area showing chapters, description or characters. The screen creates the top panel first and
 * then the tabs, handing them the shared book and a callback that redraws the title. That callback
 * travels on to the description tab, so an edit saved there reaches the top panel. Choosing a tab
 * empties the other tabs' containers and builds the chosen panel from the book's current values.
 */
#include "editor/books/ui/BookDetailScreen.h"

#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/ui/ScreenKeys.h"
#include "editor/base/ui/TopPanel.h"
#include "editor/books/chapters/ui/ChaptersPanel.h"
#include "editor/books/characters/CharactersPanel.h"
#include "editor/books/ui/BookDescriptionPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/library/model/Book.h"
#include "editor/library/service/ChapterService.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Scene.h"
#include "ui/area/ScreenScaler.h"
#include "ui/forms/Elements.h"

namespace Taleon::Editor {

// The name comes from the tab group, so the tabs in the template must be named after the enum
// members: "CHAPTERS" gives BookTabs::CHAPTERS, while a name such as "Tags" throws.
BookTabs BookTabsUtils::GetType(const QString& key) {
    if (const auto tab = ParseEnum<BookTabs>(key)) {
        return *tab;
    }
    throw ArgumentException("no book tab is named " + key);
}

void BookDetailScreen::Describe(Describer<BookDetailScreen>& d) {
    d.Inject(&BookDetailScreen::_structure, &BookDetailScreen::_screenManager, &BookDetailScreen::_uiService);
    d.Created(&BookDetailScreen::Init);
}

// The steps depend on their order. The top panel has to exist before the title callback can do
// anything and before its height can be read for the tabs.
Task<> BookDetailScreen::Init(Ref<Book> book) {
    _book = std::move(book);
    _structure->ScreenUiContainer()->AddComponent<ScreenScaler>();
    _structure->ScreenUiContainer()->AddComponent<ScreenKeys>()->Back = Bind(this, &BookDetailScreen::OnBack);
    _topPanel = co_await _uiService->CreateAsync<TopPanel>(ContainerType::SAFE_AREA, _book->Title,
                                                           Action<>(Bind(this, &BookDetailScreen::OnBack)), true);
    const Ref<BookDetailPanel> tabs = co_await _uiService->CreateAsync<BookDetailPanel>(
        ContainerType::SAFE_AREA, _book, Action<>(Bind(this, &BookDetailScreen::UpdateTopPanelTitle)));
    _topPanel->UpdateHierarchy();
    // The height is read one frame after the hierarchy update, to give the layout time to settle.
    // The tabs then start below the top panel: a height of 120 becomes a topInset of 120.
    co_await NextFrame(Owner()->DestroyToken());
    tabs->Owner()->View().Write("topInset", _topPanel->Owner()->View().Read<qreal>("height"));
}

void BookDetailScreen::UpdateTopPanelTitle() {
    // The top panel is null until its creation in Init completes. A call before that can be
    // dropped, as the panel takes the book's title when it is created.
    if (_topPanel) {
        _topPanel->SetTitleText(_book->Title);
    }
}

void BookDetailScreen::OnBack() {
    // The id is copied before the screen change, so the step after it does not depend on this
    // screen's members.
    const int bookId = _book->Id;
    // When no book screen comes back there is nothing to return to, and the call ends quietly.
    if (const Ref<BookScreen> books = _screenManager->LoadScreen<BookScreen>()) {
        books->ComeBackFrom(bookId);
    }
}

void BookDetailPanel::Describe(Describer<BookDetailPanel>& d) {
    d.Template("Screen/pfBookDetailPanel@main");
    d.Inject(&BookDetailPanel::_uiService, &BookDetailPanel::_chapterService);
    d.Bind("DescriptionContent", &BookDetailPanel::_descriptionContent);
    d.Bind("ChaptersContent", &BookDetailPanel::_chaptersContent);
    d.Bind("PersonContent", &BookDetailPanel::_personContent);
    d.Bind("pfTabGroup", &BookDetailPanel::_tabGroup);
    d.Created(&BookDetailPanel::Init);
}

/// The template has the chapters tab on, so it is made at once, without an event.
void BookDetailPanel::Init(Ref<Book> book, Action<> onUpdateTopPanelTitle) {
    _book = std::move(book);
    _onUpdateTopPanelTitle = std::move(onUpdateTopPanelTitle);
    // The book and the callback are stored before subscribing, since the handler builds panels
    // from them.
    _tabGroup->OnTabSelected.Subscribe(this, &BookDetailPanel::OnTabSelected);
    CreateChaptersPanel();
}

void BookDetailPanel::OnTabSelected(const QString& tabName) {
    Scene::ReleaseUnusedAssets();
    // An unknown tab name throws here, before any container has been emptied, so the panel on show
    // stays. Each case clears the two containers it does not fill; a new tab needs its own case
    // and a removal in all the others.
    switch (BookTabsUtils::GetType(tabName)) {
    case BookTabs::CHARACTERS:
        SceneObjectExtension::RemoveChildren(_chaptersContent);
        SceneObjectExtension::RemoveChildren(_descriptionContent);
        CreateCharactersPanel();
        break;
    case BookTabs::DESCRIPTION:
        SceneObjectExtension::RemoveChildren(_chaptersContent);
        SceneObjectExtension::RemoveChildren(_personContent);
        CreateDetailPanel();
        break;
    case BookTabs::CHAPTERS:
        SceneObjectExtension::RemoveChildren(_descriptionContent);
        SceneObjectExtension::RemoveChildren(_personContent);
        CreateChaptersPanel();
        break;
    }
}

Task<> BookDetailPanel::CreateChaptersPanel() {
    // The chapters are fetched before the panel is created, so this method leaves the container
    // empty while the request runs. The title is read afterwards from the shared book and so
    // includes edits made in the description tab.
    const QList<Ref<Chapter>> chapters = co_await _chapterService->GetByBook(_book->Id);
    _uiService->Create(UiModel::Create<ChaptersPanel>(_book->Id, chapters, _book->Title).Container(_chaptersContent))
        .Done();
}

void BookDetailPanel::CreateDetailPanel() {
    // The callback is passed as a copy and kept here, because the description panel is built again
    // on each visit to its tab and needs it each time.
    _uiService
        ->Create(UiModel::Create<BookDescriptionPanel>(_book, _onUpdateTopPanelTitle).Container(_descriptionContent))
        .Done();
}

void BookDetailPanel::CreateCharactersPanel() {
    _uiService->Create(UiModel::Create<CharactersPanel>(_book->Id).Container(_personContent)).Done();
}

} // namespace Taleon::Editor
