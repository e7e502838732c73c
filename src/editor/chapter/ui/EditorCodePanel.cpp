/*
 * Hosts the script's text page in an embedded browser and keeps `_copy`, the program's own copy of
 * the page's text, in step with it. What the page reports comes in through the functions
 * registered in InitBrowser, updates `_copy` or `_caretRow`, and goes on to the panel's
 * subscribers. Orders to the page go out through Call, and long texts in pieces through SendText.
 * While `_initializing` is set, the page's edits, caret moves and refusals are dropped, so the
 * page must have answered "init" before they count. Batches that do not follow on lead to the
 * whole text being read again.
 */
#include "editor/chapter/ui/EditorCodePanel.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/services/BrowserService.h"
#include "core/util/StringExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/script/model/ScriptLimits.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/service/validate/FindingText.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "engine/characters/model/Character.h"
#include "platform/async/FrameClock.h"
#include "platform/json/JsonText.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "ui/dialogs/DialogManager.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <utility>

namespace Taleon::Editor {

namespace {

const auto LOG = LoggerFactory::GetLogger("EditorCodePanel");

// The same number goes to the page with "init" and into the message about a refused line, so the
// author is told the limit that the page was given.
constexpr int64_t LINE_LIMIT = ScriptLimits::MAX_LINE_LENGTH;

// A missing argument, one that is not a string, or `args` that are no array give a null QString,
// so a handler can pass the result on without checks of its own.
QString TextArgument(const JsonValue& args, size_t index) {
    return args.is_array() && args.size() > index && args[index].is_string() ? JsonRules::TextOf(args[index])
                                                                             : QString();
}

// The text crosses as UTF-8, in which half of a surrogate pair cannot be written; SendLongText
// therefore never cuts between the two halves.
JsonValue JsonText(const QString& text) {
    return JsonValue(text.toStdString());
}

/// The words of the page's search and go-to-line bars, by the page's own English wording.
constexpr std::pair<const char*, const char*> PAGE_PHRASES[] = {
    {"Search:", "#pageSearch"},
    {"(Use /re/ syntax for regexp search)", "#pageSearchHint"},
    {"Replace:", "#pageReplace"},
    {"Replace all:", "#pageReplaceAll"},
    {"With:", "#pageReplaceWith"},
    {"Replace?", "#pageReplaceQuestion"},
    {"Yes", "#pageYes"},
    {"No", "#pageNo"},
    {"All", "#pageAll"},
    {"Stop", "#pageStop"},
    {"Jump to line:", "#pageJumpToLine"},
    {"(Use line:column or scroll% syntax)", "#pageJumpHint"},
};

} // namespace

void EditorCodePanel::Describe(Describer<EditorCodePanel>& d) {
    d.Inject(&EditorCodePanel::_characterService, &EditorCodePanel::_browserService, &EditorCodePanel::_texts,
             &EditorCodePanel::_dialogs);
    d.Bind("BrowserContainer", &EditorCodePanel::_browserContainer);
}

// The browser exists only after the character names have arrived, so until then Call drops what it
// is given and ApplyKeyboard does nothing. With no stored font index the field keeps the value it
// had.
Task<> EditorCodePanel::Init(Ref<Chapter> chapter, QString text, bool readOnly, float scaleFactor) {
    _chapter = std::move(chapter);
    _readonly = readOnly;
    if (StoredSettings::HasKey(EDITOR_INDEX_FONT_KEY)) {
        _fontIndex = StoredSettings::GetInt(EDITOR_INDEX_FONT_KEY);
    }
    _textScale = StoredTextScale();
    const QStringList names = co_await CharacterNames();
    co_await InitBrowser(std::move(text), names, scaleFactor, _fontIndex);
    // Lowered only after the page has answered "init": what it reported before that belongs to no
    // text that the program counts from.
    _initializing = false;
    MarkPageShown(true);
    // The text is there to be typed into: the keys go to it without a click, unless a dialog has them.
    ApplyKeyboard(true);
}

// The plate under the page is then drawn along its edge alone.
void EditorCodePanel::MarkPageShown(bool shown) {
    Owner()->View().Write("pageShown", shown);
}

Task<QStringList> EditorCodePanel::CharacterNames() {
    QStringList names;
    for (const Ref<Character>& character : co_await _characterService->GetByBook(_chapter->BookId)) {
        names << character->Name;
    }
    co_return names;
}

// The order matters: the listeners are registered before the page gets its text, and `_copy`,
// `_names` and `_scaleFactor` are filled before InitArguments reads them.
Task<> EditorCodePanel::InitBrowser(QString text, QStringList names, float scaleFactor, int fontIndex) {
    _fontIndex = fontIndex;
    _browser = _browserService->CreateForUI(URL);
    _browser->RegisterFunction("onTextEdit", Listener(&EditorCodePanel::HandleTextEdit));
    _browser->RegisterFunction("onRowChange", Listener(&EditorCodePanel::HandleRowChange));
    _browser->RegisterFunction("onRowPositionChange", Listener(&EditorCodePanel::HandleRowPositionChange));
    _browser->RegisterFunction("onEditRefused", Listener(&EditorCodePanel::HandleEditRefused));
    _browser->RegisterFunction("onEscape", Listener(&EditorCodePanel::HandleEscape));
    // The browser holds the panel weakly here, so a restart that comes after the panel has gone
    // does nothing.
    _browser->OnRestart([weak = WeakRef<EditorCodePanel>(this)] {
        if (const Ref<EditorCodePanel> panel = weak.Lock()) {
            panel->Restart();
        }
    });
    _browser->Owner()->SetParent(_browserContainer);
    _browser->Owner()->Stretch();
    _names = JsonValue::array();
    for (const QString& name : names) {
        _names.push_back(JsonText(name));
    }
    // Read before the text is moved into the copy two lines on; after the move `text` can no
    // longer be relied on.
    const PageText::LineEnds ends = PageText::LineEndsOf(text);
    _copy.SetLineSeparator(ends.Separator);
    // Batches are counted from 0 for a freshly given text, here as in Restart.
    _copy.Reset(std::move(text), 0);
    _scaleFactor = scaleFactor;
    Call("setPhrases", {Phrases()});
    co_await _browser->CallFunction("init", InitArguments());
    // Lines count from 1, so 0 means that no line end had to change and the author is told
    // nothing.
    if (ends.FirstRewrittenLine > 0) {
        TellLineEndsRewritten(ends);
    }
}

// The page's "init" takes these by position, so the order here is part of the agreement with it.
// Restart uses the same list, and the text, font and text scale in it are those of that moment,
// not those of the first start.
std::vector<JsonValue> EditorCodePanel::InitArguments() const {
    return {JsonText(_copy.Text()),          _names,    _readonly, _scaleFactor, _fontIndex, LINE_LIMIT,
            JsonText(_copy.LineSeparator()), _textScale};
}

// An editor of one line end cannot show a chapter of several as it is: the author hears which line changes, and how.
void EditorCodePanel::TellLineEndsRewritten(const PageText::LineEnds& ends) {
    // Whatever is neither "\r\n" nor "\r" is named as a line feed.
    const auto name = [this](const QString& end) {
        return _texts->Message(end == u"\r\n" ? "#lineEndCrlf" : end == u"\r" ? "#lineEndCr" : "#lineEndLf");
    };
    LOG->Info(QString("line %1's end is written as the chapter's other lines end").arg(ends.FirstRewrittenLine));
    const Ref<DialogManager> dialogs = _dialogs.Get();
    if (!dialogs) {
        return;
    }
    dialogs->ShowModal<Alert>(
        _texts->Message("#codePageLineEndsRewritten", {{"line", QString::number(ends.FirstRewrittenLine)},
                                                       {"end", name(ends.RewrittenEnd)},
                                                       {"written", name(ends.Separator)}}),
        Action<>());
}

// The result is an object keyed by the page's own English wording: "Yes" leads to the translation
// of "#pageYes". A key that differs from the page's wording by one character would match nothing
// there.
JsonValue EditorCodePanel::Phrases() const {
    JsonValue phrases = JsonValue::object();
    for (const auto& [page, key] : PAGE_PHRASES) {
        phrases[page] = JsonText(_texts->Message(key));
    }
    return phrases;
}

// The new page knows nothing of the old one's state, so text, phrases, caret and keyboard are
// given again from what the program holds. `onRestarted` fires without waiting for the page's
// answer to "init", so a subscriber may still find `_initializing` set.
void EditorCodePanel::Restart() {
    LOG->Warn("the code page started again: it is given the text the program holds");
    // Remembered for the moment when the page has answered; a negative row means that there is no
    // caret row to go back to.
    const int row = _caretRow;
    // Nothing that the old page sent counts once the new one is given the copy.
    _initializing = true;
    // Without this, ShowLineMarker for the line that was marked before would take the new page to
    // show it already and send nothing.
    _markedLine = -1;
    MarkPageShown(false);
    // The text stays and only the batch count goes back to 0, where the new page's count begins.
    _copy.Reset(_copy.Text(), 0);
    Call("setPhrases", {Phrases()});
    _browser->CallFunction("init", InitArguments())
        .Then([weak = WeakRef<EditorCodePanel>(this), row](const JsonValue&) {
            const Ref<EditorCodePanel> self = weak.Lock();
            if (!self) {
                return;
            }
            self->_initializing = false;
            self->MarkPageShown(true);
            if (row >= 0) {
                self->GoToRow(row);
            }
            self->ApplyKeyboard(true);
        })
        .Done();
    onRestarted.Invoke();
}

// Wraps a handler for the browser, which may call it at any time: the panel is held weakly and a
// call that comes after its end is ignored.
Action<JsonValue> EditorCodePanel::Listener(void (EditorCodePanel::*handler)(const JsonValue&)) {
    return [weak = WeakRef<EditorCodePanel>(this), handler](const JsonValue& args) {
        if (const Ref<EditorCodePanel> panel = weak.Lock()) {
            (panel.Get()->*handler)(args);
        }
    };
}

// For orders whose answer does not matter. Before the browser is made they are dropped, not kept
// for later; what the page must know from the start belongs in InitArguments.
void EditorCodePanel::Call(const QString& function, std::vector<JsonValue> args) {
    if (_browser) {
        _browser->CallFunction(function, args).Done();
    }
}

void EditorCodePanel::InsertAtCurrentPlace(const QString& text) {
    if (!_readonly) {
        Call("insertAtCurrentPlace", {JsonText(text)});
    }
}

// Counts the white space before the caret row's first other character, so that an inserted line is
// measured together with its indentation. A tab counts as one: a row of a tab, two spaces and
// "say" gives 3. The row is read from the program's copy; with no caret, or a row past the copy's
// end, the answer is 0.
qsizetype EditorCodePanel::CaretRowIndent() const {
    const std::vector<PageText::Line> lines = PageText::LinesOf(_copy.Text());
    if (_caretRow < 0 || size_t(_caretRow) >= lines.size()) {
        return 0;
    }
    const QStringView row = lines[size_t(_caretRow)].Text;
    qsizetype indent = 0;
    while (indent < row.size() && row[indent].isSpace()) {
        ++indent;
    }
    return indent;
}

// Makes the same test as InsertAtCurrentRow but returns the message instead of showing it, so a
// caller can ask before it inserts. No value means that no line is too long.
std::optional<QString> EditorCodePanel::RefusalOf(const QString& text) const {
    if (const auto tooLong = ScriptLimits::FindLineTooLong(text, CaretRowIndent())) {
        return LineTooLongText(LineAtCaret(*tooLong));
    }
    return std::nullopt;
}

ScriptLimits::LineTooLong EditorCodePanel::LineAtCaret(ScriptLimits::LineTooLong line) const {
    // The text's first line is put in at the caret's row.
    line.Line += std::max(_caretRow, 0);
    return line;
}

void EditorCodePanel::InsertAtCurrentRow(const QString& text) {
    if (_readonly) {
        return;
    }
    // The page would refuse it too, but only once the whole text had crossed.
    if (const auto tooLong = ScriptLimits::FindLineTooLong(text, CaretRowIndent())) {
        TellLineTooLong(LineAtCaret(*tooLong));
        return;
    }
    SendText(text, "insertAtCurrentRow");
}

// The text takes the place of the whole script, so no indentation is added to the measure and the
// line number needs no shift.
std::optional<QString> EditorCodePanel::ReplacementRefusalOf(const QString& text) const {
    if (const auto tooLong = ScriptLimits::FindLineTooLong(text, 0)) {
        return LineTooLongText(*tooLong);
    }
    return std::nullopt;
}

void EditorCodePanel::ReplaceText(const QString& text) {
    if (_readonly) {
        return;
    }
    if (const auto tooLong = ScriptLimits::FindLineTooLong(text, 0)) {
        TellLineTooLong(*tooLong);
        return;
    }
    SendText(text, "replaceText");
}

// A short text is the function's only argument. A long one ends in a call of the same function
// with the last piece and the id of the pieces gathered before it, so the page's function must
// accept both forms.
void EditorCodePanel::SendText(const QString& text, const QString& function) {
    if (text.size() <= PIECE_CHARACTERS) {
        Call(function, {JsonText(text)});
        return;
    }
    SendLongText(text, function).Forget();
}

// With pieces of N characters, a text of 2N + 5 goes as pieces 0 and 1 through "gather", and its
// last 5 characters go with `function` itself. The loop runs only while more than N are left, so
// that last part is never empty. `text` and `function` are taken by value because the task runs on
// after its caller has returned.
Task<> EditorCodePanel::SendLongText(QString text, QString function) {
    const WeakRef<EditorCodePanel> weak(this);
    const Ref<BrowserWrapper> browser = _browser;
    // Each long text gets a number of its own, so the pieces of two that are under way at once can
    // be told apart.
    const int id = ++_longTexts;
    qsizetype start = 0;
    try {
        for (int index = 0; browser && text.size() - start > PIECE_CHARACTERS; ++index) {
            qsizetype end = start + PIECE_CHARACTERS;
            // A character of two halves stays whole.
            if (text[end - 1].isHighSurrogate()) {
                // This piece is one character shorter, and the next begins with the whole pair.
                --end;
            }
            const JsonValue taken =
                co_await browser->CallFunction("gather", {id, index, JsonText(text.mid(start, end - start))});
            // The throw goes to the catch below, which ends the sending: the final call is never
            // made, so no text with a gap in it is put in.
            if (taken != JsonValue(true)) {
                throw Exception("the page lost the pieces before this one");
            }
            start = end;
            // A frame between pieces: the program draws while the text goes.
            co_await NextFrame();
        }
    } catch (const std::exception& failure) {
        // A page that started again holds the text that the program held: the long text is not in it.
        LOG->Warn(QString("a long text could not reach the page: ") + failure.what());
        co_return;
    }
    // The panel may have gone during the waits, so the weak reference is tested before the member
    // `_browser` is read. A different browser would not have the gathered pieces.
    if (weak.Lock() && browser == _browser) {
        Call(function, {JsonText(text.mid(start)), id});
    }
}

void EditorCodePanel::ReplaceCurrentRow(const QString& line) {
    ReplaceRow(_caretRow, line);
}

// A write is meant for the row that its caller saw, so a caret that has moved on makes it void;
// otherwise it would overwrite another line. The row is compared before the page is asked for its
// text and again when the answer comes. The row's own indentation is kept: over "    say hi", the
// line "say bye" is written as "    say bye".
void EditorCodePanel::ReplaceRow(int row, const QString& line) {
    if (_readonly || !_browser) {
        return;
    }
    if (row != _caretRow) {
        LOG->Warn(QString("a write for row %1 came after the caret moved to row %2: dropped").arg(row).arg(_caretRow));
        return;
    }
    GetCurrentRow()
        .Then([weak = WeakRef<EditorCodePanel>(this), row, line](const JsonValue& current) {
            const Ref<EditorCodePanel> self = weak.Lock();
            if (!self || self->_readonly) {
                return;
            }
            if (row != self->_caretRow) {
                LOG->Warn(QString("a write for row %1 came after the caret moved: dropped").arg(row));
                return;
            }
            const QString text = current.is_string() ? JsonRules::TextOf(current) : QString();
            const QString written = Indentation(text) + StringExtenstions::StripIncompatibleSymbols(line);
            // The page checks the row again: the caret may move while the call is on its way.
            self->Call("replaceCurrentRow", {JsonText(written), row});
        })
        .Done();
}

// With no browser the promise is already resolved with an empty string, so callers can chain on it
// without a check.
Promise<JsonValue> EditorCodePanel::GetCurrentRow() {
    return _browser ? _browser->CallFunction("getCurrentRow") : Promise<JsonValue>::Resolved(JsonValue(""));
}

Promise<JsonValue> EditorCodePanel::GetSelectedCode() {
    return _browser ? _browser->CallFunction("getSelectedCode") : Promise<JsonValue>::Resolved(JsonValue(""));
}

void EditorCodePanel::GoToRow(int row) {
    Call("goToRow", {row});
}

// The line is remembered as it is compared, so asking for the same line again and again sends one
// call.
void EditorCodePanel::ShowLineMarker(int line) {
    if (std::exchange(_markedLine, line) != line) {
        Call("showLineMarker", {line});
    }
}

// Forgetting the line lets the next ShowLineMarker through, even for the line that was marked
// last.
void EditorCodePanel::HideLineMarker() {
    _markedLine = -1;
    Call("hideLineMarker");
}

// A finding without a column carries neither "column" nor "length"; the keys are left out rather
// than sent as null or 0.
JsonValue EditorCodePanel::AnnotationsJson(const std::vector<RowAnnotation>& annotations) {
    JsonValue list = JsonValue::array();
    for (const RowAnnotation& annotation : annotations) {
        JsonValue shown = {{"line", annotation.Line},
                           {"text", JsonText(annotation.Text)},
                           {"type", JsonText(AnnotationTypeExtensions::GetValue(annotation.Type))}};
        if (annotation.Column) {
            shown["column"] = *annotation.Column;
            shown["length"] = annotation.Length;
        }
        list.push_back(std::move(shown));
    }
    return list;
}

// Works on a copy, so the wording that FindingText makes for the author does not replace the text
// in the caller's annotations.
JsonValue EditorCodePanel::FindingsJson(const std::vector<RowAnnotation>& annotations) const {
    std::vector<RowAnnotation> shown = annotations;
    for (RowAnnotation& annotation : shown) {
        annotation.Text = FindingText(*_texts, annotation);
    }
    return AnnotationsJson(shown);
}

// The findings are kept in the form they were sent in, so that ShowPlayStoppers can add to them
// later and also take its additions away again.
void EditorCodePanel::ShowAnnotations(const std::vector<RowAnnotation>& annotations) {
    _checked = FindingsJson(annotations);
    _stoppersShown = false;
    Call("showAnnotations", {_checked});
}

// Sends the last check's findings and the stoppers as one list. With A and B from the check and
// the stoppers B and C, the page gets A, B, C; a later call with no stoppers sends A, B again. Two
// findings are the same only if their whole JSON is equal, column and length included. With no
// stoppers now and none shown before, nothing is sent.
void EditorCodePanel::ShowPlayStoppers(const std::vector<RowAnnotation>& stoppers) {
    if (stoppers.empty() && !_stoppersShown) {
        return;
    }
    // The page marks a row once for all its findings: a stopper that the check found too is not told twice.
    JsonValue shown = _checked;
    for (JsonValue& stopper : FindingsJson(stoppers)) {
        if (std::find(shown.begin(), shown.end(), stopper) == shown.end()) {
            shown.push_back(std::move(stopper));
        }
    }
    _stoppersShown = !stoppers.empty();
    Call("showAnnotations", {shown});
}

// The kept findings go too, or the next ShowPlayStoppers would bring them back.
void EditorCodePanel::ClearAnnotations() {
    _checked = JsonValue::array();
    _stoppersShown = false;
    Call("clearAnnotations");
}

Task<> EditorCodePanel::UpdateCharacters() {
    const QStringList names = co_await CharacterNames();
    JsonValue list = JsonValue::array();
    for (const QString& name : names) {
        list.push_back(JsonText(name));
    }
    Call("updateCharacters", {list});
}

void EditorCodePanel::ShowSearchbox() {
    // The search bar is in the page: the keyboard goes there from any field that had it.
    ApplyKeyboard(true);
    Call("showSearchbox");
}

void EditorCodePanel::TriggerSpellcheck() {
    Call("triggerSpellcheck");
}

// The index goes round, from the last font back to 0. The page is told only to change, not to
// which index, so its own count has to move in the same steps as this one.
void EditorCodePanel::ChangeFont() {
    _fontIndex = (_fontIndex + 1) % MAX_INDEXES_FONT;
    StoredSettings::SetInt(EDITOR_INDEX_FONT_KEY, _fontIndex);
    Call("changeFont");
}

// The finite check comes first because std::clamp lets a NaN through: all its comparisons with one
// are false. A scale that was never stored is 1.
float EditorCodePanel::StoredTextScale() {
    const float stored = StoredSettings::GetFloat(TEXT_SCALE_KEY, 1);
    return std::isfinite(stored) ? std::clamp(stored, MIN_TEXT_SCALE, MAX_TEXT_SCALE) : 1;
}

// Clamped before it is compared, so asking for more at the largest scale comes out equal to the
// present one and neither stores nor sends anything.
void EditorCodePanel::SetTextScale(float scale) {
    if (!std::isfinite(scale)) {
        return;
    }
    scale = std::clamp(scale, MIN_TEXT_SCALE, MAX_TEXT_SCALE);
    if (scale == _textScale) {
        return;
    }
    _textScale = scale;
    StoredSettings::SetFloat(TEXT_SCALE_KEY, scale);
    Call("setTextScale", {scale});
}

// Keeps the wish apart from what the page has: with a dialog open the page still gets no keyboard,
// but it does once the dialog closes.
void EditorCodePanel::ListenInput(bool listen) {
    _listening = listen;
    ApplyKeyboard(true);
}

void EditorCodePanel::SetKeysOnScreen(bool onScreen) {
    _keysOnScreen = onScreen;
    ApplyKeyboard(true);
}

// Unlike the page's other reports, this one is passed on even while `_initializing` is set.
void EditorCodePanel::HandleEscape(const JsonValue&) {
    onEscape.Invoke();
}

bool EditorCodePanel::DialogOpen() const {
    const Ref<DialogManager> dialogs = _dialogs.Get();
    return dialogs && dialogs->HasAnyDialog();
}

// Each frame, as a dialog may open from anywhere: a service's message, a failed request, a panel's picker. A key goes
// to whatever has the keyboard before the dialog hears it, so the page must have lost it by then. Late in the frame,
// so that a dialog that closed in it gives the keys back in the same frame.
void EditorCodePanel::LateUpdate() {
    ApplyKeyboard(false);
}

// The page has the keyboard only if it was asked to listen, the keys are not on the screen's
// controls and no dialog is open. The call from LateUpdate sends a change once: a dialog that
// opens takes the keyboard in one frame, and nothing more is sent until it closes. `force` sends
// the state even when it is unchanged, which takes the keyboard back from another field that got
// it meanwhile.
void EditorCodePanel::ApplyKeyboard(bool force) {
    // Nothing to give the keyboard to before the page is made.
    if (!_browser) {
        return;
    }
    const bool give = _listening && !_keysOnScreen && !DialogOpen();
    if (force || give != _keyboardGiven) {
        _browser->ListenInput(give);
    }
    _keyboardGiven = give;
}

void EditorCodePanel::FillBorder(bool isFill) {
    OnFillBorder.Invoke(isFill);
}

// A row with no white space at its start gives an empty string, and one of white space alone is
// returned whole.
QString EditorCodePanel::Indentation(const QString& row) {
    static const QRegularExpression SPACE_REGEX(R"(^[\s\t]+)");
    return SPACE_REGEX.match(row).captured();
}

// The page sends a whole number and the changes of one batch. If the shape is wrong or the copy
// cannot apply the batch, patching further would build on a wrong text, so the page's whole text
// replaces the copy.
void EditorCodePanel::HandleTextEdit(const JsonValue& args) {
    if (_initializing || _readingWholeText) {
        // The whole text that is on its way holds these changes.
        return;
    }
    const bool numbered = args.is_array() && args.size() == 2 && args[0].is_number_integer();
    if (!numbered || !_copy.Apply(args[0].get<int>(), args[1])) {
        LOG->Warn(QString("the page's changes after batch %1 do not follow on: its whole text is read again")
                      .arg(_copy.Generation()));
        ReadWholeText().Forget();
        return;
    }
    // The pieces of a long text change the copy once, with the last of them.
    if (!_copy.Gathering() && !onTextChange.IsEmpty()) {
        onTextChange.Invoke(_copy.Text());
    }
}

// One reading at a time: while it is under way HandleTextEdit drops batches, and a second call
// returns at once.
Task<> EditorCodePanel::ReadWholeText() {
    if (_readingWholeText || !_browser) {
        co_return;
    }
    _readingWholeText = true;
    // Lowers the flag on every way out, a failed call included; left set, it would make
    // HandleTextEdit drop all later edits.
    const Finally done([this] { _readingWholeText = false; });
    JsonValue answer;
    try {
        answer = co_await _browser->CallFunction("getText");
    } catch (const std::exception& failure) {
        // A page that loads again is given the copy.
        LOG->Warn(QString("the page's text could not be read: ") + failure.what());
        co_return;
    }
    if (AdoptPageText(answer) && !onTextChange.IsEmpty()) {
        onTextChange.Invoke(_copy.Text());
    }
}

// Takes the page's batch number along with its text, so that the batches that follow can be
// matched to the new copy. An answer of the wrong shape throws before the copy is touched. The
// result says whether the text differs, and callers announce a change only then.
bool EditorCodePanel::AdoptPageText(const JsonValue& answer) {
    if (!answer.is_object() || !answer.contains("text") || !answer["text"].is_string() ||
        !answer.contains("generation") || !answer["generation"].is_number_integer()) {
        throw Exception("the page answered its text in a shape of its own");
    }
    const QString text = JsonRules::TextOf(answer["text"]);
    const bool changed = text != _copy.Text();
    _copy.Reset(text, answer["generation"].get<int>());
    return changed;
}

// Asks first for something short: the batch number alone, or with `wholeText` also the text's
// length and sum. Only if the copy does not match, or is lost, being read again or still gathering
// pieces, does the whole text cross. A failed call is logged and leaves the copy as it was.
Task<> EditorCodePanel::CatchUp(bool wholeText) {
    if (!_browser || _initializing || _readonly) {
        co_return;
    }
    JsonValue answer;
    try {
        // Every batch that the page sent comes before its answer.
        const JsonValue told = co_await _browser->CallFunction(wholeText ? "getTextSum" : "getGeneration");
        if (!_copy.Lost() && !_readingWholeText && !_copy.Gathering() && CopyIsAsTold(told, wholeText)) {
            co_return;
        }
        answer = co_await _browser->CallFunction("getText");
    } catch (const std::exception& failure) {
        LOG->Warn(QString("the page's text could not be read: ") + failure.what());
        co_return;
    }
    // Batches that came meanwhile were applied: a copy that had all of them must be the page's text.
    const bool trusted = !_copy.Lost() && !_readingWholeText;
    if (!AdoptPageText(answer)) {
        co_return;
    }
    if (trusted) {
        LOG->Error("the program's copy of the page's text differed from the page's: the page's is taken");
    }
    if (!onTextChange.IsEmpty()) {
        onTextChange.Invoke(_copy.Text());
    }
}

// A field that is missing comes out as JSON null, which equals no number, so an odd answer counts
// as a mismatch and the whole text is read. The length is in UTF-16 units: "ab" and one emoji
// outside the basic plane make 4.
bool EditorCodePanel::CopyIsAsTold(const JsonValue& told, bool withSum) const {
    if (!withSum) {
        return told == JsonValue(_copy.Generation());
    }
    const auto field = [&told](const char* name) {
        return told.is_object() && told.contains(name) ? told[name] : JsonValue();
    };
    return field("generation") == JsonValue(_copy.Generation()) &&
           field("length") == JsonValue(int64_t(_copy.Text().size())) &&
           field("sum") == JsonValue(int64_t(PageText::SumOf(_copy.Text())));
}

void EditorCodePanel::HandleRowChange(const JsonValue& args) {
    if (!_initializing && !onRowChange.IsEmpty()) {
        onRowChange.Invoke(TextArgument(args, 0));
    }
}

void EditorCodePanel::HandleRowPositionChange(const JsonValue& args) {
    if (_initializing || !args.is_array() || args.empty() || !args[0].is_number_integer()) {
        return;
    }
    // Stored before the event goes out, so a subscriber that inserts or replaces at the caret's
    // row already works with the new one.
    _caretRow = args[0].get<int>();
    if (!onRowPositionChange.IsEmpty()) {
        onRowPositionChange.Invoke(_caretRow, TextArgument(args, 1));
    }
}

void EditorCodePanel::HandleEditRefused(const JsonValue& args) {
    if (_initializing || !args.is_array() || args.size() < 2 || !args[0].is_number_integer() ||
        !args[1].is_number_integer()) {
        return;
    }
    TellLineTooLong({.Line = args[0].get<int>() + 1, .Length = args[1].get<qsizetype>(), .TooManyTokens = false});
}

QString EditorCodePanel::LineTooLongText(const ScriptLimits::LineTooLong& line) const {
    return _texts->Message(line.TooManyTokens ? "#codePageLineTooManyTokens" : "#codePageLineTooLong",
                           {{"line", QString::number(line.Line)},
                            {"length", QString::number(line.Length)},
                            {"limit", QString::number(LINE_LIMIT)}});
}

void EditorCodePanel::TellLineTooLong(const ScriptLimits::LineTooLong& line) {
    LOG->Info(QString("an edit that would make line %1 %2 characters long%3 was refused")
                  .arg(line.Line)
                  .arg(line.Length)
                  .arg(line.TooManyTokens ? ", more tokens than the game reads," : ""));
    // One word at a time: a held key asks again with every repeat.
    const Ref<DialogManager> dialogs = _dialogs.Get();
    if (_refusalShown || !dialogs) {
        return;
    }
    // Set only once there is a dialog manager to show the alert: closing the alert is what clears
    // it, and without one no later refusal would be told.
    _refusalShown = true;
    dialogs->ShowModal<Alert>(LineTooLongText(line), Action<>([weak = WeakRef<EditorCodePanel>(this)] {
                                  if (const Ref<EditorCodePanel> self = weak.Lock()) {
                                      self->_refusalShown = false;
                                  }
                              }));
}

void EditorCenterPanel::Describe(Describer<EditorCenterPanel>& d) {
    d.Template("UI/ChapterEditor/pfMainPanel@main");
    d.BindController(EditorCodePanel::PATH, &EditorCenterPanel::_codePanel);
    d.Created(&EditorCenterPanel::Init);
}

// The script manager must hold the chapter's text by now, since it is read here once. The page's
// start is not waited for, so this returns before there is a text to type into.
void EditorCenterPanel::Init(Ref<ChapterEditorScreen> screen, Ref<Chapter> chapter, float scaleFactor) {
    const Ref<EditorScriptManager>& scripts = screen->ScriptManager();
    _codePanel->Init(std::move(chapter), scripts->Text(), scripts->Readonly(), scaleFactor).Forget();
    _codePanel->OnFillBorder.Subscribe(this, &EditorCenterPanel::OnFillBorder);
}

// Moves the right edge alone: the left offset and both vertical ones are passed back as they were.
void EditorCenterPanel::OnFillBorder(bool isFill) {
    const float border = (isFill ? EDITOR_MAIN_BORDER_MIN : EDITOR_MAIN_BORDER_FILL) * UNITS;
    Owner()->SetOffsets(Owner()->OffsetMin(), Vector2(border, Owner()->OffsetMax().Y));
}

// The code panel may be unset if the panel ends before it was bound.
void EditorCenterPanel::OnDestroy() {
    if (_codePanel) {
        _codePanel->OnFillBorder.Unsubscribe(this);
    }
}

} // namespace Taleon::Editor
