/*
 * Runs the chapter editor: it joins the code page in the centre with the side panels, the toolbar,
 * the keyboard and the dialogs. StartAsync loads the script, refuses one with an overlong line,
 * and has the panels made one after another, so a panel member can be null before that, after a
 * failed creation and after OnDestroy. Text comes from the page through OnTextChange to the script
 * manager, which the checks, plays, exports and saves read. Saving and validating first call
 * CatchUpWithPage for the latest keys. Dialogs borrow the keyboard with ListenInput(false), and
 * each way out has to give it back.
 */
#include "editor/chapter/ui/ChapterEditorScreen.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/StringExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/dialogs/ReplaceQuestion.h"
#include "editor/base/dialogs/RequestFailure.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/base/navigation/IEditorRouter.h"
#include "editor/base/ui/ScreenKeys.h"
#include "editor/base/ui/TopPanel.h"
#include "editor/base/users/UserService.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/chapter/ui/EditorTopPanel.h"
#include "editor/chapter/ui/PlayTestKeys.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/chapter/ui/common/CharactersDialog.h"
#include "editor/chapter/ui/left/EditorLeftPanel.h"
#include "editor/chapter/ui/left/NavigatePanel.h"
#include "editor/chapter/ui/left/TestVariablesPanel.h"
#include "editor/chapter/ui/statistic/StatisticDialog.h"
#include "editor/library/service/BookService.h"
#include "editor/liveops/fdx/FdxExportService.h"
#include "editor/script/model/ScriptLimits.h"
#include "editor/script/service/ChapterEditorService.h"
#include "editor/script/service/CharacterPreviews.h"
#include "editor/script/service/ContentPreviewService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/service/ScriptLocalStorage.h"
#include "editor/script/service/ScriptNavigator.h"
#include "editor/script/service/VariableService.h"
#include "editor/script/service/validate/FindingText.h"
#include "editor/script/service/validate/ScriptValidateService.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "editor/translation/check/EpisodeCheckingModel.h"
#include "editor/translation/check/EpisodeCheckingService.h"
#include "editor/translation/service/ImportOriginal.h"
#include "editor/translation/ui/XliffDialogs.h"
#include "engine/parser/ScriptParser.h"
#include "engine/xliff/LanguageType.h"
#include "platform/async/Background.h"
#include "platform/async/FrameClock.h"
#include "platform/async/UnlessCanceled.h"
#include "platform/json/JsonText.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "ui/area/ScreenScaler.h"

#include <QDir>
#include <QLocale>
#include <cmath>
#include <map>

namespace Taleon::Editor {

namespace {

const auto LOG = LoggerFactory::GetLogger("ChapterEditorScreen");
/// A caret move that the page draws no frame for (the caret stood there already) fills its panel after this.
constexpr float PAGE_FRAME_WAIT_SECONDS = 0.1F;

/// The toolbar's buttons that a key presses wherever the keys are on the screen: none is a key of the code page's
/// editor or of the browser. The buttons' hints and the editor's page name them.
struct ToolKey {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    // The name that EditorTopPanel::Press is given, so it has to be one that the toolbar knows.
    const char* Button;
};
// OnKey compares the modifiers for equality, so F5 and Shift+F5 are two entries that never fire
// together, and Ctrl+F5 matches neither.
const ToolKey TOOL_KEYS[] = {
    {Qt::Key_F5, Qt::NoModifier, "Play"},
    {Qt::Key_F5, Qt::ShiftModifier, "PlayLine"},
    {Qt::Key_F7, Qt::NoModifier, "BugCheck"},
    {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "Characters"},
    {Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, "Xliff"},
};

} // namespace

void ChapterEditorScreen::Describe(Describer<ChapterEditorScreen>& d) {
    d.Inject(&ChapterEditorScreen::_router, &ChapterEditorScreen::_bookService, &ChapterEditorScreen::_uiService,
             &ChapterEditorScreen::_translator, &ChapterEditorScreen::_dialogManager,
             &ChapterEditorScreen::_screenStructureManager, &ChapterEditorScreen::_scriptManager,
             &ChapterEditorScreen::_userService, &ChapterEditorScreen::_validateService,
             &ChapterEditorScreen::_editorService, &ChapterEditorScreen::_episodeCheckingService,
             &ChapterEditorScreen::_scriptParser, &ChapterEditorScreen::_variableService,
             &ChapterEditorScreen::_fdxExportService, &ChapterEditorScreen::_previewService,
             &ChapterEditorScreen::_characterPreviews, &ChapterEditorScreen::_localStorage);
    d.Created(&ChapterEditorScreen::Init);
}

void ChapterEditorScreen::Init(Ref<Chapter> chapter, Settings settings, Ref<EditorTranslationInfo> translationInfo) {
    _chapter = std::move(chapter);
    _translationInfo = std::move(translationInfo);
    _container = _screenStructureManager->ScreenUiContainer();
    const Ref<ScreenScaler> scaler = _container->AddComponent<ScreenScaler>();
    scaler->SetIsChapterEditor(true);
    // Without a canvas scaler above the container, _scaleFactor keeps its initial value. The
    // centre panel receives it when it is created.
    if (const Ref<CanvasScaler> canvas = _container->GetComponentInParent<CanvasScaler>()) {
        _scaleFactor = canvas->ScaleFactor();
    }
    // Load in StartAsync takes no chapter: it depends on the context set here.
    _scriptManager->InitCurrentContext(_chapter->Id, std::move(settings));
    // The code page has the keys first; F6 lends them to the screen's controls.
    _keys = _container->AddComponent<ScreenKeys>();
    _keys->Hold(true);
    _keys->Back = Bind(this, &ChapterEditorScreen::OnBackKey);
    Timer::Repeat(this, CHECK_UNLOAD_ASSETS_INTERVAL, CHECK_UNLOAD_ASSETS_INTERVAL, &Scene::ReleaseUnusedAssets);
}

// These three signals are reached through static functions and can outlive the screen, so
// OnDestroy has to take each subscription back.
void ChapterEditorScreen::Start() {
    EditorTopPanel::OnEnableRightPanel().Subscribe(this, &ChapterEditorScreen::OnEnableRightPanel);
    Input::KeyPressed().Subscribe(this, &ChapterEditorScreen::OnKey);
    Input::Pointer().Subscribe(this, &ChapterEditorScreen::OnPointer);
    StartAsync().Forget();
}

void ChapterEditorScreen::OnDestroy() {
    EditorTopPanel::OnEnableRightPanel().Unsubscribe(this);
    Input::KeyPressed().Unsubscribe(this);
    Input::Pointer().Unsubscribe(this);
    if (_rightPanel) {
        // Cleared before Stop, so that ending the play cannot call OnParseScriptFailed on a screen
        // that is being taken down.
        _rightPanel->OnParseScriptFailed = nullptr;
        _rightPanel->Stop();
    }
    // The manager takes the page's last text before the page goes.
    _scriptManager->FollowText(nullptr);
    // Comes after the manager has taken the page's text. Called earlier, it would work on a copy
    // that may lack the last changes.
    _scriptManager->SaveOnDirty();
    // Callbacks that arrive late test these members, and CodePanel() gives null once _centerPanel
    // is gone, so clearing them turns such calls into no-ops.
    _editorTopPanel = nullptr;
    _topPanel = nullptr;
    _centerPanel = nullptr;
    _rightPanel = nullptr;
    _playKeys = nullptr;
    _leftPanel = nullptr;
}

Task<> ChapterEditorScreen::StartAsync() {
    // Not waited for, so that the title and the way back can appear while the script is still
    // loading.
    CreateTopPanel().Forget();
    co_await _scriptManager->Load();
    std::optional<LineTooLong> tooLong;
    try {
        // The scan works on its own copy of the text, away from the screen. If the screen is
        // destroyed meanwhile, the wait ends with OperationCanceledException and the method
        // returns before it touches a member.
        tooLong = co_await UnlessCanceled(
            Background::Compute([text = _scriptManager->Text()] { return FindLineTooLong(text); }), DestroyToken());
        // A draft that cannot open never shuts the chapter: it is kept aside, and the saved text opens.
        if (tooLong && _scriptManager->EditsDraft()) {
            // Text() gives the saved script from here on, so the scan is repeated on it. If that
            // one has an overlong line too, the chapter is refused below.
            _scriptManager->SetDraftAside(*tooLong);
            tooLong = co_await UnlessCanceled(
                Background::Compute([text = _scriptManager->Text()] { return FindLineTooLong(text); }), DestroyToken());
        }
    } catch (const OperationCanceledException&) {
        co_return;
    }
    if (tooLong) {
        RefuseToOpen(*tooLong);
        co_return;
    }
    // Runs on by itself: the draft's message and the reading of rows do not wait for the panels,
    // and may come before them.
    LoadPanels().Forget();
    TellRestoredDraft();
    ReadBackgroundRows(_scriptManager->Text()).Forget();
}

// Finds the rows with backgrounds and the rows that need panels, once, from the text as the
// chapter opened. The results let the previews and panels near the caret be made before they are
// asked for.
Task<> ChapterEditorScreen::ReadBackgroundRows(QString text) {
    std::pair<BackgroundRows, PanelRows> rows;
    try {
        rows = co_await UnlessCanceled(
            Background::Compute([text] { return std::pair(BackgroundRows::Read(text), PanelRows::Read(text)); }),
            DestroyToken());
    } catch (const OperationCanceledException&) {
        co_return;
    }
    // The preview service is asked here, after the background work has ended, and not from within
    // it.
    rows.first.KeepOnly([this](const QString& id) { return _previewService->IsBackground(id); });
    _backgroundRows = std::move(rows.first);
    _panelRows = std::move(rows.second);
    // The remembered rows were handled with the old, empty tables. Left in place, they would make
    // MakePanelsAhead and PrepareLooksAhead skip the caret's row as already done.
    _panelsAheadRow.reset();
    _looksAheadRow.reset();
    _previewService->PreparePanelPreviews(_backgroundRows.Near(_currentLine - 1));
    MakePanelsAhead(_currentLine - 1);
}

// Shows at most one message. A damaged draft goes before a restored one, and with neither the
// method is silent.
void ChapterEditorScreen::TellRestoredDraft() {
    const QDateTime written = _scriptManager->RestoredDraftTime();
    const std::optional<DamagedDraft>& damaged = _scriptManager->DamagedDraftTaken();
    if (!written.isValid() && !damaged) {
        return;
    }
    const QString time = QLocale::c().toString(written.toLocalTime(), u"dd.MM.yyyy HH:mm");
    const QString text =
        damaged ? DamagedDraftMessage(*damaged) : _translator->Message("#draftRestored", {{"time", time}});
    ListenInput(false);
    _dialogManager.Require()->ShowModal<Alert>(text, Action<>(Bind(this, [this] { ListenInput(true); })));
}

// Each message gets the full set of values and uses those that it names. KEYS.at throws for a kind
// that has no entry, so a new kind of damage needs its line in the table.
QString ChapterEditorScreen::DamagedDraftMessage(const DamagedDraft& damaged) const {
    static const std::map<DamagedDraft::Kind, QString> KEYS = {
        {DamagedDraft::Kind::NOT_UTF8, "#draftDamaged"},
        {DamagedDraft::Kind::LONE_SURROGATE, "#draftDamagedEscape"},
        {DamagedDraft::Kind::EMPTY, "#draftEmpty"},
        {DamagedDraft::Kind::CUT_SHORT, "#draftCutShort"},
        {DamagedDraft::Kind::UTF16, "#draftUtf16"},
        {DamagedDraft::Kind::UNREADABLE, "#draftUnreadable"},
        {DamagedDraft::Kind::NO_TEXT, "#draftNoText"},
        {DamagedDraft::Kind::TOO_LARGE, "#draftTooLarge"},
        {DamagedDraft::Kind::LINE_TOO_LONG, "#draftLineTooLong"},
        {DamagedDraft::Kind::LINE_TOO_MANY_TOKENS, "#draftLineTooManyTokens"},
    };
    // Rounded up, so that a draft just past the bound never reads as within it; in the language's own digits.
    const QLocale locale(_translator->Lang() == Lang::RU ? QLocale::Russian : QLocale::English);
    // Multiplying by 10 before rounding up keeps one decimal. Exactly 2 MiB (2097152 bytes) reads
    // 2.0, and a single byte more gives 20.00001, rounded up to 21, and so 2.1.
    const auto megabytes = [&locale](qint64 bytes) {
        return locale.toString(std::ceil(double(bytes) * 10 / (1 << 20)) / 10, 'f', 1);
    };
    const QString said =
        _translator->Message(KEYS.at(damaged.Damage), {{"line", QString::number(damaged.Line)},
                                                       {"byte", damaged.Byte},
                                                       {"size", QString::number(damaged.Size)},
                                                       {"megabytes", megabytes(damaged.Size)},
                                                       {"limit", megabytes(qint64(StoryLimits::MAX_SCRIPT_BYTES))},
                                                       {"length", QString::number(damaged.Length)},
                                                       {"file", damaged.KeptAs}});
    // A draft that could not be copied aside is still its own file, until the next draft replaces it.
    return damaged.NotKept.isEmpty()
               ? said
               : said + u'\n' + _translator->Message("#draftNotKept", {{"reason", damaged.NotKept}});
}

// Needs nothing but the text, so StartAsync can call it from a background computation without
// holding the screen.
std::optional<ChapterEditorScreen::LineTooLong> ChapterEditorScreen::FindLineTooLong(const QString& script) {
    return ScriptLimits::FindLineTooLong(script);
}

// On this road LoadPanels is never called: the author sees only the message, and closing it leads
// back to the book. The two keys tell a line with too many characters from one with too many
// tokens.
void ChapterEditorScreen::RefuseToOpen(const LineTooLong& line) {
    const QString key = line.TooManyTokens ? "#chapterLineTooManyTokens" : "#chapterLineTooLong";
    _dialogManager.Require()->ShowModal<Alert>(
        _translator->Message(key, {{"line", QString::number(line.Line)}, {"length", QString::number(line.Length)}}),
        Action<>(Bind(this, [this] { LoadPrevScreen().Forget(); })));
}

Task<> ChapterEditorScreen::CreateTopPanel() {
    _topPanel = co_await _uiService->CreateAsync<TopPanel>(
        UiModel::Create<TopPanel>(ChapterTitle(), Action<>(Bind(this, &ChapterEditorScreen::OnBackClick)), true)
            .Container(_container));
    // The new panel has not yet been given the full title. With the old state kept, UpdateTopTitle
    // would find it unchanged and set nothing.
    _topTitle.reset();
    UpdateTopTitle();
}

// Returns a reference, so the missing page needs a lasting null object to refer to. Callers test
// the result each time, since the page can come late or be gone after a wait.
const Ref<EditorCodePanel>& ChapterEditorScreen::CodePanel() const {
    static const Ref<EditorCodePanel> NONE;
    return _centerPanel ? _centerPanel->CodePanel() : NONE;
}

bool ChapterEditorScreen::Readonly() const {
    return _scriptManager->Readonly();
}

// Unlike ListenInput, this leaves _listening alone, so the toolbar's keys go on working while the
// page is deaf.
void ChapterEditorScreen::ListenPageInput(bool listen) {
    if (CodePanel()) {
        CodePanel()->ListenInput(listen);
    }
}

Task<> ChapterEditorScreen::LoadPanels() {
    // Each panel goes on without the others when its creation fails.
    const auto guarded = [](Task<> creation, const char* name) -> Task<> {
        // Catches all exceptions, so that a failed panel is logged under its name and the next
        // creation still runs.
        try {
            co_await creation;
        } catch (...) {
            LOG->Error(QString("panel load failed: ") + name, std::current_exception());
        }
    };
    co_await guarded(CreateLeftPanel(), EditorLeftPanel::EDITOR_LEFT);
    co_await guarded(CreateCenterPanel(), EditorCenterPanel::EDITOR_MAIN);
    co_await guarded(CreateRightPanel(), EditorRightPanel::EDITOR_RIGHT);
    co_await guarded(CreateEditorTopPanel(), EditorTopPanel::EDITOR_TOP);
    // Comes after the four creations because it sets both the right panel's visibility and the
    // page's border. Without a toolbar the last known state is applied.
    OnEnableRightPanel(_editorTopPanel ? _editorTopPanel->RightPanelEnabledState() : _isRightPanelEnabled);
    if (_topPanel) {
        _topPanel->UpdateHierarchy();
    }
    UpdateTopTitle();
}

Task<> ChapterEditorScreen::CreateLeftPanel() {
    _leftPanel = co_await _uiService->CreateAsync<EditorLeftPanel>(
        UiModel::Create<EditorLeftPanel>(Ref<ChapterEditorScreen>(this)).Container(_container));
    // The page is looked up at the click, not now: the left panel is created before the centre
    // one, so there is no page yet to bind to.
    _leftPanel->NavigatePanel()->onRowSelect.Subscribe(this, [this](int row) {
        if (CodePanel()) {
            CodePanel()->GoToRow(row);
        }
    });
    // The first outline comes from the manager's text, as the page has reported nothing so far.
    // Later ones come from OnTextChange.
    _leftPanel->NavigatePanel()->Parse(_scriptManager->Text());
    _leftPanel->ValidatePanel()->onClick.Subscribe(this, [this](const RowAnnotation& annotation) {
        if (CodePanel()) {
            CodePanel()->GoToRow(annotation.Line);
        }
    });
    // The signal carries the save while it is still running, so success is told only when it has
    // ended, and a failure goes through WatchFailures.
    _leftPanel->TestVariablesPanel()->onSave.Subscribe(
        this, [this](const Task<>& saving) { TellFailures(TellTestValuesSaved(saving)); });
}

Task<> ChapterEditorScreen::CreateCenterPanel() {
    _centerPanel = co_await _uiService->CreateAsync<EditorCenterPanel>(
        UiModel::Create<EditorCenterPanel>(Ref<ChapterEditorScreen>(this), _chapter, _scaleFactor)
            .Container(_container));
    CodePanel()->onTextChange.Subscribe(this, &ChapterEditorScreen::OnTextChange);
    CodePanel()->onRowPositionChange.Subscribe(this, &ChapterEditorScreen::OnRowPositionChange);
    CodePanel()->onRestarted.Subscribe(this, [this] { ShowAlert("#codePageRestarted"); });
    CodePanel()->onEscape.Subscribe(this, &ChapterEditorScreen::OnPageEscape);
}

Task<> ChapterEditorScreen::CreateRightPanel() {
    _rightPanel = co_await _uiService->CreateAsync<EditorRightPanel>(
        UiModel::Create<EditorRightPanel>(Ref<ChapterEditorScreen>(this), _chapter).Container(_container));
    _rightPanel->OnUpdateRightPanel.Subscribe(this, &ChapterEditorScreen::OnUpdateRightPanel);
    _rightPanel->OnParseScriptFailed = Bind(this, &ChapterEditorScreen::OnParseScriptFailed);
    // The play's key handling sits on the right panel's own object and is given the screen's keys
    // and the stage. It stays idle until LendKeysToPlay begins it.
    _playKeys = _rightPanel->Owner()->AddComponent<PlayTestKeys>();
    _playKeys->Init(_keys, _rightPanel->Stage());
}

Task<> ChapterEditorScreen::CreateEditorTopPanel() {
    _editorTopPanel = co_await _uiService->CreateAsync<EditorTopPanel>(
        UiModel::Create<EditorTopPanel>(Ref<ChapterEditorScreen>(this),
                                        Action<QString>(Bind(this, &ChapterEditorScreen::InsertCommand)),
                                        _chapter->BookId)
            .Container(_container));
    SubscribeToolbar();
    RequestFailure::Shown().Subscribe(this, &ChapterEditorScreen::LendKeysToAlert);
}

void ChapterEditorScreen::SubscribeToolbar() {
    _editorTopPanel->onSaveClick.Subscribe(this, &ChapterEditorScreen::OnSave);
    _editorTopPanel->onValidateClick.Subscribe(this, &ChapterEditorScreen::OnScriptValidate);
    _editorTopPanel->onPlayClick.Subscribe(this, &ChapterEditorScreen::OnPlay);
    _editorTopPanel->onPlayLineClick.Subscribe(this, &ChapterEditorScreen::OnPlayLine);
    _editorTopPanel->onGetBundlesClick.Subscribe(this, &ChapterEditorScreen::GetBundles);
    _editorTopPanel->onXliffClick.Subscribe(this, &ChapterEditorScreen::OnXliffClick);
    _editorTopPanel->onImportClick.Subscribe(this, &ChapterEditorScreen::OnImportClick);
    _editorTopPanel->onFdxClick.Subscribe(this, &ChapterEditorScreen::OnFdxClick);
    _editorTopPanel->onVariableClick.Subscribe(this, &ChapterEditorScreen::OnVariableClick);
    _editorTopPanel->onStatisticClick.Subscribe(this, &ChapterEditorScreen::OnStatistic);
    _editorTopPanel->onCharactersClick.Subscribe(this, &ChapterEditorScreen::OnCharactersClick);
    _editorTopPanel->onPhraseSizeClick.Subscribe(this, &ChapterEditorScreen::OnPhraseSizeClick);
    _editorTopPanel->onTestVariablesClick.Subscribe(this, &ChapterEditorScreen::OnTestValidates);
}

// Season 2, serie 5 and the title Storm give "2.5 Storm". A chapter without a title keeps the two
// numbers and the space after them.
QString ChapterEditorScreen::ChapterTitle() const {
    return QString("%1.%2 %3").arg(_chapter->Season).arg(_chapter->Serie).arg(_chapter->Title.value_or(QString()));
}

void ChapterEditorScreen::UpdateTopTitle() {
    if (!_topPanel) {
        return;
    }
    // Each key asks again: the title is made and set only when what it says changed.
    const TitleState state{_scriptManager->VersionIndex(), _scriptManager->Modified(), _scriptManager->Readonly()};
    // An empty _topTitle equals no state, so the first call after CreateTopPanel's reset goes
    // through.
    if (_topTitle == state) {
        return;
    }
    _topTitle = state;
    QString title = ChapterTitle() + ", v" + QString::number(state.Version);
    // The marks are added in this order, for example "2.5 Storm, v7" followed by the translated
    // word for modified, in capitals and brackets.
    if (state.Modified) {
        title += " [" + _translator->Message("#modified").toUpper() + "]";
    }
    if (state.Readonly) {
        title += " [" + _translator->Message("#readonly").toUpper() + "]";
    }
    _topPanel->SetTitleText(title);
}

void ChapterEditorScreen::InsertCommand(const QString& text) {
    if (CodePanel()) {
        CodePanel()->InsertAtCurrentRow(text);
    }
}

void ChapterEditorScreen::OnTextChange(const QString& text) {
    CollectGarbageAtPause();
    // Goes before UpdateText, so that the manager already has the page as its source when it is
    // told of the first change.
    FollowPageText();
    _scriptManager->UpdateText(text);
    UpdateTopTitle();
    if (_leftPanel) {
        _leftPanel->NavigatePanel()->Parse(text);
    }
}

// From the page's first change on, its copy is the text: the manager and the navigation read it from there where they
// need it, so that no change of a long text copies it whole for them.
void ChapterEditorScreen::FollowPageText() {
    if (!CodePanel()) {
        return;
    }
    const auto pageText = [panel = CodePanel()] { return panel->Text(); };
    // The exchange sets the flag and returns its former value, so the manager is given the reader
    // once, at the first change.
    if (!std::exchange(_followingPage, true)) {
        _scriptManager->FollowText(pageText);
    }
    // Asked at each change, not once: the left panel may be created after the page's first change,
    // and its navigator then still has to be connected.
    const Ref<ScriptNavigator> navigator = _leftPanel ? _leftPanel->NavigatePanel()->Navigator() : nullptr;
    if (navigator && !navigator->Following()) {
        navigator->Follow(pageText);
    }
}

// The position counts from 0, while _currentLine keeps it from 1. The row's panel is filled later,
// in the callback below, and not at all while the right panel is switched off.
void ChapterEditorScreen::OnRowPositionChange(int position, const QString& row) {
    CollectGarbageAtPause();
    _currentLine = position + 1;
    if (!_rightPanel) {
        return;
    }
    if (!_isRightPanelEnabled) {
        _rightPanel->ClearInstructionPanel();
        return;
    }
    // The window draws the page's frame that shows the caret on its new row, and a panel filled before it would hold
    // that frame: the panel waits for it. Of reports that come faster than frames, only the last fills the panel.
    const int report = ++_rowReports;
    Scene::AfterFrameShown(this, PAGE_FRAME_WAIT_SECONDS, Bind(this, [this, report, position, row] {
                               // If reports 5, 6 and 7 arrive before the frame is shown,
                               // _rowReports is 7 when their callbacks run and only the last one
                               // passes. The panel and its switch are tested again because either
                               // can change during the wait.
                               if (report == _rowReports && _rightPanel && _isRightPanelEnabled) {
                                   _previewService->PreparePanelPreviews(_backgroundRows.Near(position));
                                   ShowRowPanel(position, row);
                                   MakePanelsAhead(position);
                                   PrepareLooksAhead(position);
                               }
                           }));
}

// Each text change and caret report stops the running timer and starts a new one, so the
// collection comes only after the author has paused for the whole interval, not between two keys.
void ChapterEditorScreen::CollectGarbageAtPause() {
    if (_pause) {
        _pause->Stop();
    }
    _pause = Timer::Once(this, AUTHOR_PAUSE_SECONDS, &Scene::CollectScriptGarbage);
}

void ChapterEditorScreen::MakePanelsAhead(int position) {
    // Typing reports its row again with each key: the kinds near it were asked for already.
    if (!_rightPanel || !_isRightPanelEnabled || position == _panelsAheadRow) {
        return;
    }
    // The row is remembered only when the work is really done: a call refused for a missing or
    // hidden panel leaves the row open for a later one.
    _panelsAheadRow = position;
    _rightPanel->MakePanelsAhead(_panelRows.Near(position));
}

// The exchange stores the new row and returns the former one, so repeated reports of a row prepare
// its looks once. ReadBackgroundRows empties the memory when new tables arrive.
void ChapterEditorScreen::PrepareLooksAhead(int position) {
    // A look's pictures are many: they are decoded once the author has come to a row, not as the chapter opens.
    if (position != std::exchange(_looksAheadRow, position)) {
        _characterPreviews->PrepareAhead(_panelRows.LooksNear(position), BookId());
    }
}

// The position and the row have to describe the same line, since an edit in the panel is written
// back to that position.
void ChapterEditorScreen::ShowRowPanel(int position, const QString& row) {
    // The write names its row: it lands only while the caret is still there.
    _rightPanel->ShowInstructionPanel(row, Bind(this, [this, position](const QString& line) {
                                          if (CodePanel()) {
                                              CodePanel()->ReplaceRow(position, line);
                                          }
                                      }));
}

void ChapterEditorScreen::OnUpdateRightPanel() {
    if (!CodePanel()) {
        return;
    }
    // Read before the page is asked for the row's text: the answer comes later, when the caret may
    // already stand elsewhere, and the position has to fit the request.
    const int position = CodePanel()->CaretRow();
    CodePanel()
        ->GetCurrentRow()
        .Then([weak = WeakRef<ChapterEditorScreen>(this), position](const JsonValue& row) {
            // The answer can arrive after the screen is gone, so the callback holds it weakly. An
            // answer that is not a string leaves the panel as it is.
            const Ref<ChapterEditorScreen> screen = weak.Lock();
            if (screen && screen->_rightPanel && row.is_string()) {
                screen->ShowRowPanel(position, JsonRules::TextOf(row));
            }
        })
        .Done();
}

// Can be called before the panels exist. The state is then only remembered, and LoadPanels applies
// it once they are made.
void ChapterEditorScreen::OnEnableRightPanel(bool isEnabled) {
    _isRightPanelEnabled = isEnabled;
    if (_rightPanel) {
        _rightPanel->Owner()->SetActive(isEnabled);
    }
    if (CodePanel()) {
        CodePanel()->FillBorder(!isEnabled);
    }
}

void ChapterEditorScreen::OnBackClick() {
    TellFailures(Leave());
}

Task<> ChapterEditorScreen::Leave() {
    // A second Escape while the page is asked for its last key asks nothing twice.
    if (_leaving) {
        co_return;
    }
    _leaving = true;
    try {
        // A key typed just before counts as a change.
        co_await CatchUpWithPage(false);
    } catch (...) {
        // Cleared on failure too: left set, it would make each later attempt to leave return at
        // once.
        _leaving = false;
        throw;
    }
    _leaving = false;
    // With nothing to save, the author leaves without a question.
    if (!_scriptManager->Modified()) {
        LoadPrevScreen().Forget();
        co_return;
    }
    ListenInput(false);
    // Cancel stays on the chapter.
    _dialogManager.Require()->ShowModal<ConfirmWithCancel>(
        _translator->Message("#attention"), _translator->Message("#saveLocalChanges"),
        Action<>(Bind(this, &ChapterEditorScreen::OnConfirmBackClick)),
        Action<>(Bind(this, &ChapterEditorScreen::OnDiscardBackClick)),
        Action<>(Bind(this, [this] { ListenInput(true); })));
}

// The page gets its keys back before ShowSaveDialog takes them again for itself. Publishing is not
// offered on the way out: the text is saved and the screen left.
void ChapterEditorScreen::OnConfirmBackClick() {
    ListenInput(true);
    TellFailures(ShowSaveDialog(
        Bind(this, [this](ScriptSaveInfo info) { TellFailures(SaveAndLoadPrevScreen(std::move(info))); }), false));
}

void ChapterEditorScreen::OnDiscardBackClick() {
    ListenInput(true);
    _scriptManager->DeleteLocal();
    LoadPrevScreen().Forget();
}

// Sets two things together: _listening, which guards the toolbar's keys and the page's Escape, and
// the page's own input. Calls are not counted, so one call with true ends several with false. A
// step that opens another dialog has to switch the input off after the earlier dialog has switched
// it on.
void ChapterEditorScreen::ListenInput(bool listen) {
    _listening = listen;
    if (CodePanel()) {
        CodePanel()->ListenInput(listen);
    }
}

void ChapterEditorScreen::ShowAlert(const QString& key) {
    ShowAlertText(_translator->Message(key));
}

// The input comes back when the alert closes, so a caller that switched it off beforehand need not
// restore it.
void ChapterEditorScreen::ShowAlertText(const QString& text) {
    ListenInput(false);
    _dialogManager.Require()->ShowModal<Alert>(text, Action<>(Bind(this, [this] { ListenInput(true); })));
}

void ChapterEditorScreen::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Escape) {
        // The page tells its Escape later: one that folded a list of the toolbar's leaves nothing.
        _escapeFolded = _editorTopPanel && _editorTopPanel->HasOpenList();
    }
    // The keys of the toolbar act while the screen has the keyboard: not over a dialog, nor twice while the save
    // dialog is on its way.
    if (!_listening || !_editorTopPanel || _dialogManager.Require()->HasAnyDialog()) {
        return;
    }
    // Keys of the number pad carry an extra modifier that would break the comparisons for equality
    // below.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // A read-only chapter has no save button, and no key stands in for it.
    if (key == Qt::Key_S && modifiers.testFlag(Qt::ControlModifier) && !_scriptManager->Readonly()) {
        // Only Ctrl is asked for here, so other modifiers held along with it do not prevent
        // saving, unlike with the keys of the table.
        OnSave();
    } else if (key == Qt::Key_F6 && !held) {
        // One key for both directions: it moves the keys to whichever side does not have them.
        MoveKeys(!_keys->Held());
    } else {
        for (const ToolKey& tool : TOOL_KEYS) {
            if (key == tool.Key && held == tool.Modifiers) {
                // True just while Press runs: a play begun within it counts as started from the
                // keyboard, which LendKeysToPlay uses to decide whether the play gets the keys.
                _playByKey = key == Qt::Key_F5;
                _editorTopPanel->Press(tool.Button);
                _playByKey = false;
            }
        }
    }
}

// The holder of the keys, the page's knowledge of it and the ring have to change together. The
// toolbar is used unchecked when the keys go to the screen, so a caller passing false has to make
// sure that it exists, as OnKey does.
void ChapterEditorScreen::MoveKeys(bool toPage) {
    if (!CodePanel()) {
        return;
    }
    _keys->Hold(toPage);
    CodePanel()->SetKeysOnScreen(!toPage);
    _keys->Ring(toPage ? nullptr : _editorTopPanel->FirstKeyStop(_keys->Stops()));
}

// A press on the page gives it the keys back, as a click in any text field takes them.
void ChapterEditorScreen::OnPointer(const PointerEvent& event) {
    // Only the start of a press inside the centre panel counts, and only while the screen's
    // controls have the keys. Presses on the toolbar or the side panels leave them where they are.
    if (event.Phase == PointerPhase::BEGAN && !_keys->Held() && _centerPanel &&
        _centerPanel->Owner()->WorldRect().Contains(event.Position)) {
        MoveKeys(true);
    }
}

// Escape in the page means leaving only if the page really had the keys, no dialog is open or on
// its way, and the same key press did not just fold a toolbar list, which OnKey noted in
// _escapeFolded.
void ChapterEditorScreen::OnPageEscape() {
    if (_listening && _keys->Held() && !_escapeFolded && !_dialogManager.Require()->HasAnyDialog()) {
        OnBackClick();
    }
}

// An open toolbar list uses this key for itself, so the screen is left only when none is open.
void ChapterEditorScreen::OnBackKey() {
    if (!_editorTopPanel || !_editorTopPanel->HasOpenList()) {
        OnBackClick();
    }
}

void ChapterEditorScreen::OnSave() {
    // Administrators and the roles above them are offered publishing in the dialog; others can
    // only save.
    const bool canPublish = UserRoleExtensions::IsGreaterOrEquals(_userService->Current().Role, UserRole::ADMIN);
    TellFailures(ShowSaveDialog(Bind(this, [this](ScriptSaveInfo info) { TellFailures(SaveScript(std::move(info))); }),
                                canPublish));
}

// The keyboard is taken at the start, before the slow steps, so that the author cannot type on
// while the text is checked. The callback gets what the author chose; closing without a choice
// only returns the keys.
Task<> ChapterEditorScreen::ShowSaveDialog(Action<ScriptSaveInfo> callback, bool canPublish) {
    ListenInput(false);
    ValidateResult validation;
    Ref<ScriptRevision> revision;
    try {
        // Comes first so that the check sees the latest keys typed in the page.
        co_await CatchUpWithPage(false);
        validation = co_await _validateService->Validate(_chapter->BookId, _scriptManager->Text(), _chapter->Index);
        ShowNewestFindings(validation);
        revision = co_await _editorService->GetCurrentRevision(_chapter->Id);
    } catch (...) {
        // The dialog never opens: the page must not stay without its keys.
        ListenInput(true);
        throw;
    }
    _dialogManager.Require()->ShowModal<SaveScriptDialog>(
        revision, std::move(validation), canPublish,
        SaveScriptDialog::SaveCallback(Bind(this,
                                            [this, callback = std::move(callback)](ScriptSaveInfo info) {
                                                // The keys go back before the callback runs, because
                                                // the callback may take them for a dialog of its
                                                // own. The other way round would switch the page on
                                                // beneath that dialog.
                                                ListenInput(true);
                                                callback(std::move(info));
                                            })),
        Action<>(Bind(this, [this] { ListenInput(true); })));
}

// Without publishing this is a plain save that tells a conflict itself. With publishing the text
// is saved first, a conflict stops there with a warning, and otherwise the author is asked to
// confirm.
Task<> ChapterEditorScreen::SaveScript(ScriptSaveInfo info) {
    if (!info.Publish) {
        co_await Save(std::move(info), true);
        co_return;
    }
    // Passes a copy, as the description and engine version are needed again for Publish. The alert
    // is switched off because the conflict is told below.
    const bool conflict = co_await Save(info, false);
    ListenInput(false);
    if (conflict) {
        _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#saveWarn"),
                                                   Action<>(Bind(this, [this] { ListenInput(true); })));
        co_return;
    }
    // The input stays off while the question is prepared. An ApiException thrown from here reaches
    // WatchFailures, which switches it on again.
    const QString question = co_await _scriptManager->PublishQuestion();
    _dialogManager.Require()->ShowModal<Confirm>(
        _translator->Message("#publishConfirmTitle"), question,
        Action<>(Bind(this, [this, info] { Publish(info.Description, info.EngineVersion); })),
        Action<>(Bind(this, [this] { ListenInput(true); })));
}

Task<bool> ChapterEditorScreen::Save(ScriptSaveInfo info, bool showAlert) {
    // What is saved is what the page shows: the copy is checked against the page's text by its sum, and the whole text
    // crosses only where they differ.
    co_await CatchUpWithPage(true);
    // The result says whether there was a conflict, not whether the save worked: a save that
    // failed comes as an exception.
    const bool conflict = co_await _scriptManager->Save(info.Description);
    UpdateTopTitle();
    // A newer snapshot saved meanwhile is said on every road, not only before publishing.
    if (conflict && showAlert) {
        ShowAlert("#saveWarn");
    }
    co_return conflict;
}

// The manager calls the action to return the keys when publishing is through; a failed request
// returns them in WatchFailures.
void ChapterEditorScreen::Publish(const QString& description, int engineVersion) {
    ListenInput(false);
    TellFailures(
        _scriptManager->Publish(description, engineVersion, Action<>(Bind(this, [this] { ListenInput(true); }))));
}

// For event handlers, which cannot wait for a task: failures of the task reach the author here,
// without the handler catching them.
void ChapterEditorScreen::TellFailures(Task<> task) {
    WatchFailures(std::move(task)).Forget();
}

// Four outcomes: a text that was not saved gets its own message, a failed request the common
// alert, another exception is thrown on, and success does nothing.
Task<> ChapterEditorScreen::WatchFailures(Task<> task) {
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    if (const auto* notSaved = ExceptionAs<ScriptNotSaved>(failure)) {
        LOG->Warn("the chapter was not saved", failure);
        UpdateTopTitle();
        ListenInput(false);
        _dialogManager.Require()->ShowModal<Alert>(_translator->Message(notSaved->Key, notSaved->Fill),
                                                   Action<>(Bind(this, [this] { ListenInput(true); })));
        co_return;
    }
    const auto* request = ExceptionAs<ApiException>(failure);
    if (!request) {
        if (failure) {
            std::rethrow_exception(failure);
        }
        co_return;
    }
    // The text stays as it is, unsaved. The task's dialogs are closed by now, so the page gets the keyboard back once
    // the alert, which borrows it, has closed.
    LOG->Warn("a request of the chapter editor failed", failure);
    ListenInput(true);
    RequestFailure::Show(*request);
}

// Remembers whether the page was listening as the alert opens and restores just that at its close.
// If the input was off already, it stays off, which is why WatchFailures switches it on before it
// shows the alert.
void ChapterEditorScreen::LendKeysToAlert(bool shown) {
    if (!CodePanel()) {
        return;
    }
    if (shown) {
        _listeningBeforeAlert = CodePanel()->Listening();
        ListenInput(false);
    } else {
        ListenInput(_listeningBeforeAlert);
    }
}

Task<> ChapterEditorScreen::SaveAndLoadPrevScreen(ScriptSaveInfo info) {
    const bool conflict = co_await Save(std::move(info), false);
    // Without a conflict the screen is left at once. With one, it is left when the author closes
    // the warning, so that it can be read.
    if (!conflict) {
        co_await LoadPrevScreen();
        co_return;
    }
    _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#saveWarn"),
                                               Action<>(Bind(this, [this] { LoadPrevScreen().Forget(); })));
}

void ChapterEditorScreen::OnScriptValidate() {
    ValidateScript().Forget();
}

// Returns at once when there is no page, since the manager's text is then the only one.
Task<> ChapterEditorScreen::CatchUpWithPage(bool wholeText) {
    if (CodePanel()) {
        co_await CodePanel()->CatchUp(wholeText);
    }
}

Task<> ChapterEditorScreen::ValidateScript() {
    co_await CatchUpWithPage(false);
    const ValidateResult result =
        co_await _validateService->Validate(_chapter->BookId, _scriptManager->Text(), _chapter->Index);
    // The page can go away during the check, so it is looked up anew after the wait.
    if (!CodePanel()) {
        co_return;
    }
    CodePanel()->ShowAnnotations(result.Annotations);
    if (result.Failed()) {
        // Warnings alone fail it too: the list opens at the first.
        CodePanel()->GoToRow(result.Annotations.front().Line);
        if (_leftPanel) {
            _leftPanel->ShowValidatePanel(result, ValidatePanel::ShowType::ERRORS);
        }
        co_return;
    }
    // A clean result also removes what an earlier check left: the list on the left and the marks
    // in the page.
    if (_leftPanel) {
        _leftPanel->ClosePanels();
    }
    CodePanel()->ClearAnnotations();
    ShowAlert("#validateOk");
}

// The quiet form of ValidateScript, for the save dialog: it refreshes the marks, and the list of
// errors if that is open, but it opens no list, moves no caret and shows no alert.
void ChapterEditorScreen::ShowNewestFindings(const ValidateResult& result) {
    if (!CodePanel()) {
        return;
    }
    // The notes of a phrase-size check, while they are listed, are another check's and stay.
    const std::optional<ValidatePanel::ShowType> listed =
        _leftPanel ? _leftPanel->ValidatePanel()->Shown() : std::nullopt;
    if (listed == ValidatePanel::ShowType::MESSAGES) {
        return;
    }
    // Nothing was found: an open list of errors is out of date, so it is closed and the marks go.
    if (!result.Failed()) {
        if (listed) {
            _leftPanel->ClosePanels();
        }
        CodePanel()->ClearAnnotations();
        return;
    }
    CodePanel()->ShowAnnotations(result.Annotations);
    if (listed) {
        _leftPanel->ShowValidatePanel(result, ValidatePanel::ShowType::ERRORS);
    }
}

void ChapterEditorScreen::OnPhraseSizeClick() {
    PhraseSizeCheck(_scriptManager->Text()).Forget();
}

// Works like ValidateScript, but on the result's Messages instead of its Annotations. Its list is
// opened as MESSAGES, by which ShowNewestFindings knows to leave it alone.
Task<> ChapterEditorScreen::PhraseSizeCheck(QString text) {
    const ValidateResult result = co_await _episodeCheckingService->CheckLongText(std::move(text));
    if (!CodePanel()) {
        co_return;
    }
    CodePanel()->ShowAnnotations(result.Messages);
    if (result.Notified()) {
        CodePanel()->GoToRow(result.Messages.front().Line);
        if (_leftPanel) {
            _leftPanel->ShowValidatePanel(result, ValidatePanel::ShowType::MESSAGES);
        }
        co_return;
    }
    if (_leftPanel) {
        _leftPanel->ClosePanels();
    }
    CodePanel()->ClearAnnotations();
    ShowAlert("#phrasesOk");
}

void ChapterEditorScreen::Play() {
    if (!_rightPanel) {
        return;
    }
    if (_rightPanel->Playing()) {
        // Has to come first: the caret row's panel uses the same right panel, which is free only
        // after the play has ended.
        _rightPanel->Stop();
        TakeKeysFromPlay();
        HideLineMarker();
        ShowCaretRowPanel();
        return;
    }
    _rightPanel->Play(_scriptManager->Text(), 0, Bind(this, &ChapterEditorScreen::ShowLineMarker), nullptr, false);
    // Follows Play because LendKeysToPlay looks at Playing(), and lends nothing to a play that did
    // not start.
    LendKeysToPlay();
}

// No toggle, unlike Play: during a running play it calls the right panel's Play again with the new
// line.
void ChapterEditorScreen::PlayLine(int line) {
    if (_rightPanel) {
        _rightPanel->Play(_scriptManager->Text(), line, Bind(this, &ChapterEditorScreen::ShowLineMarker), nullptr,
                          false);
        LendKeysToPlay();
    }
}

// A play begun by the pointer leaves the keys where they were: in the page, the author goes on typing.
void ChapterEditorScreen::LendKeysToPlay() {
    // The keys move if the play was begun by a key, or if the screen's controls had them anyway.
    // F5 in the page moves them; a click on the button while the page has them does not.
    if (!_playKeys || !CodePanel() || !_rightPanel->Playing() || !(_playByKey || !_keys->Held())) {
        return;
    }
    // Read before Hold changes it. Begin is told where the keys came from, so that they can go
    // back there.
    const bool fromPage = _keys->Held();
    _keys->Hold(false);
    CodePanel()->SetKeysOnScreen(true);
    _playKeys->Begin(fromPage);
}

// End tells whether the keys are to return to the page. Where the play took none from it, they
// stay where they are.
void ChapterEditorScreen::TakeKeysFromPlay() {
    if (_playKeys && _playKeys->End()) {
        MoveKeys(true);
    }
}

void ChapterEditorScreen::ShowLineMarker(int line) {
    if (CodePanel()) {
        CodePanel()->ShowLineMarker(line);
    }
}

void ChapterEditorScreen::HideLineMarker() {
    if (CodePanel()) {
        CodePanel()->HideLineMarker();
    }
}

// Marks all the stoppers in the page, but moves the caret and words the alert by the first. With
// an empty list it does nothing.
void ChapterEditorScreen::TellPlayStoppers(const std::vector<RowAnnotation>& stoppers) {
    if (stoppers.empty() || !CodePanel()) {
        return;
    }
    CodePanel()->ShowPlayStoppers(stoppers);
    const RowAnnotation& first = stoppers.front();
    const QString finding = FindingText(*_translator, first);
    if (first.Line < 0) {
        // A failure that the parser could not place on a line.
        ShowAlertText(_translator->Message("#playStoppedByScript", {{"finding", finding}}));
        return;
    }
    CodePanel()->GoToRow(first.Line);
    ShowAlertText(
        _translator->Message("#playStoppedAtLine", {{"line", QString::number(first.Line + 1)}, {"finding", finding}}));
}

// The play ended without the author pressing stop, so the toolbar's button has to be set back
// here, and the keys that were lent to the play returned.
void ChapterEditorScreen::OnParseScriptFailed() {
    if (_editorTopPanel) {
        _editorTopPanel->ShowStopState();
    }
    TakeKeysFromPlay();
    // The run is over: the right panel is free for the caret row's panel again.
    ShowCaretRowPanel();
}

void ChapterEditorScreen::ShowCaretRowPanel() {
    if (_isRightPanelEnabled) {
        OnUpdateRightPanel();
    }
}

// Runs the script from the start as a play does, but with the last argument true, without a line
// marker, and with a callback that receives the bundle names to be written.
void ChapterEditorScreen::GetBundles() {
    if (_rightPanel) {
        _rightPanel->Play(_scriptManager->Text(), 0, nullptr,
                          Bind(this, [this](NameSet bundles) { SaveBundlesStory(std::move(bundles)).Forget(); }), true);
    }
}

// Title Storm and index 3 give Storm_ep3.txt. If no letter is left of a title, the name begins
// with the underscore.
QString ChapterEditorScreen::BundlesFileName(const QString& bookTitle, int chapterIndex) {
    const QString name = StringExtenstions::OnlyAlphabetic(StringExtenstions::Transliterate(bookTitle.trimmed()));
    return QString("%1_ep%2.txt").arg(name).arg(chapterIndex);
}

Task<> ChapterEditorScreen::SaveBundlesStory(NameSet bundles) {
    const Ref<Book> book = co_await UnlessCanceled(_bookService->Get(_chapter->BookId), DestroyToken());
    // The two backgrounds are set on the book, not in the script, so the play cannot report them
    // and they are added here. Names already in the set are not doubled.
    if (!book->WardrobeBack.isEmpty()) {
        bundles.insert(book->WardrobeBack.toLower());
    }
    if (!book->EndEpisodeBack.isEmpty()) {
        // The episode's end background is listed with a prefix: Forest becomes eeforest.
        bundles.insert("ee" + book->EndEpisodeBack.toLower());
    }
    QStringList lines(bundles.begin(), bundles.end());
    // Sorted, so that the same names give the same file whatever order the set holds them in.
    lines.sort();
    // Each name ends with a line break, the last one too. An empty list gives an empty file, not
    // one blank line.
    const QByteArray text = lines.isEmpty() ? QByteArray() : (lines.join('\n') + '\n').toUtf8();
    QString folder;
    QString notMade;
    try {
        folder = ExportFiles::BookFolder(_chapter->BookId);
    } catch (const ExportFiles::FolderNotMade& failure) {
        notMade = failure.Path;
    }
    // An empty folder stands for the failure caught above; the alert then names the path that
    // could not be made.
    if (folder.isEmpty()) {
        LOG->Warn("the bundle list was not written: the folder " + notMade + " could not be made");
        _dialogManager.Require()->ShowModal<PathAlert>(_translator->Message("#saveBundlesListFailed"), notMade,
                                                       Action<>());
        co_return;
    }
    const QString path = ExportFiles::PathIn(folder, BundlesFileName(book->Title, _chapter->Index));
    // The write sits in a callback that may run later, after a question has been answered, so it
    // captures path, folder and text by value.
    WriteUnlessKept(*_dialogManager.Require(), *_translator, {path}, Bind(this, [this, path, folder, text] {
        try {
            Files::WriteAll(path, text);
        } catch (const IOException& failure) {
            LOG->Warn("the bundle list was not written", failure);
            _dialogManager.Require()->ShowModal<PathAlert>(_translator->Message("#saveBundlesListFailed"), path,
                                                           Action<>());
            return;
        }
        // Reached only after the write has returned without an exception, so success is never told
        // for a file that failed.
        _dialogManager.Require()->ShowModal<ExportedAlert>(_translator->Message("#saveBundlesListSuccess"),
                                                           QStringList{path}, folder, Action<>());
    }));
}

void ChapterEditorScreen::OnXliffClick() {
    ListenInput(false);
    try {
        // The dialog takes the tree even when the script has errors: it exports what parses. An empty script, or one
        // the parser makes no tree of, has nothing to export.
        const ParseResult parsed = _scriptParser->Parse(_scriptManager->Text());
        if (!parsed.Instruction) {
            ShowAlert("#scriptErrors");
            return;
        }
        _dialogManager.Require()->ShowModal<XliffDialog>(parsed.Instruction, _scriptManager->Text(),
                                                         Action<>(Bind(this, [this] { ListenInput(true); })),
                                                         _chapter->BookId, _chapter->Id);
    } catch (...) {
        // The page must not stay without its keys when the dialog cannot open.
        ListenInput(true);
        throw;
    }
}

void ChapterEditorScreen::OnImportClick() {
    ListenInput(false);
    OpenImport().Forget();
}

// Gathers all that the import dialog needs into one ImportChapter before opening it. The dialog's
// three callbacks hold the screen weakly, so that they neither keep it alive nor use it once it is
// gone.
Task<> ChapterEditorScreen::OpenImport() {
    try {
        // The dialog says where the text goes from the chapter as the page holds it now. The page or the server may
        // answer only once the author has left the chapter (a request resent after its time-out): the dialog is this
        // chapter's, so it opens over no other screen.
        co_await UnlessCanceled(CatchUpWithPage(false), DestroyToken());
        ImportChapter chapter;
        chapter.Languages = co_await UnlessCanceled(ChapterLanguages(), DestroyToken());
        chapter.Text = _scriptManager->Text();
        // A caret row below 0, or no page at all, counts as the first row.
        chapter.CaretRow = CodePanel() ? std::max(CodePanel()->CaretRow(), 0) : 0;
        chapter.Folders = ImportFolders();
        // Files of the chapter itself, or, for a translation, of its original; others are asked about by name.
        chapter.Chapters = {_chapter->Id};
        if (_translationInfo && _translationInfo->OriginalChapter()) {
            chapter.Chapters.push_back(_translationInfo->OriginalChapter()->Id);
        }
        const WeakRef<ChapterEditorScreen> weak(this);
        // Asks the page whether it would take the text; an empty result means no objection.
        // Replacing the whole text and inserting at a row have separate checks.
        chapter.Refusal = [weak](const QString& text, const ImportPlace& place) -> std::optional<QString> {
            const Ref<ChapterEditorScreen> screen = weak.Lock();
            if (!screen || !screen->CodePanel()) {
                return std::nullopt;
            }
            return place.How == ImportPlace::Way::InPlaceOfText ? screen->CodePanel()->ReplacementRefusalOf(text)
                                                                : screen->CodePanel()->RefusalOf(text);
        };
        chapter.Put = [weak](const QString& text, const ImportPlace& place) {
            if (const Ref<ChapterEditorScreen> screen = weak.Lock()) {
                screen->PutImported(text, place);
            }
        };
        chapter.Authors = [weak](std::optional<int> named) {
            const Ref<ChapterEditorScreen> screen = weak.Lock();
            // With the screen gone, the dialog still gets a finished task, holding an empty text.
            return screen ? screen->AuthorsChapter(named) : Task<QString>::FromResult(QString());
        };
        _dialogManager.Require()->ShowModal<ImportDialog>(std::move(chapter),
                                                          Action<>(Bind(this, [this] { ListenInput(true); })));
    } catch (...) {
        // The page must not stay without its keys when the dialog cannot open.
        ListenInput(true);
        throw;
    }
}

// The chapter's own book comes first, then the original's. The result can be empty if no folder
// could be made.
QStringList ChapterEditorScreen::ImportFolders() const {
    // A translation's files were exported from its original, into the original's book folder.
    std::vector<int> books{_chapter->BookId};
    if (_translationInfo && _translationInfo->OriginalChapter()) {
        books.push_back(_translationInfo->OriginalChapter()->BookId);
    }
    QStringList folders;
    for (const int book : books) {
        try {
            folders << ExportFiles::BookFolder(book);
        } catch (const ExportFiles::FolderNotMade& failure) {
            // Nothing was exported there: a name is looked for in the folders that are.
            LOG->Warn("the export folder " + failure.Path + " could not be made");
        }
    }
    return folders;
}

void ChapterEditorScreen::PutImported(const QString& text, const ImportPlace& place) {
    if (!CodePanel()) {
        return;
    }
    // The author's text that this import read its own files against is what the next import reads against, wherever
    // the chapter still holds what this one puts in, also once that is a restored draft or saved; never the
    // translation. Beside other text, the chapter is its own original.
    const std::optional<QString> original = std::exchange(_importOriginal, std::nullopt);
    // Only set when AuthorsChapter read this very chapter, so an import read against another
    // chapter keeps nothing. The exchange above emptied the member, so one reading serves one
    // import.
    if (original && place.How != ImportPlace::Way::AtRow) {
        _localStorage->KeepBeforeImports(_chapter->Id, *original, text);
    }
    if (place.How == ImportPlace::Way::InPlaceOfText) {
        CodePanel()->ReplaceText(text);
    } else {
        CodePanel()->InsertAtCurrentRow(text);
    }
}

// Target is the language of the chapter's book. Source is filled in only for a translation, from
// the original's book, and otherwise stays at its default.
Task<XliffExpected> ChapterEditorScreen::ChapterLanguages() {
    const auto code = [](int language) { return LanguageTypeExtensions::GetName(LanguageType(language)).toLower(); };
    XliffExpected languages;
    const Ref<Book> book = co_await _bookService->Get(_chapter->BookId);
    languages.Target = code(book->Language);
    if (_translationInfo && _translationInfo->OriginalChapter()) {
        const Ref<Book> original = co_await _bookService->Get(_translationInfo->OriginalChapter()->BookId);
        languages.Source = code(original->Language);
    }
    co_return languages;
}

Task<QString> ChapterEditorScreen::AuthorsChapter(std::optional<int> named) {
    // A translation's own text may be what an earlier import filled: the author's is the original chapter's.
    const Ref<Chapter> original = _translationInfo ? _translationInfo->OriginalChapter() : nullptr;
    // A chapter named by the file goes first, then the original of a translation, then this
    // chapter. In a translation of chapter 7, no name gives 7, and the name 12 gives 12.
    const int chapterId = named ? *named : original ? original->Id : _chapter->Id;
    if (chapterId == _chapter->Id) {
        // Earlier imports may have changed this chapter's text, so the author's version is worked
        // out from what the local storage kept and the current text. The result stays in
        // _importOriginal for PutImported.
        _importOriginal = ImportOriginal::Of(_localStorage->BeforeImports(chapterId),
                                             _localStorage->Imported(chapterId), _scriptManager->Text());
        co_return *_importOriginal;
    }
    // An earlier call of the same dialog may have set it for this chapter. Kept, it would be
    // stored as the original of an import that was read against another text.
    _importOriginal.reset();
    const Ref<ScriptSnapshot> snapshot = co_await _editorService->GetCurrentSnapshot(chapterId);
    // A chapter without a snapshot, or a snapshot without text, gives an empty text instead of a
    // failure.
    co_return snapshot ? snapshot->Text.value_or(QString()) : QString();
}

// Exports the selection, which the page gives later, hence the weak hold on the screen. An answer
// that is not a string is passed on as an empty text.
void ChapterEditorScreen::OnFdxClick() {
    if (!CodePanel()) {
        return;
    }
    CodePanel()
        ->GetSelectedCode()
        .Then([weak = WeakRef<ChapterEditorScreen>(this)](const JsonValue& code) {
            if (const Ref<ChapterEditorScreen> screen = weak.Lock()) {
                screen->_fdxExportService->CreateFdx(code.is_string() ? QString::fromStdString(code.get<std::string>())
                                                                      : QString(),
                                                     ExportFiles::BookFolder(screen->_chapter->BookId));
            }
        })
        .Done();
}

void ChapterEditorScreen::OnStatistic() {
    const ParseResult parsed = _scriptParser->Parse(_scriptManager->Text());
    ListenInput(false);
    // Statistics need a script without errors, stricter than the XLIFF export, which takes what
    // could be parsed. The input was switched off above for either window, and both return it when
    // they close.
    if (parsed.Failed()) {
        ShowAlert("#scriptErrors");
        return;
    }
    _dialogManager.Require()->ShowModal<StatisticDialog>(parsed.Instruction,
                                                         Action<>(Bind(this, [this] { ListenInput(true); })));
}

void ChapterEditorScreen::OnCharactersClick() {
    ListenInput(false);
    _dialogManager.Require()->ShowModal<CharactersDialog>(_chapter->BookId, Action<>(Bind(this, [this] {
                                                              ListenInput(true);
                                                              // The page offers the names as they are now.
                                                              if (CodePanel()) {
                                                                  CodePanel()->UpdateCharacters().Forget();
                                                              }
                                                          })));
}

// The flag keeps a second click from sending another request while the first is on its way.
// ShowVariables sets it again on success and on failure.
void ChapterEditorScreen::OnVariableClick() {
    if (!_canVariableClick || !_leftPanel) {
        return;
    }
    _canVariableClick = false;
    ShowVariables().Forget();
}

Task<> ChapterEditorScreen::ShowVariables() {
    std::vector<ChapterVariables> variables;
    try {
        variables = co_await _variableService->FindVariables(_chapter->BookId);
    } catch (...) {
        // A failed request leaves the button working.
        _canVariableClick = true;
        throw;
    }
    _canVariableClick = true;
    // The panel was checked before the request, but the screen may have been taken down during it.
    if (_leftPanel) {
        _leftPanel->ShowVariablesPanel(std::move(variables));
    }
}

// Guarded like OnVariableClick, with a flag of its own, so that one list can load while the other
// does.
void ChapterEditorScreen::OnTestValidates() {
    if (!_canTestVariablesClick || !_leftPanel) {
        return;
    }
    _canTestVariablesClick = false;
    ShowTestVariables().Forget();
}

// The alert comes only if the save ended without an exception. A failure skips it and goes on to
// the caller's TellFailures.
Task<> ChapterEditorScreen::TellTestValuesSaved(Task<> saving) {
    co_await saving;
    ShowAlert("#testVariablesSaved");
}

Task<> ChapterEditorScreen::ShowTestVariables() {
    try {
        co_await _leftPanel->ShowTestVariablesPanel();
    } catch (...) {
        // Without this, one failed request would leave the button dead until the screen is opened
        // again.
        _canTestVariablesClick = true;
        throw;
    }
    _canTestVariablesClick = true;
}

// The book is fetched anew, so that its screen opens with current data, and a failed request
// leaves the author on the chapter.
Task<> ChapterEditorScreen::LoadPrevScreen() {
    // Once the chapter is left (by a second press while the first waited), a late answer opens nothing: the author
    // may be on another screen by then.
    const Ref<Book> book = co_await UnlessCanceled(_bookService->Get(_chapter->BookId), DestroyToken());
    _router->OpenBook(book);
}

} // namespace Taleon::Editor
