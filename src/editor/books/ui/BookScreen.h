#pragma once

#include "editor/admin/usermanagement/EditorCurrencyAccrual.h"
#include "resources/catalogue/AssetType.h"
#include "ui/Controller.h"

namespace Taleon {} // namespace Taleon

namespace Taleon::Editor {

class IEditorRouter;
class BookPanel;
class BookService;
class ContentPreviewService;
class TopPanel;
class UserService;
class UserManagementService;
struct Book;

/// The editor's home after the login: the books that the user's role may see as tiles, newest first, with two
/// creation tiles in front for reviewers and administrators, filtered by language, under the top panel with its tools.
/// The filter and the scroll position outlive the screen and the run.
class BookScreen final : public Component {
public:
    static constexpr auto SCROLL_VIEW = "UI/Components/Elements/ScrollView/pfGridScrollView@main";
    static constexpr auto CURRENT_LANG_FILTER = "currentLangFilter";
    static constexpr auto BOOKS_SCROLL_POSITION = "booksScrollPosition";
    /// How long the screen stays idle before the code page is made ahead.
    static constexpr float CODE_PAGE_DELAY_SECONDS = 0.5F;

    static void Describe(Describer<BookScreen>& d);
    void Init();

    const Ref<TopPanel>& Top() const { return _topPanel; }
    const std::vector<Ref<BookPanel>>& BookPanels() const { return _bookPanels; }
    int CurrentLanguage() const { return _currentLanguage; }

    void OnBookCreated(Ref<Book> book);
    Task<> ShowCreatedBook(Ref<Book> book);
    /// The tile of the book whose screen the author has come back from takes the ring once the tiles are shown.
    void ComeBackFrom(int bookId) { _cameFrom = bookId; }
    void UpdateBooks();
    static float GetScrollPosition();

private:
    void Start() override;
    Task<> CreateTopPanel();
    Task<> StartUp();
    /// Makes the chapters' code page ahead, hidden, once the screen is idle: the first chapter then opens sooner.
    Task<> PrepareCodePage();
    Task<> AddBookPanels(QList<Ref<Book>> books);
    Task<> CreateBookPanel(Ref<Book> book);
    bool IsShown(const Book& book) const;
    void PlaceBelowTopPanel(const Ref<SceneObject>& content) const;
    void SaveScrollPosition();
    Task<> UpdateScrollPosition(float position);
    void RingTileCameFrom() const;

    /// The top panel's other tools are wired by their own features.
    void OnLanguage();
    /// A read-only browser of one kind of asset, titled by the key "#" + `text`.
    template <class Dialog>
    void SelectAsset(AssetType type, const QString& text);
    /// The news tool, a window over the book list.
    void OpenGameNews();
    void OpenFortuneWardrobe();
    /// The screen of the notifications scheduled last.
    void OpenNotifications();
    void OpenPromoCodes();
    void OpenBookOffers();
    void OnLanguageChosen(int language);
    void OnIncreaseReward();
    Task<> SendReward(EditorCurrencyAccrual accrual);
    void ShowCurrencyWarning();
    void OnGdpr();
    void OnRatings();
    void OnSuggestTranslations();
    void OnRemoveItem();

    Ref<BookService> _bookService;
    Ref<UIService> _uiService;
    Ref<IEditorRouter> _router;
    Ref<ScreenStructureManager> _structure;
    IoCProvider<DialogManager> _dialogManager;
    Ref<UserService> _userService;
    Ref<UserManagementService> _userManagement;
    Ref<IL10nService> _l10n;
    Ref<ContentPreviewService> _contentPreviewService;
    Ref<SceneObject> _ui;

    Ref<SceneObject> _bookContainer;
    Ref<ScrollView> _scroll;
    std::vector<Ref<BookPanel>> _bookPanels;
    int _currentLanguage = -1;
    /// The book whose screen was left for this one, or 0.
    int _cameFrom = 0;
    Ref<TopPanel> _topPanel;
};

} // namespace Taleon::Editor
