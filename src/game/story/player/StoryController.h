#pragma once

#include "core/ioc/Injection.h"
#include "engine/IStoryEngineListener.h"
#include "game/story/player/StoryStage.h"
#include "platform/async/Task.h"

#include <typeindex>

namespace Taleon {

class ChoiceFlow;
class DialogManager;
class EngineCallsHandler;
class GameApiClient;
class IConsoleService;
class StoryContext;

/// Plays one chapter: it turns the reader's taps into the interpreter's steps, and what the interpreter reports into
/// work for the views. Choices, the script's commands and the chapter's end each have a part of their own.
class StoryController final : public Component, public IStoryEngineListener {
public:
    enum class Menu { FREE, LOCKED };

    static void Describe(Injections<StoryController>& d);

    /// The tap gate. The views close and open it too, and the last writer wins.
    bool CanTap = false;
    /// The last text that the reader was offered, for suggesting a better translation.
    QString LastTextFromStory;
    /// The class of the instruction that ran last.
    std::optional<std::type_index> LastTypeInstruction;

    void Init(const Ref<StoryParams>& storyParams, const Ref<StoryEngine>& engine, const Ref<StoryView>& storyView,
              const Ref<ChoiceView>& choiceView, const Ref<VisualView>& visualView);
    /// Starts the interpreter.
    void Run();
    void ClearStoryMusic();
    int LastStepFromStory() const;
    bool IsAltHero(const QString& actor) const;

    void ChangeActor(const QString& actor) override;
    void ChangeText(const QString& text) override { ShowText(text); }
    void CreateChoice(const Ref<ChoiceModel>& choiceModel, bool isRebuild) override;
    /// Only the first call counts, and none in the editor.
    void Finish() override;
    void ChangeEmotion(const QString& emotion, bool canMoveNext) override;
    void ChangeLastInstruction(const BaseInstruction* instruction) override;
    /// The emotion that waits for the next line or text choice; there is none afterwards.
    QString TakeNextEmotion() { return std::exchange(_nextEmotion, {}); }

    void HandleTouch();
    /// Whether a tap would find the gate open.
    bool IsWaitingForTap() const { return CanTap && !_isHeld && !_isSuspended && !_isChapterFinished && !_isStopping; }
    /// Keeps taps from the interpreter, whatever the views do to the gate, until the interpreter moves or
    /// `ReleaseTaps`.
    void HoldTaps();
    void ReleaseTaps();
    /// For a dialog over the chapter. It leaves the gate alone, which a bubble may open in the meantime.
    void SuspendTaps(bool suspended) { _isSuspended = suspended; }
    /// Runs `work` with taps held, and then goes on with the script, also when it has failed.
    Task<> Hold(QString operation, Menu menu, std::function<Task<>()> work);

    void LockMenu();
    void UnlockMenu();
    void GeneralLockInventory();
    void GeneralUnlockInventory();

    /// Saves now, whether anything has changed or not.
    void SaveProgress();
    /// Leaves the chapter. While the server is out of reach it asks first.
    void TryStopChapter();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Task<> ShowText(QString text);
    bool SwallowsTap();
    void OnConsoleToggled(bool opened);
    void OnStopAnswered(bool isConfirmed);
    void SaveBackgroundAnimationState() const;
    Task<> SaveProgressOnStop();
    Task<> StopChapter();

    Ref<StoryContext> _storyContext;
    Ref<GameApiClient> _apiClient;
    Ref<IConsoleService> _console;
    IoCProvider<DialogManager> _dialogManager;
    StoryStage _stage;
    Ref<EngineCallsHandler> _engineCallsHandler;
    Ref<ChoiceFlow> _choiceFlow;
    QString _nextEmotion;
    bool _isHeld = false;
    bool _isSuspended = false;
    bool _isChapterFinished = false;
    bool _isStopping = false;
    bool _consoleClicked = false;
    bool _consoleOpened = false;
    bool _retrying = false;
    bool _ignoreNextTap = false;
};

} // namespace Taleon
