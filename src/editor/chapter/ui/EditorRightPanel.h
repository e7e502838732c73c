#pragma once

#include "core/bootstrap/BootstrapContext.h"
#include "editor/library/model/Chapter.h"
#include "editor/script/model/IPanelHost.h"
#include "editor/script/service/InstructionService.h"
#include "platform/base/Event.h"
#include "ui/Controller.h"

namespace Taleon {
class AudioManager;
class BlockInstruction;
class ScriptParser;
class StoryBootstrap;
class StoryContext;
class StoryEngine;
class StoryView;
struct Character;
struct StoryParams;
struct StoryState;
struct TestVariables;
} // namespace Taleon

namespace Taleon::Editor {

class ChapterEditorScreen;
class EditorCharacterService;
class TestVariablesService;
class VariableService;

/// The right side of the chapter editor: the editing panel of the instruction on the caret's row, or the play-test of
/// the chapter in the game's own story player. A panel writes its line through the callback that it is given, and the
/// row keeps what the author wrote of it but the values that the panel changed; a write that comes once the panel or
/// its row is gone is dropped. Each play-test is a run of its own: a new one or a stop
/// ends the one before, and a run that cannot start ends as if stopped and says so through `OnParseScriptFailed`.
class EditorRightPanel final : public Component {
public:
    static constexpr auto EDITOR_RIGHT = "UI/ChapterEditor/pfRightPanel";
    /// The play-test's stage is a phone screen of the design size, scaled to the panel's width.
    static constexpr float STAGE_WIDTH = 1080;
    static constexpr float STAGE_HEIGHT = 1920;
    /// What a panel calls with its instruction's canonical line.
    using WriteLine = IPanelHost::WriteLine;
    using BundlesCollector = Action<NameSet>;

    static void Describe(Describer<EditorRightPanel>& d);
    void Init(Ref<ChapterEditorScreen> screen, Ref<Chapter> chapter);

    /// The author asks for the caret row's panel again.
    Event<> OnUpdateRightPanel;
    /// A play-test did not start: the script does not parse, or the player could not be set up.
    Action<> OnParseScriptFailed;

    /// Shows the panel of the row `text`, which hands every change to `callback`.
    void ShowInstructionPanel(const QString& text, WriteLine callback);
    void ClearInstructionPanel();
    bool Playing() const { return _playing; }
    /// The panel shown now, if any.
    const Ref<Component>& InstructionPanel() const { return _instructionPanel; }
    /// Makes, one a frame, the kept panels of these lines' kinds that are not made yet, so that the caret's first
    /// visit of a kind fills a made panel. A later call replaces the lines that wait.
    void MakePanelsAhead(QStringList lines);

    /// How many times a panel was shown filled with its row.
    int PanelsShown() const { return _panelsShown; }
    /// How many panels were made from their templates: one of each kind, filled again for each row of it.
    int PanelsMade() const { return _keptPanels.Made(); }

    /// Plays `code` from script line `line` (0: from the start), marking each line reached with `showLineMarker`. With
    /// `bundlesStoryList` and `scanning`, nothing is shown: the collector gets the names of the chapter's bundles.
    void Play(QString code, int line, Action<int> showLineMarker, BundlesCollector bundlesStoryList, bool scanning);
    /// Ends the running play-test, its music and videos.
    void Stop();
    /// The play-test's stage, where a click is a tap of the story.
    const Ref<SceneObject>& Stage() const { return _stage; }
    /// The player of the running play-test, once it is built.
    const Ref<StoryView>& PlayerView() const { return _storyView; }
    /// The line at which a run from `line` starts: the engine resumes only at a line with an instruction.
    static int StartLine(BlockInstruction& block, int line);
    /// Puts the last background that the script sets before `startLine` into the state, as a reader who came to that
    /// line would have it: its name, camera and elements. Nothing changes where none is set before.
    static void CarryBackground(StoryState& state, const StoryEngine& engine, int startLine);

private:
    Task<> PreparePanel(QString text, WriteLine callback, int generation);
    Task<> MakeWaitingPanels();
    /// A panel writes its instruction's whole line; the row gets only what the panel changed in it.
    static WriteLine KeepingTheRow(const QString& row, WriteLine callback);
    /// A panel of a read-only chapter: every control that would change the row takes no input.
    static void ShowOnly(const Ref<SceneObject>& panel);
    WriteLine TieToPanel(WriteLine callback, int generation);
    /// Whether a write of that generation's panel reaches the row: the panel is shown or still being made.
    bool WritesFor(int generation) const;
    void ClearContainers();
    /// A panel whose row is left goes as a new one would, but its objects stay, hidden, for the next row of its kind.
    void PutAway(const Ref<Component>& panel);
    void OnDestroy() override;
    void LateUpdate() override;
    void OnUpdateButtonClick();
    void OnClick();

    Task<> LoadStory(int run, QString code, int line, Action<int> showLineMarker, BundlesCollector collector);
    /// `earlier`: the values, by name, that the chapter starts with after the book's earlier chapters.
    Task<> LoadBootstrap(int run, Ref<BlockInstruction> block, std::vector<Ref<Character>> characters, int line,
                         Action<int> showLineMarker, BundlesCollector collector,
                         std::vector<std::pair<QString, QString>> earlier);
    Task<> ShowPlayer(int run, Ref<StoryParams> params, Ref<StoryEngine> engine, Action<int> showLineMarker);
    /// Where the game would give the chapter up, the run ends and says which line it stopped on.
    Task<> StopEndlessRun(int run, int line);
    void OnBootstrapComplete(int run, const Ref<StoryParams>& params, const Ref<StoryEngine>& engine,
                             const Action<int>& showLineMarker, bool collecting);
    bool IsRun(int run) const { return run == _run && Owner(); }
    /// A run that cannot go on: it ends as a stop, and the screen hears of it.
    void FailRun(int run);
    /// Ends whatever the running play-test has made so far; what comes later for it is ignored.
    void StopAllContainers();

    Ref<InstructionService> _instructionService;
    Ref<UIService> _uiService;
    Ref<EditorCharacterService> _characterService;
    Ref<ScriptParser> _scriptParser;
    Ref<VariableService> _variableService;
    Ref<TestVariablesService> _testVariablesService;
    Ref<AudioManager> _audioManager;
    Ref<StoryContext> _storyContext;
    Ref<SceneObject> _playerContainer;
    Ref<SceneObject> _stage;
    Ref<SceneObject> _settingsContainer;
    Ref<SceneObject> _otherContainer;
    Ref<ChapterEditorScreen> _screen;
    Ref<Chapter> _chapter;
    Ref<Component> _instructionPanel;
    KeptPanels _keptPanels;
    /// The lines whose panels are to be made ahead, nearest first.
    QStringList _ahead;
    bool _makingAhead = false;
    Ref<StoryBootstrap> _bootstrap;
    Ref<StoryEngine> _storyEngine;
    Ref<StoryView> _storyView;
    /// Counts the panels asked for: a callback or a panel of an older one is stale.
    int _generation = 0;
    /// Counts the play-tests: a step of an older one does nothing.
    int _run = 0;
    int _panelsShown = 0;
    /// A panel of the current generation is being made: it may write its row while it fills, before it is shown.
    bool _preparing = false;
    bool _playing = false;
    bool _scanning = false;
};

} // namespace Taleon::Editor
