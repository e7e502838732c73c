#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AudioManager;
class AutoplayPanel;
class GameApiClient;
class GameConfig;
class StoryContext;
class StoryDebugPanel;
class StoryEngine;
class StoryView;
struct PointerEvent;
struct StoryParams;
struct StoryState;

/// The screen on which a chapter is played: it holds the story view, gives it the reader's taps, and serves the
/// administrators' tools. The chapter's services end with it.
class StoryScreen final : public Component {
public:
    /// In seconds between two taps.
    static constexpr float AUTOPLAY_DEFAULT_TIME = 2;
    static constexpr float AUTOPLAY_FAST_TIME = 0.5F;

    static void Describe(Describer<StoryScreen>& d);

    void Init(Ref<StoryParams> storyParams, Ref<StoryEngine> engine);

    /// Each call adds a schedule of taps.
    void StartAutoplay(float interval);
    void StopAutoplay();
    /// Switches playing on to the next choice on or off.
    void ChangeAutoplayToOption() const;
    /// Removing the panel also stops the taps.
    Task<> ShowAutoplayPanel(bool shown);
    void FinishChapter() const;
    /// The chapter's live variables and relations.
    Ref<StoryState> State() const;

private:
    void OnDestroy() override;
    Task<> OnScreenLoaded();
    Task<> CreateDebugPanel();
    void ShowCurrentLineNumber(int line) const;
    void OnAnyTouch(const PointerEvent& touch);
    void DoTap() const;
    void ApiOnRetry(bool retrying) const;

    Ref<GameConfig> _gameConfig;
    Ref<UIService> _uiService;
    Ref<GameApiClient> _apiClient;
    Ref<ScreenManager> _screenManager;
    Ref<StoryContext> _storyContext;
    Ref<AudioManager> _audioManager;
    Ref<StoryParams> _storyParams;
    Ref<StoryEngine> _engine;
    Ref<StoryView> _storyView;
    Ref<StoryDebugPanel> _debugPanel;
    Ref<AutoplayPanel> _autoplayPanel;
    std::vector<Timer> _autoplay;
    /// Where the present touch began.
    Vector2 _touchStart;
};

} // namespace Taleon
