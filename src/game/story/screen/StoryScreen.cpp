/*
 * Hosts a running chapter and connects the engine, the story view and the outside signals. Init
 * stores the parameters and the engine and subscribes to retries, touches and the screen's
 * loading; the view itself is created only once the screen has loaded. Until then `_storyView` is
 * null, so whatever forwards to it checks first. Touches and autoplay timers meet in DoTap, which
 * makes an automatic tap the same as the reader's.
 */
#include "game/story/screen/StoryScreen.h"

#include "engine/StoryEngine.h"
#include "game/base/admin/AdminSwitches.h"
#include "game/base/api/GameApiClient.h"
#include "game/base/config/GameConfig.h"
#include "game/story/context/StoryContext.h"
#include "game/story/model/StoryParams.h"
#include "game/story/scene/StoryDebugPanel.h"
#include "game/story/scene/StoryView.h"
#include "game/story/screen/AutoplayPanel.h"
#include "game/story/screen/StoryExit.h"
#include "game/story/screen/StoryTopPanel.h"
#include "platform/scene/Input.h"
#include "resources/audio/AudioManager.h"
#include <QGuiApplication>
#include <QStyleHints>

namespace Taleon {

void StoryScreen::Describe(Describer<StoryScreen>& d) {
    using Self = StoryScreen;
    d.Inject(&Self::_gameConfig, &Self::_uiService, &Self::_apiClient, &Self::_screenManager, &Self::_storyContext,
             &Self::_audioManager);
    d.Created(&Self::Init);
}

void StoryScreen::Init(Ref<StoryParams> storyParams, Ref<StoryEngine> engine) {
    _storyParams = std::move(storyParams);
    _engine = std::move(engine);
    _apiClient->AddOnRetry(this, [this](const Ref<ApiRequest>&, bool retrying) { ApiOnRetry(retrying); });
    _screenManager->AddListener(ScreenEvent::LOADED, this, &StoryScreen::OnScreenLoaded);
    Input::Pointer().Subscribe(this, &StoryScreen::OnAnyTouch);
    // A chapter that loops without waiting can never show its next line: it is as unreadable as one that does not
    // parse.
    _engine->OnEndlessLoop.Subscribe(
        this, [bookId = _storyParams->BookId](int) { StoryExit::ToBookOfUnreadableChapter(bookId); });
    _audioManager->PlayStoryMusic();
}

void StoryScreen::OnDestroy() {
    _storyContext->Clear();
}

Task<> StoryScreen::OnScreenLoaded() {
    const Ref<SceneObject> fullScreen = Owner()->FindDescendant("FullScreenAreaContainer");
    _storyView = co_await _uiService->CreateAsync<StoryView>(ContainerType::SAFE_AREA, _storyParams, _engine,
                                                             fullScreen, /*isEditor=*/false, Action<>());
    // The debug panel is not awaited, so the autoplay panel need not wait for it.
    if (_storyParams->IsEditor || _gameConfig->DebugMode()) {
        CreateDebugPanel();
    }
    if (AdminSwitches::AutoplayUIEnabled()) {
        co_await ShowAutoplayPanel(true);
    }
}

Task<> StoryScreen::CreateDebugPanel() {
    _debugPanel = co_await _uiService->CreateAsync<StoryDebugPanel>(ContainerType::SAFE_AREA);
    // The panel must exist before this call and before the subscription, as both write to it. The
    // present line is shown by hand, since the event only reports later changes.
    ShowCurrentLineNumber(_engine->CurrentLine());
    _engine->OnLineChanged.Subscribe(this, &StoryScreen::ShowCurrentLineNumber);
}

void StoryScreen::ShowCurrentLineNumber(int line) const {
    _debugPanel->SetLineNumber(QString::number(line));
}

// A touch that a button or a dialog took is theirs alone, and a drag, such as one that scrolls a chat, is no tap.
void StoryScreen::OnAnyTouch(const PointerEvent& touch) {
    if (touch.Phase == PointerPhase::BEGAN) {
        _touchStart = touch.Position;
    }
    // A tap must end nearer to its start than twice the platform's drag distance. With a distance
    // of 10, a touch that ends 19 away is a tap and one that ends 20 away is not.
    const float dragDistance = 2.0F * float(QGuiApplication::styleHints()->startDragDistance());
    if (touch.Phase == PointerPhase::ENDED && !touch.BeganOnControl &&
        (touch.Position - _touchStart).Magnitude() < dragDistance) {
        DoTap();
    }
}

void StoryScreen::DoTap() const {
    if (_storyView) {
        _storyView->HandleTouch();
    }
}

void StoryScreen::ApiOnRetry(bool retrying) const {
    // Retries can be reported before the view or its top panel exists; such a report is dropped.
    if (const Ref<StoryTopPanel> topPanel = _storyView ? _storyView->StoryTopPanel() : nullptr) {
        topPanel->UpdateNetworkRetry(retrying, _apiClient->RetryTrouble());
    }
}

void StoryScreen::StartAutoplay(float interval) {
    _autoplay.push_back(Timer::Repeat(this, 0, interval, [this] { DoTap(); }));
}

void StoryScreen::StopAutoplay() {
    // The exchange empties the list first, so a later StartAutoplay begins with no old timers in
    // it.
    for (const Timer& timer : std::exchange(_autoplay, {})) {
        timer.Stop();
    }
}

Task<> StoryScreen::ShowAutoplayPanel(bool shown) {
    // Asking for the state that already holds does nothing. On removal the timers are stopped too,
    // since they belong to the screen and would go on tapping without the panel.
    if (shown && !_autoplayPanel) {
        _autoplayPanel = co_await _uiService->CreateAsync<AutoplayPanel>(ContainerType::SAFE_AREA);
    } else if (!shown && _autoplayPanel) {
        StopAutoplay();
        std::exchange(_autoplayPanel, nullptr)->Owner()->Destroy();
    }
}

void StoryScreen::ChangeAutoplayToOption() const {
    // This flips a flag in the engine and starts no timer, so a second call undoes the first, and
    // StopAutoplay does not touch it.
    _engine->IsPlayToOption = !_engine->IsPlayToOption;
}

void StoryScreen::FinishChapter() const {
    if (_storyView) {
        _storyView->Finish();
    }
}

Ref<StoryState> StoryScreen::State() const {
    return _engine->StoryState();
}

} // namespace Taleon
