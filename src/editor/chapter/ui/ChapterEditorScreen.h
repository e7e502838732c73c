#pragma once

#include "core/bootstrap/BootstrapContext.h"
#include "editor/library/model/Chapter.h"
#include "editor/script/model/ChapterEditorSettings.h"
#include "editor/script/model/IPanelHost.h"
#include "editor/script/model/ScriptLimits.h"
#include "editor/script/model/ScriptRecords.h"
#include "editor/script/service/BackgroundRows.h"
#include "editor/script/service/PanelRows.h"
#include "platform/async/FrameClock.h"
#include "ui/Controller.h"

namespace Taleon {
class IL10nService;
class ScriptParser;
struct PointerEvent;
} // namespace Taleon

namespace Taleon::Editor {

class IEditorRouter;
class BookService;
class ChapterEditorService;
class CharacterPreviews;
class ContentPreviewService;
class EditorCenterPanel;
class EditorCodePanel;
class EditorLeftPanel;
struct DamagedDraft;
class EditorRightPanel;
class FdxExportService;
class EditorScriptManager;
class EditorTopPanel;
class EditorTranslationInfo;
class EpisodeCheckingService;
class PlayTestKeys;
class ScreenKeys;
class ScriptLocalStorage;
class ScriptValidateService;
class TopPanel;
class UserService;
struct ValidateResult;
class VariableService;
struct RowAnnotation;
struct ImportPlace;
struct XliffExpected;

/// The screen on which the script of one chapter is edited: the top bar, the code page in the middle and the
/// instruction panels on the right. It owns the flows between them: the title, the caret's row and its panel, and
/// leaving with or without the changes.
class ChapterEditorScreen final : public Component, public IPanelHost {
public:
    using Settings = ChapterEditorSettings;

    /// A line for which a chapter is not opened.
    using LineTooLong = ScriptLimits::LineTooLong;
    /// The first line of the script that keeps it from opening; none for a script that opens. Its time grows with the
    /// script's length.
    static std::optional<LineTooLong> FindLineTooLong(const QString& script);

    static void Describe(Describer<ChapterEditorScreen>& d);
    /// `translationInfo` is given for a chapter that is a translation, else null.
    void Init(Ref<Chapter> chapter, Settings settings, Ref<EditorTranslationInfo> translationInfo);

    const Ref<EditorCodePanel>& CodePanel() const;
    const Ref<EditorScriptManager>& ScriptManager() const { return _scriptManager; }
    const Ref<EditorRightPanel>& RightPanel() const { return _rightPanel; }
    const Ref<EditorLeftPanel>& LeftPanel() const { return _leftPanel; }
    const Ref<TopPanel>& Top() const { return _topPanel; }
    const Ref<EditorTopPanel>& Toolbar() const { return _editorTopPanel; }
    int BookId() const override { return _chapter->BookId; }
    bool Readonly() const override;
    void ListenPageInput(bool listen) override;
    int ChapterId() const { return _chapter->Id; }
    /// The script line, counted from 1, of the caret's row.
    int CurrentLine() const { return _currentLine; }
    bool IsRightPanelEnabled() const { return _isRightPanelEnabled; }
    const Ref<EditorTranslationInfo>& TranslationInfo() const { return _translationInfo; }
    void SetTranslationInfo(Ref<EditorTranslationInfo> info) { _translationInfo = std::move(info); }

    /// Inserts a line at the caret's row.
    void InsertCommand(const QString& text);
    void UpdateTopTitle();
    QString ChapterTitle() const;
    /// Shows or hides the right panel; the code page takes the room it leaves.
    void OnEnableRightPanel(bool isEnabled);
    /// Saves the script; true when the server reported that a newer snapshot was saved meanwhile.
    Task<bool> Save(ScriptSaveInfo info, bool showAlert);
    void Publish(const QString& description, int engineVersion);

    /// Starts the play-test from the start, or stops the running one.
    void Play();
    /// Starts the play-test from script line `line`, ending any running one.
    void PlayLine(int line);
    void ShowLineMarker(int line);
    void HideLineMarker();
    /// Tells the author which line keeps the play-test from starting and takes the caret there; the gutter marks every
    /// stopper beside the last check's findings.
    void TellPlayStoppers(const std::vector<RowAnnotation>& stoppers);
    /// Writes the names of the bundles that the chapter needs to a file in the book's export folder.
    void GetBundles();
    /// The bundle list's file name: the book's title in Latin letters and digits, and the chapter's index.
    static QString BundlesFileName(const QString& bookTitle, int chapterIndex);
    /// Every half-hour of the screen, what nothing uses any more is let go.
    static constexpr int CHECK_UNLOAD_ASSETS_INTERVAL = 900;
    /// An author who has neither typed nor moved the caret for this long has paused.
    static constexpr float AUTHOR_PAUSE_SECONDS = 0.5;

private:
    void Start() override;
    /// The panels keep the screen: the screen lets go of them.
    void OnDestroy() override;
    Task<> StartAsync();
    /// A draft of an earlier run that the opening restored is said once, with the time it was written; a damaged one,
    /// restored or not, with what was wrong and where its file is kept.
    void TellRestoredDraft();
    QString DamagedDraftMessage(const DamagedDraft& damaged) const;
    /// Says why the chapter does not open, and leads back to its book.
    void RefuseToOpen(const LineTooLong& line);
    /// Reads where the chapter's backgrounds and panel kinds are, and begins with those near the caret.
    Task<> ReadBackgroundRows(QString text);
    /// Has the right panel make the panels of the kinds near `position` that it has not made yet.
    void MakePanelsAhead(int position);
    /// Has the looks of the answer and command rows near `position` decoded.
    void PrepareLooksAhead(int position);
    Task<> CreateTopPanel();
    Task<> LoadPanels();
    Task<> CreateLeftPanel();
    Task<> CreateCenterPanel();
    Task<> CreateRightPanel();
    Task<> CreateEditorTopPanel();
    void SubscribeToolbar();
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    /// The keys go to the code page, or to the screen's controls with the ring on the toolbar's first button.
    void MoveKeys(bool toPage);
    void OnPointer(const PointerEvent& event);
    /// Escape in the page, or Escape or Alt+Left on the screen's controls: back to the book, asking where there are
    /// changes. An Escape that folded a list of the toolbar goes no further.
    void OnPageEscape();
    void OnBackKey();
    void OnSave();
    /// Checks the script and asks how to save it; `callback` gets the answer.
    Task<> ShowSaveDialog(Action<ScriptSaveInfo> callback, bool canPublish);
    Task<> SaveScript(ScriptSaveInfo info);
    Task<> SaveAndLoadPrevScreen(ScriptSaveInfo info);
    /// Runs the task on, and tells the author when a request of it fails; any other failure goes on unobserved.
    void TellFailures(Task<> task);
    Task<> WatchFailures(Task<> task);
    /// The alert of a failed request has the keyboard while it is open, whoever opened it.
    void LendKeysToAlert(bool shown);
    void OnScriptValidate();
    Task<> ValidateScript();
    /// The marks on the rows and the open list of findings show what the newest check of the script found, whichever
    /// check it was: one that found nothing clears them.
    void ShowNewestFindings(const ValidateResult& result);
    /// Until the script manager has every change that the page made; see `EditorCodePanel::CatchUp`.
    Task<> CatchUpWithPage(bool wholeText);
    void OnPhraseSizeClick();
    Task<> PhraseSizeCheck(QString text);
    void OnStatistic();
    void OnCharactersClick();
    void OnVariableClick();
    Task<> ShowVariables();
    void OnTestValidates();
    Task<> ShowTestVariables();
    /// Tells the author once the server has the test values; a failed save is told as any failed request.
    Task<> TellTestValuesSaved(Task<> saving);
    /// Takes the keyboard from the code page while a dialog is open, or gives it back.
    void ListenInput(bool listen);
    void ShowAlert(const QString& key);
    /// An alert with this text; the page has no keyboard until it is closed.
    void ShowAlertText(const QString& text);
    void OnTextChange(const QString& text);
    void FollowPageText();
    void OnRowPositionChange(int position, const QString& row);
    /// What each key and caret move leaves of the templates' script values is freed once the author pauses, rather than
    /// by the script engine at whichever key fills its heap.
    void CollectGarbageAtPause();
    void ShowRowPanel(int position, const QString& row);
    void OnUpdateRightPanel();
    /// A play begun by a key, or from the ring, has the screen's keys with the ring on its stage.
    void LendKeysToPlay();
    /// The play ended: the keys that it took from the code page go back there.
    void TakeKeysFromPlay();
    void OnPlay() { Play(); }
    void OnPlayLine() { PlayLine(_currentLine); }
    void OnParseScriptFailed();
    /// Fills the right panel with the panel of the caret's row, as a move to the row would.
    void ShowCaretRowPanel();
    Task<> SaveBundlesStory(NameSet bundles);
    void OnXliffClick();
    void OnImportClick();
    Task<> OpenImport();
    /// Where a name typed into the import is looked for: the chapter's book's export folder, and its original's.
    QStringList ImportFolders() const;
    /// Puts an imported text in as the import dialog said: in place of the chapter's text, or at the caret's row.
    void PutImported(const QString& text, const ImportPlace& place);
    /// The chapter's language as the target of an import, and its original's as the source when it is a translation.
    Task<XliffExpected> ChapterLanguages();
    /// The author's chapter that an import's files were made from, as it stands: the one that the skeleton names, else
    /// the original chapter where this one is a translation, else this chapter. The open chapter is its text in the
    /// editor, read against what an earlier import of its own files put in (`ImportOriginal`); another is its current
    /// text on the server.
    Task<QString> AuthorsChapter(std::optional<int> named);
    void OnFdxClick();
    void OnBackClick();
    /// Back to the book, asking first when the text has changes.
    Task<> Leave();
    void OnConfirmBackClick();
    void OnDiscardBackClick();
    Task<> LoadPrevScreen();

    Ref<IEditorRouter> _router;
    Ref<BookService> _bookService;
    Ref<UIService> _uiService;
    Ref<IL10nService> _translator;
    IoCProvider<DialogManager> _dialogManager;
    Ref<ScreenStructureManager> _screenStructureManager;
    Ref<EditorScriptManager> _scriptManager;
    Ref<UserService> _userService;
    Ref<ScriptValidateService> _validateService;
    Ref<ChapterEditorService> _editorService;
    Ref<EpisodeCheckingService> _episodeCheckingService;
    Ref<EditorTranslationInfo> _translationInfo;
    /// Keeps the chapter's text as it stood before the first import put a translation into it.
    Ref<ScriptLocalStorage> _localStorage;
    /// The open chapter's own text that the import under way reads its files against; none for another chapter's.
    std::optional<QString> _importOriginal;
    Ref<ScriptParser> _scriptParser;
    Ref<VariableService> _variableService;
    Ref<FdxExportService> _fdxExportService;
    Ref<ContentPreviewService> _previewService;
    Ref<CharacterPreviews> _characterPreviews;
    Ref<SceneObject> _container;
    Ref<ScreenKeys> _keys;
    Ref<PlayTestKeys> _playKeys;
    /// The play's button is being pressed by its key.
    bool _playByKey = false;
    Ref<TopPanel> _topPanel;
    Ref<EditorTopPanel> _editorTopPanel;
    Ref<EditorLeftPanel> _leftPanel;
    Ref<EditorCenterPanel> _centerPanel;
    Ref<EditorRightPanel> _rightPanel;
    Ref<Chapter> _chapter;
    BackgroundRows _backgroundRows;
    PanelRows _panelRows;
    /// The row whose near kinds were asked for last.
    std::optional<int> _panelsAheadRow;
    std::optional<int> _looksAheadRow;
    float _scaleFactor = 1;
    int _currentLine = 0;
    /// The caret's row reports so far: a panel waiting for the page's frame is filled only for the latest.
    int _rowReports = 0;
    std::optional<Timer> _pause;
    /// What the top panel's title says now.
    struct TitleState {
        int Version = 0;
        bool Modified = false;
        bool Readonly = false;
        bool operator==(const TitleState&) const = default;
    };
    std::optional<TitleState> _topTitle;
    bool _isRightPanelEnabled = true;
    bool _followingPage = false;
    /// Whether the code page has the keyboard, as the screen last gave or took it.
    bool _listening = true;
    /// Keep a second click of the variables and test-variables buttons from loading again while one loads.
    bool _canVariableClick = true;
    bool _listeningBeforeAlert = true;
    bool _canTestVariablesClick = true;
    bool _escapeFolded = false;
    bool _leaving = false;
};

} // namespace Taleon::Editor
