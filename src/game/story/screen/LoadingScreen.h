#pragma once

#include "core/api/ApiException.h"
#include "game/player/model/Progress.h"
#include "game/story/model/StoryEnums.h"
#include "ui/Controller.h"

namespace Taleon {

class AdService;
class BookService;
class GameApiClient;
class GameConfig;
class IBookLoader;
class IL10nService;
class LoadingScreenViewPanel;
class ProgressService;
class StoryBootstrap;
class StoryContext;
class StoryEngine;
struct StoryParams;

/// Shows a book's cover while its chapter is opened and downloaded, and then goes on to the story screen.
/// Every failure offers another try, or the way home.
class LoadingScreen final : public Component {
public:
    static void Describe(Describer<LoadingScreen>& d);

    void Init(int bookId, Ref<IBookLoader> bookLoader, SavingPropStatus savePropStatus, ChapterReadState readState);

private:
    void Start() override { ShowLoadingDialog(); }
    void OnDestroy() override;
    Task<> ShowLoadingDialog();
    Task<> BootStory();
    /// Tells the sending of the kept saves, which the chapter waits for, while it lasts.
    Task<> FollowKeptSending();
    void StartBootstrapLoading();
    /// A download being retried, which the server's answers do not reach.
    void OnRetry(bool retrying) const;
    void ShowRetrying(bool retrying, ServerTrouble trouble) const;
    void OnBootstrapError(const QString& error);
    /// An empty message stands for the usual one of the trouble.
    void ShowConnectError(Action<> retry, ServerTrouble trouble, const QString& message = {}) const;
    /// A script that does not parse fails the same way on every retry: the reader goes back to the book.
    void ShowUnreadableChapter() const;
    void OnComplete(const Ref<StoryEngine>& engine);
    bool CanShowAd() const;
    Task<> ShowAd();
    void OnAdvClose();
    void LoadStoryScreen();

    Ref<ScreenManager> _screenManager;
    Ref<GameApiClient> _apiClient;
    Ref<AdService> _adService;
    Ref<GameConfig> _gameConfig;
    Ref<BookService> _bookService;
    Ref<UIService> _uiService;
    Ref<StoryContext> _storyContext;
    IoCProvider<DialogManager> _dialogManager;
    Ref<ProgressService> _progressService;
    Ref<IL10nService> _l10n;
    Ref<IBookLoader> _bookLoader;
    Ref<LoadingScreenViewPanel> _loadingPanel;
    Ref<StoryBootstrap> _bootstrap;
    Ref<StoryParams> _storyParams;
    /// From the end of the bootstrap until the story screen takes it over.
    Ref<StoryEngine> _storyEngine;
    int _bookId = 0;
    SavingPropStatus _savePropStatus = SavingPropStatus::IGNORE;
    ChapterReadState _readState = ChapterReadState::DEFAULT;
};

} // namespace Taleon
