#pragma once

#include "core/services/PageText.h"
#include "editor/library/model/Chapter.h"
#include "editor/script/model/ScriptLimits.h"
#include "platform/async/Promise.h"
#include "platform/base/Event.h"
#include "platform/json/Json.h"
#include "ui/Controller.h"

namespace Taleon {
class BrowserService;
class BrowserWrapper;
class DialogManager;
class IL10nService;
} // namespace Taleon

namespace Taleon::Editor {

class ChapterEditorScreen;
class EditorCharacterService;
struct RowAnnotation;

/// The system's side of the code page, the web page in which the script is edited: it loads the page with the text,
/// calls the page's functions and raises the page's three callbacks once "init" has answered. Edits do nothing in a
/// read-only chapter. A failure of the loading stops it with the error, and the page's callbacks stay unheard.
/// The panel keeps a copy of the page's text by the change records that the page sends (`PageText`); the whole text
/// crosses again only where the copy missed a batch, and for a save. Should the page's process end, the page that
/// loads again is given the copy, the read-only state, scale, font and text size, and the caret goes back to its row.
/// While any dialog of the screen is open, loading or closing, the page has no keyboard, whoever opened the dialog: a
/// key that answers or closes the dialog never lands in the text.
class EditorCodePanel final : public Component {
public:
    static constexpr auto PATH = "CodePanel";
    static constexpr auto URL = "localGame://index.html";
    static constexpr auto EDITOR_INDEX_FONT_KEY = "EditorIndexFont";
    static constexpr auto DASH = "—";
    static constexpr auto OPEN_QUOTES = "«";
    static constexpr auto CLOSE_QUOTES = "»";
    static constexpr int MAX_INDEXES_FONT = 7;
    /// The stored size of the page's text, as a share of its font's own, and the shares that the page takes.
    static constexpr auto TEXT_SCALE_KEY = "EditorTextScale";
    static constexpr float MIN_TEXT_SCALE = 0.5f;
    static constexpr float MAX_TEXT_SCALE = 2.0f;
    /// A longer text goes to the page in pieces of this many characters, a call each.
    static constexpr qsizetype PIECE_CHARACTERS = 256 * 1024;

    static void Describe(Describer<EditorCodePanel>& d);

    /// The text changed: the panel's copy, as the page now holds it.
    Event<QString> onTextChange;
    /// A row's text, as the page reports it: the page of this editor sends its change records alone, and nothing
    /// listens to it.
    Event<QString> onRowChange;
    /// The caret moved to another row: its index counted from 0, and its text.
    Event<int, QString> onRowPositionChange;
    Event<bool> OnFillBorder;
    /// The page started again after its process ended; its text is the one the program held.
    Event<> onRestarted;
    /// Never raised: the toolbar listens to it.
    Event<> OnInitialize;
    /// Escape in the text, where the page had nothing of its own to close with it (a bar, a list of names, several
    /// selections).
    Event<> onEscape;

    Task<> Init(Ref<Chapter> chapter, QString text, bool readOnly, float scaleFactor);

    void InsertAtCurrentPlace(const QString& text);
    /// A long text (an import) goes in pieces, each sent once the page has taken the one before it, so that no call
    /// holds the program long; the page puts it in whole, one step to undo. A text with a line that no chapter holds
    /// (`ScriptLimits::FindLineTooLong`: longer than the editor takes, or of more tokens than the game reads) is
    /// refused with an alert, as the page refuses a line too long.
    void InsertAtCurrentRow(const QString& text);
    /// Why `text` would not be put in at the caret's row, in the author's language (a line that no chapter holds);
    /// nothing when it would.
    std::optional<QString> RefusalOf(const QString& text) const;
    /// Puts `text` in place of the whole of the page's, as `InsertAtCurrentRow` puts it in: in pieces, one step to
    /// undo, refused with an alert where a line is one that no chapter holds. The caret stays on its row.
    void ReplaceText(const QString& text);
    /// Why `text` would not take the place of the page's, as `RefusalOf` tells it; nothing when it would.
    std::optional<QString> ReplacementRefusalOf(const QString& text) const;
    /// Rewrites the caret's row with `line`, keeping the row's indentation.
    void ReplaceCurrentRow(const QString& line);
    /// Rewrites row `row` with `line`, keeping its indentation, only while the caret is still on that row: a write that
    /// comes after the caret moved is dropped with a warning, so it never lands on another row.
    void ReplaceRow(int row, const QString& line);
    Promise<JsonValue> GetCurrentRow();
    /// Until every change that the page made so far is in the copy; with `wholeText`, the copy is also checked against
    /// the page's whole text (by its length and sum, and read whole where they differ), which wins where they differ.
    /// A page that cannot answer leaves the copy as it is.
    Task<> CatchUp(bool wholeText);
    /// The page's text as the panel's copy holds it.
    const QString& Text() const { return _copy.Text(); }
    Promise<JsonValue> GetSelectedCode();
    void GoToRow(int row);
    /// Marks the line that the play-test stands on. A step tells its line once for each line it passes, which a
    /// counter makes a million times, so the page is asked only when the line changes.
    void ShowLineMarker(int line);
    void HideLineMarker();
    /// Marks the rows of a check's findings, in place of the check's before.
    void ShowAnnotations(const std::vector<RowAnnotation>& annotations);
    /// Marks what keeps a play-test from starting beside the last check's findings, in place of what kept the play-test
    /// before; none takes those away and leaves the check's findings marked.
    void ShowPlayStoppers(const std::vector<RowAnnotation>& stoppers);
    /// Takes every mark away.
    void ClearAnnotations();
    Task<> UpdateCharacters();
    void ShowSearchbox();
    void TriggerSpellcheck();
    void ChangeFont();
    /// The share of its font's own size at which the page's text is drawn: 1 until one was kept, and bounded.
    static float StoredTextScale();
    float TextScale() const { return _textScale; }
    /// Draws the text at `scale` of its font's size, within the bounds, and keeps it for the next opening.
    void SetTextScale(float scale);
    /// Gives the keyboard to the page (once no dialog is open) or takes it away.
    void ListenInput(bool listen);
    /// Whether the page is to have the keyboard, as last set.
    bool Listening() const { return _listening; }
    /// While the screen's controls have the keys (the ring walks the toolbar), the page has none; a dialog that
    /// closes meanwhile gives them back to the controls.
    void SetKeysOnScreen(bool onScreen);
    bool KeysOnScreen() const { return _keysOnScreen; }
    /// Whether the page has the keyboard now.
    bool HasKeyboard() const { return _keyboardGiven; }
    void FillBorder(bool isFill);

    bool Initializing() const { return _initializing; }
    /// The caret's row as the page last reported it; -1 before the first report.
    int CaretRow() const { return _caretRow; }
    /// The leading white space of a row.
    static QString Indentation(const QString& row);
    /// The annotations as the page's "showAnnotations" takes them.
    static JsonValue AnnotationsJson(const std::vector<RowAnnotation>& annotations);

private:
    Task<QStringList> CharacterNames();
    Task<> InitBrowser(QString text, QStringList names, float scaleFactor, int fontIndex);
    /// What "init" gives the page: the copy's text and line end, and the settings.
    std::vector<JsonValue> InitArguments() const;
    /// Tells the author, in an alert, the first line whose end the page writes as the chapter's others end.
    void TellLineEndsRewritten(const PageText::LineEnds& ends);
    /// The page's search words in the program's language, for its "setPhrases".
    JsonValue Phrases() const;
    /// The findings as the page takes them, each in the author's words.
    JsonValue FindingsJson(const std::vector<RowAnnotation>& annotations) const;
    void Call(const QString& function, std::vector<JsonValue> args = {});
    /// Sends a text that the page puts in by `function` (with the text and, for a long one, the id of its pieces).
    void SendText(const QString& text, const QString& function);
    Task<> SendLongText(QString text, QString function);
    Action<JsonValue> Listener(void (EditorCodePanel::*handler)(const JsonValue&));
    void HandleTextEdit(const JsonValue& args);
    /// Starts the copy again from the page's whole text; records that come meanwhile are in it.
    Task<> ReadWholeText();
    /// Takes the page's text and its batch count as the copy: true when the copy was not that text already.
    bool AdoptPageText(const JsonValue& answer);
    /// Whether the page's answer of "getGeneration", or of "getTextSum" `withSum`, is what the copy holds.
    bool CopyIsAsTold(const JsonValue& told, bool withSum) const;
    void HandleRowChange(const JsonValue& args);
    void HandleRowPositionChange(const JsonValue& args);
    /// The page refused an edit that would have made a line longer than the editor takes: [row, length, limit].
    void HandleEditRefused(const JsonValue& args);
    void HandleEscape(const JsonValue& args);
    /// The blanks that open the caret's row: the page puts them before a text that it puts in there.
    qsizetype CaretRowIndent() const;
    /// That line `line` (from 1) would have been `length` characters long, in the author's language.
    QString LineTooLongText(const ScriptLimits::LineTooLong& line) const;
    /// A line of a text put in at the caret's row, counted in the chapter.
    ScriptLimits::LineTooLong LineAtCaret(ScriptLimits::LineTooLong line) const;
    /// Tells it in an alert.
    void TellLineTooLong(const ScriptLimits::LineTooLong& line);
    void Restart();
    /// While the page is loaded, it covers the plate under it but for its edge.
    void MarkPageShown(bool shown);
    void LateUpdate() override;
    /// Hands the keyboard to the page or takes it, as `_listening` and the open dialogs say.
    void ApplyKeyboard(bool force);
    bool DialogOpen() const;

    Ref<SceneObject> _browserContainer;
    Ref<EditorCharacterService> _characterService;
    Ref<BrowserService> _browserService;
    Ref<IL10nService> _texts;
    IoCProvider<DialogManager> _dialogs;
    Ref<BrowserWrapper> _browser;
    bool _listening = true;
    bool _keysOnScreen = false;
    /// A web view that is made has no keyboard yet: the window's focus stays where it was, as with any new item.
    bool _keyboardGiven = false;
    Ref<Chapter> _chapter;
    bool _readonly = false;
    bool _initializing = true;
    int _fontIndex = 0;
    float _textScale = 1;
    int _caretRow = -1;
    /// The line that the page marks for the play-test, or -1.
    int _markedLine = -1;
    /// The last long text sent in pieces.
    int _longTexts = 0;
    PageText _copy;
    bool _readingWholeText = false;
    JsonValue _names;
    /// The last check's findings as the page marks them.
    JsonValue _checked = JsonValue::array();
    bool _stoppersShown = false;
    float _scaleFactor = 1;
    bool _refusalShown = false;
};

/// The middle of the chapter editor, around the code page: narrowed beside the right panel, widened without it.
class EditorCenterPanel final : public Component {
public:
    static constexpr auto EDITOR_MAIN = "UI/ChapterEditor/pfMainPanel";
    /// The right edge with the right panel beside it and without, in pixels of a screen 1600 pixels across.
    static constexpr float EDITOR_MAIN_BORDER_FILL = -415.0f;
    static constexpr float EDITOR_MAIN_BORDER_MIN = -10.0f;
    /// Units of the canvas to such a pixel: the editor's canvas has 0.4 pixels to a unit.
    static constexpr float UNITS = 2.5f;

    static void Describe(Describer<EditorCenterPanel>& d);
    void Init(Ref<ChapterEditorScreen> screen, Ref<Chapter> chapter, float scaleFactor);

    const Ref<EditorCodePanel>& CodePanel() const { return _codePanel; }

private:
    void OnFillBorder(bool isFill);
    void OnDestroy() override;

    Ref<EditorCodePanel> _codePanel;
};

} // namespace Taleon::Editor
