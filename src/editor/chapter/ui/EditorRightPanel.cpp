/*
 * Shows either the controls for one script row or a play-test of the chapter, never both: while
 * `_playing` is set, requests for a row's panel are ignored. A play-test runs from Play through
 * LoadStory and LoadBootstrap to OnBootstrapComplete, where a scan ends and a real run goes on to
 * ShowPlayer. Much of this waits on coroutines, so two counters tell stale work from current:
 * `_generation` for row panels and `_run` for play-tests. Code that resumes after a wait checks
 * its number before it touches the shared containers.
 */
#include "editor/chapter/ui/EditorRightPanel.h"

#include "core/logging/EngineLog.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "editor/chapter/service/TestVariablesService.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/service/InstructionService.h"
#include "editor/script/service/RowRewriter.h"
#include "editor/script/service/VariableService.h"
#include "editor/script/service/validate/EarlierChapters.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "engine/StoryEngine.h"
#include "engine/characters/model/Character.h"
#include "engine/instruction/BlockInstruction.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "engine/method/InstructionType.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/StoredKeys.h"
#include "engine/state/StoryState.h"
#include "game/story/bootstrap/StoryBootstrap.h"
#include "game/story/context/StoryContext.h"
#include "game/story/model/MetaBackground.h"
#include "game/story/model/StoryParams.h"
#include "game/story/scene/StoryView.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "resources/audio/AudioManager.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

namespace {

const auto LOG = LoggerFactory::GetLogger("EditorRightPanel");

/// A camera position as a background call gives it: at most 100, negative when not given.
int PanOf(const CallParameters& call, const QString& name) {
    return std::min(call.GetInt(name, -1), 100);
}

/// The play-test values over those that the chapter starts with after the earlier chapters: the game keeps both under
/// the same lower-camel-case names.
Ref<TestVariables> WithEarlierValues(const Ref<TestVariables>& testVariables, const StartValues& earlier) {
    // With nothing to merge the caller gets its own object back, which may be null; otherwise it
    // gets a new one.
    if (earlier.empty()) {
        return testVariables;
    }
    // The copy brings along whatever else the test values hold; only the variables are rebuilt.
    // The earlier values go in first and the test's after them, so the test's win: earlier gold 5
    // and key 1 with a test gold 9 give gold 9 and key 1.
    const Ref<TestVariables> values = testVariables ? New<TestVariables>(*testVariables) : New<TestVariables>();
    values->Variables.Clear();
    for (const auto& [name, text] : earlier) {
        values->Variables.Set(name, text);
    }
    if (testVariables) {
        for (const auto& [name, text] : testVariables->Variables) {
            values->Variables.Set(name, text);
        }
    }
    return values;
}

} // namespace

void EditorRightPanel::Describe(Describer<EditorRightPanel>& d) {
    d.Template("UI/ChapterEditor/pfRightPanel@main");
    d.Inject(&EditorRightPanel::_instructionService, &EditorRightPanel::_uiService,
             &EditorRightPanel::_characterService, &EditorRightPanel::_scriptParser,
             &EditorRightPanel::_variableService, &EditorRightPanel::_audioManager, &EditorRightPanel::_storyContext,
             &EditorRightPanel::_testVariablesService);
    d.Bind("PlayerContainer", &EditorRightPanel::_playerContainer);
    d.Bind("Stage", &EditorRightPanel::_stage);
    d.Bind("SettingsContainer", &EditorRightPanel::_settingsContainer);
    d.Bind("Other", &EditorRightPanel::_otherContainer);
    d.OnClick("UpdateButton", &EditorRightPanel::OnUpdateButtonClick);
    d.OnClick("Stage", &EditorRightPanel::OnClick);
    d.Created(&EditorRightPanel::Init);
}

void EditorRightPanel::Init(Ref<ChapterEditorScreen> screen, Ref<Chapter> chapter) {
    _screen = std::move(screen);
    _chapter = std::move(chapter);
}

void EditorRightPanel::ShowInstructionPanel(const QString& text, WriteLine callback) {
    if (_playing) {
        return;
    }
    // ClearContainers hides the settings container, so it has to be shown again after this call.
    // The raised generation then outdates a panel that is still being made for an earlier row.
    ClearContainers();
    _settingsContainer->SetActive(true);
    PreparePanel(text, std::move(callback), ++_generation).Forget();
}

Task<> EditorRightPanel::PreparePanel(QString text, WriteLine callback, int generation) {
    // The tie is the outer wrapper: a late write is dropped before the row is rewritten or the
    // caller's callback runs.
    const WriteLine tied = TieToPanel(KeepingTheRow(text, std::move(callback)), generation);
    // A panel may write its line while it is being made, before `_instructionPanel` is set. This
    // flag lets WritesFor accept such a write.
    _preparing = true;
    const Ref<Component> panel =
        co_await _instructionService->PreparePanel(text, {InitParameter(_screen), InitParameter(tied)}, _keptPanels);
    // Only the newest request lowers the flag. An older one that finishes late would otherwise cut
    // off the writes of the panel still in the making.
    if (generation == _generation) {
        _preparing = false;
    }
    if (!panel) {
        co_return;
    }
    if (generation != _generation || !Owner() || _playing) {
        // Another row was chosen while this panel was made, or a play-test took the panel's place.
        PutAway(panel);
        co_return;
    }
    _instructionPanel = panel;
    panel->Owner()->SetParent(_settingsContainer);
    panel->Owner()->Stretch();
    panel->Owner()->SetActive(true);
    // Layouts that were hidden with the panel have not followed what its last fill changed.
    panel->Owner()->ForceLayout();
    if (_screen && _screen->ScriptManager()->Readonly()) {
        ShowOnly(panel->Owner());
    }
    ++_panelsShown;
}

// A new list replaces the lines still waiting. If the loop already runs it is not started twice:
// it reads `_ahead` afresh on each round and so goes on with the new list.
void EditorRightPanel::MakePanelsAhead(QStringList lines) {
    _ahead = std::move(lines);
    if (!_makingAhead && !_ahead.isEmpty()) {
        MakeWaitingPanels().Forget();
    }
}

Task<> EditorRightPanel::MakeWaitingPanels() {
    // The reference keeps this component alive across the waits below; its scene object may still
    // go, which is why Owner() is asked after them.
    const Ref<EditorRightPanel> self = this;
    _makingAhead = true;
    // The flag falls on every way out, an exception included; left standing, it would keep
    // MakePanelsAhead from ever starting the loop again.
    const Finally done([this] { _makingAhead = false; });
    while (!_ahead.isEmpty()) {
        const QString line = _ahead.takeFirst();
        if (!_keptPanels.Lacks(line)) {
            continue;
        }
        // The caret's own panel comes first, and a frame holds at most one made ahead.
        co_await NextFrame();
        if (!Owner()) {
            co_return;
        }
        // Taken after the wait, so the number is that of the moment the making starts. A play-test
        // that begins or stops during MakeAhead changes `_run`, and `wanted` then answers false.
        const int run = _run;
        const auto wanted = [this, run] { return Owner() && !_playing && run == _run; };
        // A line that comes up during a play-test is dropped, not put back: the stop at its end
        // forgets the kept panels anyway.
        if (!wanted()) {
            continue;
        }
        if (const Ref<SceneObject> made = co_await _instructionService->MakeAhead(line, _keptPanels, wanted)) {
            made->SetParent(_settingsContainer);
        }
    }
}

void EditorRightPanel::ShowOnly(const Ref<SceneObject>& panel) {
    // The page drops a read-only chapter's rows anyway; no control pretends otherwise. Buttons that only preview,
    // a sound or a shake, stay.
    static const QStringList PREVIEWS = {"PlayButton", "StopButton", "ShakePreviewButton"};
    for (const Ref<Selectable>& control : panel->GetComponentsInChildren<Selectable>(true)) {
        if (!PREVIEWS.contains(control->Owner()->Name())) {
            control->SetInteractable(false);
        }
    }
    for (const Ref<NumericInput>& number : panel->GetComponentsInChildren<NumericInput>(true)) {
        number->SetInteractable(false);
    }
}

EditorRightPanel::WriteLine EditorRightPanel::KeepingTheRow(const QString& row, WriteLine callback) {
    // The instruction's own text is taken now, from the row as it stood when the panel was asked
    // for. The rewriter thus gets three texts at each write: the old row, that row's instruction
    // as written out, and the panel's new line. A row that does not parse gives an empty second
    // text.
    const Ref<IScriptInstruction> parsed = InstructionService::Parse(row);
    return [row, before = parsed ? parsed->ToString() : QString(),
            callback = std::move(callback)](const QString& line) { callback(RowRewriter::Rewrite(row, before, line)); };
}

EditorRightPanel::WriteLine EditorRightPanel::TieToPanel(WriteLine callback, int generation) {
    // The callback is handed to the panel, so it holds this component only weakly and does not
    // prolong its life. A write after the component is gone ends in the warning below.
    return [weak = WeakRef<EditorRightPanel>(this), callback = std::move(callback), generation](const QString& line) {
        const Ref<EditorRightPanel> panel = weak.Lock();
        if (!panel || panel->_generation != generation || !panel->WritesFor(generation)) {
            LOG->Warn("a panel wrote its line after its row was left: dropped: " + line);
            return;
        }
        callback(line);
    };
}

bool EditorRightPanel::WritesFor(int generation) const {
    if (generation != _generation) {
        return false;
    }
    // Once a panel is shown, it may write as long as its scene object exists; before that, only
    // while it is being prepared.
    return _instructionPanel ? bool(_instructionPanel->Owner()) : _preparing;
}

void EditorRightPanel::ClearInstructionPanel() {
    if (!_playing) {
        ++_generation;
        ClearContainers();
    }
}

void EditorRightPanel::ClearContainers() {
    // The shown panel goes through PutAway first, as it may be a kept one that must survive. The
    // loop below then destroys the children that are not kept, while kept panels stay in the
    // hidden container for their next use.
    if (const Ref<Component> panel = std::exchange(_instructionPanel, nullptr)) {
        PutAway(panel);
    }
    _storyView = nullptr;
    _playerContainer->SetActive(false);
    _settingsContainer->SetActive(false);
    SceneObjectExtension::RemoveChildren(_stage);
    for (const Ref<SceneObject>& child : _settingsContainer->Children()) {
        if (!_keptPanels.Holds(child)) {
            child->Destroy();
        }
    }
}

void EditorRightPanel::PutAway(const Ref<Component>& panel) {
    const Ref<SceneObject> object = panel->Owner();
    // The panel's object may already be gone, and then there is nothing to hide or destroy.
    if (!object) {
        return;
    }
    if (!_keptPanels.Holds(object)) {
        object->Destroy();
        return;
    }
    // A kept object outlives its use: it is hidden and loses only this panel component.
    object->SetActive(false);
    // It goes at the frame's end, as a new panel does, and hands back what it holds then: a character's preview is
    // taken back only after the next panel has asked for its own.
    panel->DestroyComponent();
}

void EditorRightPanel::OnDestroy() {
    // This raises `_run`, so a load or a view still being awaited finds its run over when it
    // resumes.
    StopAllContainers();
    _keptPanels.Forget();
    _instructionPanel = nullptr;
    _screen = nullptr;
}

void EditorRightPanel::LateUpdate() {
    // The stage is laid out for STAGE_WIDTH and scaled alike both ways to the container's width:
    // half that width gives a scale of 0.5. A width of 0 is passed over, as it would shrink the
    // stage to nothing.
    if (_playerContainer->IsActiveSelf() && _playerContainer->Width() > 0) {
        const float scale = _playerContainer->Width() / STAGE_WIDTH;
        _stage->SetLocalScale({scale, scale});
    }
}

void EditorRightPanel::OnUpdateButtonClick() {
    if (!OnUpdateRightPanel.IsEmpty()) {
        OnUpdateRightPanel.Invoke();
    }
}

void EditorRightPanel::OnClick() {
    if (_storyView) {
        _storyView->HandleTouch();
    }
}

int EditorRightPanel::StartLine(BlockInstruction& block, int line) {
    if (line <= 0) {
        return 0;
    }
    int start = 0;
    block.Walk([&start, line](BaseInstruction& instruction) {
        if (instruction.Line >= line && (start == 0 || instruction.Line < start)) {
            start = instruction.Line;
        }
    });
    return start;
}

void EditorRightPanel::CarryBackground(StoryState& state, const StoryEngine& engine, int startLine) {
    const CallInstruction* last = nullptr;
    // Picks the background call with the highest line below `startLine`. Only lines are compared
    // and no condition is evaluated, so a call counts whether or not a reader's choices would have
    // led to it. The start line itself is left out, as the engine runs it.
    engine.Script()->Walk([&last, startLine](BaseInstruction& instruction) {
        const auto* call = instruction.As<CallInstruction>();
        if (call && instruction.Line < startLine &&
            call->Method.compare(InstructionType::BACKGROUND, Qt::CaseInsensitive) == 0 &&
            (!last || instruction.Line > last->Line)) {
            last = call;
        }
    });
    if (!last) {
        return;
    }
    const CallParameters call = CallRegistrations::BuildParams(*last, engine);
    MetaBackground background(call.GetString("name"), PanOf(call, "in"), 0, PanOf(call, "out"), QString(), nullptr);
    background.AddShownElements(call.GetString("shown"));
    background.AddHiddenElements(call.GetString("hidden"));
    const int pan = PanOf(call, "pan");
    state.Background = background.Name;
    // Only a negative pan counts as not given and falls back to the background's `In`; a pan of 0
    // is a position of its own, and a pan of 130 has become 100 in PanOf.
    state.Camera = pan < 0 ? background.In : pan;
    StoredKeys::Set(state.ShownBackElements, background.Name, background.GetShownString());
    StoredKeys::Set(state.HiddenBackElements, background.Name, background.GetHiddenString());
}

void EditorRightPanel::Play(QString code, int line, Action<int> showLineMarker, BundlesCollector bundlesStoryList,
                            bool scanning) {
    // A run that is still loading or playing ends first: its music, its videos and its completion go with it.
    StopAllContainers();
    // StopAllContainers has raised the counter already, so a run takes the number after that: from
    // 4 the stop makes 5 and this run is 6. Later steps carry the number and ask IsRun with it.
    const int run = ++_run;
    _playing = true;
    _scanning = scanning;
    // A row's panel still being made is outdated by this, and PreparePanel puts it away when it
    // arrives.
    ++_generation;
    ClearContainers();
    _playerContainer->SetActive(true);
    LoadStory(run, std::move(code), line, std::move(showLineMarker), std::move(bundlesStoryList)).Forget();
}

Task<> EditorRightPanel::LoadStory(int run, QString code, int line, Action<int> showLineMarker,
                                   BundlesCollector collector) {
    std::vector<Ref<Character>> characters;
    std::optional<std::vector<ChapterVariables>> variables;
    StartValues earlier;
    try {
        characters = co_await _characterService->GetByBook(_chapter->BookId);
        // The first chapter has none before it, so `variables` stays unset and `earlier` empty.
        // For chapter 3 the scripts are asked for with index 2.
        if (_chapter->Index > 1 && IsRun(run)) {
            // What the earlier chapters set is defined for this one, and a value that they give alone is held here.
            const std::vector<ChapterScript> scripts =
                co_await _variableService->FindScripts(_chapter->BookId, _chapter->Index - 1);
            variables = VariableService::VariablesOf(scripts);
            QStringList texts;
            for (const ChapterScript& chapter : scripts) {
                texts.append(chapter.Script.value_or(QString()));
            }
            earlier = OnlyValues(ValuesFromEarlierChapters(code, texts));
        }
    } catch (...) {
        // The run ends before the exception goes on, or the panel would stay in its playing state
        // and refuse each row's panel.
        FailRun(run);
        throw;
    }
    if (!IsRun(run)) {
        co_return;
    }
    if (_screen && _screen->CodePanel()) {
        // The check's findings stay marked until the next check, as its list shows them; what kept the last run from
        // starting goes.
        _screen->CodePanel()->ShowPlayStoppers({});
    }
    const ParseResult parsed = _scriptParser->Parse(code, variables);
    if (parsed.Failed()) {
        ValidateResult errors;
        errors.AddParseErrors(parsed.Errors, code);
        // The run is ended first and the errors told afterwards, when the panel is free again. The
        // errors were gathered before, from the code of this run.
        FailRun(run);
        if (_screen) {
            _screen->TellPlayStoppers(errors.Annotations);
        }
        co_return;
    }
    try {
        co_await LoadBootstrap(run, parsed.Instruction, std::move(characters), line, std::move(showLineMarker),
                               std::move(collector), std::move(earlier));
    } catch (const OperationCanceledException&) {
        // A cancellation passes through unlogged and without FailRun; other exceptions are logged,
        // end the run and stop here.
        throw;
    } catch (...) {
        LOG->Error("Load Bootstrap Exceprion " + LoggedException(std::current_exception()).ToString(),
                   std::current_exception());
        FailRun(run);
    }
}

Task<> EditorRightPanel::LoadBootstrap(int run, Ref<BlockInstruction> block, std::vector<Ref<Character>> characters,
                                       int line, Action<int> showLineMarker, BundlesCollector collector,
                                       StartValues earlier) {
    const Ref<TestVariables> testVariables =
        WithEarlierValues(co_await _testVariablesService->GetTestVariable(_chapter->Id), earlier);
    if (!IsRun(run)) {
        co_return;
    }
    const Ref<StoryParams> params = StoryParams::Builder()
                                        .Preview()
                                        .TestVariables(testVariables)
                                        .Instruction(block)
                                        .Characters(std::move(characters))
                                        .Step(StartLine(*block, line))
                                        .Build();
    params->BookId = _chapter->BookId;
    StoryBootstrap::Options options;
    options.ScanMode = _scanning;
    // Whether this run only collects is settled by the collector being given, not by `_scanning`,
    // which sets the bootstrap's scan mode.
    const bool collecting = bool(collector);
    if (collecting) {
        options.Download.OnBundlesCollect = [collector](const NameSet& bundles) { collector(bundles); };
    }
    // Both handlers are attached before Load, so an error or a completion raised during that very
    // call is heard. They carry the run's number, by which a late event of a replaced run is
    // recognised.
    _bootstrap = Owner()->AddComponent<StoryBootstrap>();
    _bootstrap->OnError.Subscribe(this, [this, run](const QString& message) {
        EngineLog::Error(message);
        if (IsRun(run)) {
            FailRun(run);
        }
    });
    _bootstrap->OnComplete.Subscribe(this,
                                     [this, run, params, showLineMarker, collecting](const Ref<StoryEngine>& engine) {
                                         OnBootstrapComplete(run, params, engine, showLineMarker, collecting);
                                     });
    _bootstrap->Init(params, std::move(options));
    _bootstrap->Load();
}

void EditorRightPanel::OnBootstrapComplete(int run, const Ref<StoryParams>& params, const Ref<StoryEngine>& engine,
                                           const Action<int>& showLineMarker, bool collecting) {
    if (!IsRun(run)) {
        // A replaced run: its engine never gets a player, and the context is left to a newer run that may own it.
        if (!_playing) {
            _storyContext->Clear();
        }
        return;
    }
    // Let go before FailRun below: its stop destroys the bootstrap it finds in this field, and
    // this one is still raising the event that led here.
    _bootstrap = nullptr;
    if (collecting) {
        // The collector has the names; a scan shows nothing, and the panel is free again.
        FailRun(run);
        return;
    }
    ShowPlayer(run, params, engine, showLineMarker).Forget();
}

Task<> EditorRightPanel::ShowPlayer(int run, Ref<StoryParams> params, Ref<StoryEngine> engine,
                                    Action<int> showLineMarker) {
    // Stored before the view is awaited, so that a stop in the meantime lets go of it.
    _storyEngine = engine;
    engine->OnEndlessLoop.Subscribe(this, [this, run](int line) { StopEndlessRun(run, line).Forget(); });
    // Done before the view is created, so that the state given to it already has the background. A
    // run from the beginning needs none carried over.
    if (engine->StartStep() > 0 && params->BookProgress && params->BookProgress->StoryState) {
        // A reader who came to this line sees the background set before it.
        CarryBackground(*params->BookProgress->StoryState, *engine, engine->StartStep());
    }
    _audioManager->PlayStoryMusic();
    const Ref<StoryView> view = co_await _uiService->CreateAsync<StoryView>(
        UiModel::Create<StoryView>(params, engine, _stage, true, Action<>()).Container(_stage));
    // The run was stopped or replaced while the view was being made. StopAllContainers could not
    // reach this view, as `_storyView` is set only below, so it is cleared and destroyed here.
    if (!IsRun(run)) {
        view->ClearStoryVideoBackgrounds();
        view->Owner()->Destroy();
        co_return;
    }
    _storyView = view;
    _storyView->ShowLineMarker = std::move(showLineMarker);
}

Task<> EditorRightPanel::StopEndlessRun(int run, int line) {
    // The engine is still telling of the step that it gave up.
    co_await NextFrame();
    // The frame's wait leaves time for the run to be stopped or replaced, and then nobody is to be
    // told of the loop.
    if (!IsRun(run)) {
        co_return;
    }
    ValidateResult stopped;
    stopped.AddError(line, "story comes round here again and again without a line that waits for the reader");
    FailRun(run);
    if (_screen) {
        _screen->TellPlayStoppers(stopped.Annotations);
    }
}

// Unlike FailRun, this does not call OnParseScriptFailed: the caller already knows that the run
// ends.
void EditorRightPanel::Stop() {
    _playing = false;
    StopAllContainers();
}

void EditorRightPanel::FailRun(int run) {
    // A late error of an older run must not end the newer one. The stop below raises `_run`, so a
    // second failure with the same number does nothing either.
    if (!IsRun(run)) {
        return;
    }
    _playing = false;
    // The order matters: the stop moves the run's objects out of the stage and settings containers
    // to rest. Were the containers cleared first, those objects would be destroyed at once.
    StopAllContainers();
    ClearContainers();
    if (OnParseScriptFailed) {
        OnParseScriptFailed();
    }
}

void EditorRightPanel::StopAllContainers() {
    // Raised before anything is torn down, so work that resumes from here on sees its run as over.
    ++_run;
    if (const Ref<StoryBootstrap> bootstrap = std::exchange(_bootstrap, nullptr)) {
        // It stays after a failure, and a loading one must not hand over its engine.
        bootstrap->DestroyComponent();
    }
    // The fields are emptied before the objects are told to stop, so a call that comes back here
    // meanwhile finds nothing to stop twice.
    const Ref<StoryView> view = std::exchange(_storyView, nullptr);
    const Ref<StoryEngine> engine = std::exchange(_storyEngine, nullptr);
    if (view) {
        view->ClearStoryVideoBackgrounds();
        view->ClearStoryMusic();
    }
    if (_audioManager) {
        _audioManager->ClearStoryMusic();
    }
    // An engine whose view was not made yet is only let go, without a Stop.
    if (engine && view) {
        engine->Stop();
    }
    if (_storyContext) {
        _storyContext->Clear();
    }
    // Without the scene object or its bound containers there is nothing to move or hide; the
    // sound, the engine and the context have been dealt with above.
    if (!Owner() || !_otherContainer) {
        return;
    }
    // The last run's objects rest, hidden and switched off, until the next stop; those of the run before go now.
    // The kept panels go with them, and the next rows make theirs anew.
    _keptPanels.Forget();
    // The old objects must go before the loop adds the new ones, or the last run's would be
    // destroyed with them.
    SceneObjectExtension::RemoveChildren(_otherContainer);
    for (const Ref<SceneObject>& container : {_stage, _settingsContainer}) {
        for (const Ref<SceneObject>& child : container->Children()) {
            child->SetActive(false);
            child->SetParent(_otherContainer);
        }
    }
    // Dropped without PutAway: its object has just been moved to rest with the container's other
    // children.
    _instructionPanel = nullptr;
    _playerContainer->SetActive(false);
    _settingsContainer->SetActive(false);
}

} // namespace Taleon::Editor
