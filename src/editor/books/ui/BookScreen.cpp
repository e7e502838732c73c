/*
 * Builds the editor's book list in two chains that run side by side: Init begins the one that
 * makes the top panel, Start the one that makes the scroll view, loads the books and adds their
 * tiles. Whichever chain comes second puts the scroll view below the panel. The language filter
 * lives in _currentLanguage and in the stored settings, and works by hiding tiles, not by removing
 * them. When the tiles stand, the stored scroll position is restored, the tile the author came
 * from gets the ring, and the chapters' code page is prepared. The top panel's tools mostly open
 * dialogs over the list.
 */
#include "editor/books/ui/BookScreen.h"
#include "editor/base/navigation/IEditorRouter.h"
#include "editor/translation/suggest/SuggestTranslationDialog.h"

#include "core/api/ApiException.h"
#include "core/scene/SceneObjectExtensions.h"
#include "editor/admin/bookoffers/BookOfferDialogs.h"
#include "editor/admin/olditems/RemoveItemDialog.h"
#include "editor/admin/promo/PromoListDialog.h"
#include "editor/admin/ratings/BookRatingDialogs.h"
#include "editor/admin/usermanagement/RewardDialogs.h"
#include "editor/admin/usermanagement/UserManagementService.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/ui/ScreenKeys.h"
#include "editor/base/ui/TopPanel.h"
#include "editor/base/users/UserService.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/library/service/BookService.h"
#include "editor/library/ui/EditBookDialog.h"
#include "editor/liveops/news/GameNewsDialogs.h"
#include "editor/liveops/wheel/FortuneWardrobeDialog.h"
#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/panels/ui/content/SelectContentDialog.h"
#include "editor/panels/ui/content/SelectMusicDialog.h"
#include "editor/script/service/ContentPreviewService.h"
#include "editor/translation/books/TranslatedBookDialogs.h"
#include "platform/async/Background.h"
#include "platform/async/FrameClock.h"
#include "platform/net/Http.h"
#include "platform/storage/StoredSettings.h"
#include "ui/area/ScreenScaler.h"

namespace Taleon::Editor {

void BookScreen::Describe(Describer<BookScreen>& d) {
    d.Inject(&BookScreen::_bookService, &BookScreen::_uiService, &BookScreen::_router, &BookScreen::_structure,
             &BookScreen::_dialogManager, &BookScreen::_userService, &BookScreen::_userManagement, &BookScreen::_l10n,
             &BookScreen::_contentPreviewService);
    d.Created(&BookScreen::Init);
}

// The top panel is not waited for: until CreateTopPanel has run to its end, _topPanel is null, so
// code that uses it has to check.
void BookScreen::Init() {
    _structure->ScreenUiContainer()->AddComponent<ScreenScaler>();
    _structure->ScreenUiContainer()->AddComponent<ScreenKeys>();
    CreateTopPanel();
}

void BookScreen::Start() {
    StartUp();
}

Task<> BookScreen::CreateTopPanel() {
    // The panel stays in a local variable until its handlers are bound, so Top() hands out no
    // panel whose tools do nothing.
    const Ref<TopPanel> top =
        co_await _uiService->CreateAsync<TopPanel>(ContainerType::SAFE_AREA, QString(), Action<>(), false);
    top->OnLanguage = Bind(this, &BookScreen::OnLanguage);
    top->OnIncreaseShopItem = Bind(this, &BookScreen::OnIncreaseReward);
    top->OnGdpr = Bind(this, &BookScreen::OnGdpr);
    top->OnBackground =
        Bind(this, [this] { SelectAsset<SelectBackgroundDialog>(AssetType::BACKGROUND, "backgrounds"); });
    // Music, ambient and sound share one dialog class and differ in the asset type and the title
    // key.
    top->OnMusic = Bind(this, [this] { SelectAsset<SelectMusicDialog>(AssetType::MUSIC, "music"); });
    top->OnAmbient = Bind(this, [this] { SelectAsset<SelectMusicDialog>(AssetType::AMBIENT, "ambient"); });
    top->OnSound = Bind(this, [this] { SelectAsset<SelectMusicDialog>(AssetType::SOUND, "sounds"); });
    top->OnItem = Bind(this, [this] { SelectAsset<SelectContentDialog>(AssetType::ITEM, "items"); });
    top->OnRatings = Bind(this, &BookScreen::OnRatings);
    top->OnSuggestTranslations = Bind(this, &BookScreen::OnSuggestTranslations);
    top->OnRemoveItem = Bind(this, &BookScreen::OnRemoveItem);
    top->OnGameNews = Bind(this, &BookScreen::OpenGameNews);
    top->OnNotification = Bind(this, &BookScreen::OpenNotifications);
    top->OnPromo = Bind(this, &BookScreen::OpenPromoCodes);
    top->OnBookOffer = Bind(this, &BookScreen::OpenBookOffers);
    top->OnFortuneWardrobe = Bind(this, &BookScreen::OpenFortuneWardrobe);
    _topPanel = top;
    _topPanel->UpdateHierarchy();
    // StartUp may have made the scroll view while this method waited for the panel. If it has not,
    // its own call of PlaceBelowTopPanel finds _topPanel set.
    if (_scroll) {
        PlaceBelowTopPanel(_scroll->Owner());
    }
}

Task<> BookScreen::StartUp() {
    const Ref<SceneObject> grid = co_await _uiService->CreateWithoutControllerAsync(SCROLL_VIEW);
    // Beside the top panel, which is drawn above it.
    _structure->AttachToSafeArea(grid);
    // The tiles are created inside this child of the scroll prefab, which CreateBookPanel and
    // AddBookPanels pass as their container.
    _bookContainer = TransformExtensions::FindChildRecursive(grid, "Content");
    _scroll = grid->GetComponentInChildren<ScrollView>(true);
    PlaceBelowTopPanel(grid);

    const User& user = _userService->Current();
    // Editors and the roles above them get the whole library; for lower roles the service picks
    // the books by the user.
    const bool seesAll = UserRoleExtensions::IsGreaterOrEquals(user.Role, UserRole::EDITOR);
    const QList<Ref<Book>> books = co_await (seesAll ? _bookService->GetAll() : _bookService->GetAvailableBooks(user));
    co_await AddBookPanels(books);
    co_await PrepareCodePage();
}

Task<> BookScreen::PrepareCodePage() {
    // Starting the web engine holds the main thread for a while: only once the screen has settled, and the author has
    // not left it meanwhile.
    const CancellationToken token = Owner()->DestroyToken();
    // Both counters have to be zero in the same check. The delay after it is not tied to them: a
    // request begun during the delay does not start the wait anew.
    co_await WaitUntil([] { return Background::ActivityCount() == 0 && Http::InFlight() == 0; }, token);
    co_await Delay(CODE_PAGE_DELAY_SECONDS, token);
    _router->PrepareChapterEditor();
}

// Takes the list by value because it sorts it in place. The creation tiles are asked for before
// the first book tile, which puts them in front.
Task<> BookScreen::AddBookPanels(QList<Ref<Book>> books) {
    if (UserRoleExtensions::IsGreaterOrEquals(_userService->Current().Role, UserRole::REVIEWER)) {
        _uiService->Create(
            UiModel::Create<Editor::CreateBookPanel>(Action<Ref<Book>>(Bind(this, &BookScreen::OnBookCreated)))
                .Container(_bookContainer));
        _uiService->Create(UiModel::Create<Editor::CreateTranslatedBookPanel>(
                               Action<Ref<Book>>(Bind(this, &BookScreen::OnBookCreated)))
                               .Container(_bookContainer));
    }
    // Ids in descending order, so 3, 9, 5 become 9, 5, 3.
    std::ranges::stable_sort(books, std::ranges::greater(), [](const Ref<Book>& book) { return book->Id; });
    for (const Ref<Book>& book : books) {
        // Waiting for each tile keeps the tiles and _bookPanels in the sorted order.
        co_await CreateBookPanel(book);
    }
    // The position is a fraction of the content's height, so it means the same place only once all
    // the tiles exist.
    co_await UpdateScrollPosition(GetScrollPosition());
    RingTileCameFrom();
}

// Does nothing when no tile has the id in _cameFrom, when the language filter hides that tile, or
// when the container has no ScreenKeys.
void BookScreen::RingTileCameFrom() const {
    const auto tile = std::ranges::find_if(_bookPanels, [this](const Ref<BookPanel>& panel) {
        return panel->GetBook()->Id == _cameFrom && panel->Owner()->IsActiveSelf();
    });
    const Ref<ScreenKeys> keys = _structure->ScreenUiContainer()->GetComponent<ScreenKeys>();
    if (tile != _bookPanels.end() && keys) {
        keys->Ring((*tile)->Owner());
    }
}

Task<> BookScreen::CreateBookPanel(Ref<Book> book) {
    // The stored filter replaces the one in memory at each tile. Without a stored value
    // _currentLanguage keeps what it had, at first -1, which shows each book.
    if (StoredSettings::HasKey(CURRENT_LANG_FILTER)) {
        _currentLanguage = StoredSettings::GetInt(CURRENT_LANG_FILTER);
    }
    const Ref<BookPanel> panel = co_await _uiService->CreateAsync<BookPanel>(_bookContainer, book);
    _bookPanels.push_back(panel);
    // A tile outside the filter is created too, only inactive, so that UpdateBooks can show it
    // later without asking the server.
    panel->Owner()->SetActive(IsShown(*book));
}

void BookScreen::OnBookCreated(Ref<Book> book) {
    ShowCreatedBook(std::move(book));
}

/// The new tile is the last one: the list scrolls down to it.
Task<> BookScreen::ShowCreatedBook(Ref<Book> book) {
    co_await CreateBookPanel(std::move(book));
    // The new tile counts in the content's height only after a layout, hence the frame between
    // creating it and scrolling. A vertical position of 0 is the bottom of the list, 1 the top.
    co_await NextFrame(Owner()->DestroyToken());
    _scroll->SetNormalizedPosition({_scroll->NormalizedPosition().X, 0});
}

// A negative filter means all languages. With the filter at 2, a book of language 2 is shown and
// one of language 0 is hidden.
bool BookScreen::IsShown(const Book& book) const {
    return _currentLanguage < 0 || book.Language == _currentLanguage;
}

void BookScreen::UpdateBooks() {
    for (const Ref<BookPanel>& panel : _bookPanels) {
        // Nothing here takes a panel out of _bookPanels, so the list can still hold one that has
        // been destroyed.
        if (!::Taleon::IsDestroyed(panel)) {
            panel->Owner()->SetActive(IsShown(*panel->GetBook()));
        }
    }
}

// The template's body can stay out of the header because its uses, in CreateTopPanel, are in this
// file.
template <class Dialog>
void BookScreen::SelectAsset(AssetType type, const QString& text) {
    _dialogManager.Require()->ShowModal<Dialog>(_l10n->Message("#" + text), _contentPreviewService->GetAssets(type),
                                                nullptr, nullptr, true);
}

void BookScreen::OpenNotifications() {
    _router->OpenNotifications();
}

void BookScreen::OpenGameNews() {
    _uiService->Create(UiModel::Create<GameNewsListDialog>().Container(_structure->ScreenUiContainer()));
}

void BookScreen::OpenPromoCodes() {
    _uiService->Create(UiModel::Create<PromoListDialog>().Container(_structure->ScreenUiContainer()));
}

void BookScreen::OpenBookOffers() {
    _uiService->Create(UiModel::Create<BookOfferListDialog>().Container(_structure->ScreenUiContainer()));
}

void BookScreen::OpenFortuneWardrobe() {
    _dialogManager.Require()->ShowModal<FortuneWardrobeDialog>();
}

void BookScreen::OnLanguage() {
    _dialogManager.Require()->ShowModal<LanguageDialog>(_currentLanguage, Bind(this, &BookScreen::OnLanguageChosen));
}

void BookScreen::OnLanguageChosen(int language) {
    _currentLanguage = language;
    // Has to be stored along with the member: CreateBookPanel reads the setting again, and an old
    // value there would bring the former filter back with the next new tile.
    StoredSettings::SetInt(CURRENT_LANG_FILTER, language);
    UpdateBooks();
}

void BookScreen::OnIncreaseReward() {
    _dialogManager.Require()->ShowModal<CreateIncreaseRewardDialog>(
        Action<EditorCurrencyAccrual>(Bind(this, &BookScreen::SendReward)));
}

/// The dialogs close at once; a grant that was refused or never reached the server says so afterwards, since the
/// player would otherwise go without it unnoticed.
Task<> BookScreen::SendReward(EditorCurrencyAccrual accrual) {
    bool granted = false;
    try {
        granted = co_await _userManagement->AccrualReward(std::move(accrual));
    } catch (const ApiException&) {
        // A refusal, which comes as false, and a failed request end in the same warning.
        // Exceptions of other types pass on.
        granted = false;
    }
    if (!granted) {
        ShowCurrencyWarning();
    }
}

void BookScreen::ShowCurrencyWarning() {
    _dialogManager.Require()->ShowModal<Alert>(_l10n->Message("#currencyWarning"), Action<>());
}

void BookScreen::OnGdpr() {
    _dialogManager.Require()->ShowModal<GdprStatusDialog>();
}

void BookScreen::OnRemoveItem() {
    _dialogManager.Require()->ShowModal<RemoveItemDialog>();
}

void BookScreen::OnSuggestTranslations() {
    const Vector2 size = _structure->ScreenUiContainer()->Size();
    _dialogManager.Require()->ShowModal<SuggestTranslationDialog>(_l10n->Message("#suggestEditorDialog"), Action<>(),
                                                                  size.X, size.Y);
}

void BookScreen::OnRatings() {
    const Vector2 size = _structure->ScreenUiContainer()->Size();
    _dialogManager.Require()->ShowModal<BookRatingsDialog>(size.X, size.Y);
}

// Without a stored position the list opens at its top, which is 1.
float BookScreen::GetScrollPosition() {
    return StoredSettings::HasKey(BOOKS_SCROLL_POSITION) ? StoredSettings::GetFloat(BOOKS_SCROLL_POSITION) : 1;
}

void BookScreen::SaveScrollPosition() {
    StoredSettings::SetFloat(BOOKS_SCROLL_POSITION, _scroll->NormalizedPosition().Y);
}

/// Subscribes before it moves, so that restoring the position also stores it.
Task<> BookScreen::UpdateScrollPosition(float position) {
    // The tiles need a frame to be laid out before a position in the list can be set.
    co_await NextFrame(Owner()->DestroyToken());
    _scroll->OnValueChanged.Subscribe(this, [this](Vector2) { SaveScrollPosition(); });
    _scroll->SetNormalizedPosition({_scroll->NormalizedPosition().X, position});
    PlaceBelowTopPanel(_scroll->Owner());
}

/// The top panel has a second row of tools for some roles.
void BookScreen::PlaceBelowTopPanel(const Ref<SceneObject>& content) const {
    if (_topPanel) {
        // The inset is a copy of the panel's height at this moment, so this method has to run
        // again after the height changes. Without a top panel it leaves the content as it is.
        content->View().Write("topInset", _topPanel->Owner()->View().Read<qreal>("height"));
        _topPanel->UpdateHierarchy();
    }
}

} // namespace Taleon::Editor
