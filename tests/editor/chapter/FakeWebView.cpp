/*
 * Plays the code page of the chapter editor in memory, so that tests can act as the user and as
 * the browser. Calls from the program are recorded and answered at once, unless a test holds back
 * the row answers; edits and caret moves go the other way, through callbacks registered by name. A
 * page that keeps its text models rows, a caret and a selection, and its gestures need a prior
 * "init". Otherwise it gives simple answers from what the test last reported. Both ways share the
 * last reported text and a generation counter, from which edit records are made.
 */
#include "editor/chapter/FakeWebView.h"

#include "core/services/PageText.h"

#include <QRegularExpression>

namespace Taleon::Editor {

REGISTER_COMPONENT(FakeWebView);

namespace {

// Held weakly, so this static doesn't keep a page alive after its screen has gone.
WeakRef<FakeWebView>& Newest() {
    static WeakRef<FakeWebView> newest;
    return newest;
}

// Read when a page is built: a change affects later pages, not existing ones, and lasts until it
// is set again.
bool& KeepingText() {
    static bool keeping = false;
    return keeping;
}

// A missing argument or one that isn't a string counts as empty text, so callers may leave out
// trailing arguments.
QString TextOf(const std::vector<JsonValue>& args, size_t index) {
    return args.size() > index && args[index].is_string() ? QString::fromStdString(args[index].get<std::string>())
                                                          : QString();
}

JsonValue Json(const QString& text) {
    return JsonValue(text.toStdString());
}

// Counts leading spaces and tabs alike and returns them as they stand, so a mixed indentation is
// kept.
QString IndentationOf(const QString& row) {
    qsizetype length = 0;
    while (length < row.size() && (row[length] == ' ' || row[length] == '\t')) {
        ++length;
    }
    return row.left(length);
}

} // namespace

FakeWebView::FakeWebView() : _keepsText(KeepingText()) {
    Newest() = WeakRef<FakeWebView>(this);
}

void FakeWebView::SetKeepsText(bool keeps) {
    KeepingText() = keeps;
}

// Acts as a reload: until the next "init", gestures and modelled calls do nothing. The callback
// comes last, so it meets a page that is already empty.
void FakeWebView::Restart() {
    _initialized = false;
    _rows.clear();
    _caret = _column = 0;
    _reportedRow = -1;
    _selection.reset();
    if (_onRestart) {
        _onRestart();
    }
}

QString FakeWebView::Text() const {
    QStringList lines;
    for (const Row& row : _rows) {
        lines.append(row.Text);
    }
    return lines.join(_separator);
}

// The order of the checks matters. "init" works at any time, other calls need it first, reading
// and moving the caret work on a read-only page too, and whatever follows the read-only check
// would change the page.
JsonValue FakeWebView::ActAsPage(const QString& name, const std::vector<JsonValue>& args) {
    if (name == "init") {
        // The line end that the chapter keeps: the page splits rows at it alone, and joins them with it.
        _separator = TextOf(args, 6) == u"\r\n" ? QStringLiteral("\r\n") : QStringLiteral("\n");
        // Splitting keeps empty pieces, so even an empty text gives one row and the caret at 0 has
        // a row to stand on.
        _firstRows = TextOf(args, 0).split(_separator);
        _rows.clear();
        for (qsizetype index = 0; index < _firstRows.size(); ++index) {
            // A row remembers its index in the first text and that nobody has touched it; rows
            // added later carry -1.
            _rows.push_back({_firstRows[index], int(index), false});
        }
        _readOnly = args.size() > 2 && args[2].is_boolean() && args[2].get<bool>();
        _caret = _column = 0;
        // -1 means that no row was reported yet, which makes the first click report even row 0.
        _reportedRow = -1;
        _selection.reset();
        _untouchedWrites.clear();
        _shownTexts = {Text()};
        _initialized = true;
        return {};
    }
    if (!_initialized) {
        return {};
    }
    if (name == "getCurrentRow") {
        return Json(_rows[size_t(_caret)].Text);
    }
    if (name == "getSelectedCode") {
        if (!_selection) {
            return Json("");
        }
        QStringList selected;
        for (int row = _selection->first; row <= _selection->second; ++row) {
            selected.append(_rows[size_t(row)].Text);
        }
        return Json(selected.join(_separator));
    }
    if (name == "goToRow") {
        const int wanted = args.empty() || !args[0].is_number() ? 0 : args[0].get<int>();
        // Out-of-range rows go to the nearest end: with 10 rows, 99 becomes 9 and -3 becomes 0.
        _caret = std::clamp(wanted, 0, int(_rows.size()) - 1);
        _column = 0;
        _selection.reset();
        ReportRow(true);
        return {};
    }
    if (_readOnly) {
        return name == "replaceCurrentRow" ? JsonValue(false) : JsonValue();
    }
    // Index 0 starts a new collection. After that a piece counts only if it has the same id and is
    // the next in line: after pieces 0 and 1, piece 3 finds two stored, drops them and answers
    // false.
    if (name == "gather") {
        // Piece `index` of long text `id`, as the real page gathers them.
        const int id = args.at(0).get<int>();
        if (args.at(1).get<int>() == 0) {
            _gathered = {id, {}};
        }
        if (_gathered.first != id || _gathered.second.size() != args.at(1).get<qsizetype>()) {
            _gathered = {};
            return false;
        }
        _gathered.second.append(TextOf(args, 2));
        return true;
    }
    if (name == "insertAtCurrentPlace") {
        ReplaceSelection(TextOf(args, 0));
    } else if (name == "insertAtCurrentRow") {
        const std::optional<QString> taken = WithGathered(args);
        if (!taken) {
            return false;
        }
        const QString& text = *taken;
        // A blank row is filled in place behind its indentation; otherwise a new row with the same
        // indentation goes below. With "  x" under the caret, "a" becomes "  a" on the next row.
        Row& current = _rows[size_t(_caret)];
        const QString indent = IndentationOf(current.Text);
        if (current.Text.trimmed().isEmpty()) {
            current.Text = indent + text;
            current.Touched = true;
        } else {
            _rows.insert(_rows.begin() + _caret + 1, Row{indent + text, -1, true});
            ++_caret;
        }
        // Looks the row up again, since an insertion may move the rows and leave `current`
        // pointing nowhere.
        _column = int(_rows[size_t(_caret)].Text.size());
        _selection.reset();
        ReportChange();
        ReportRow(true);
    } else if (name == "replaceText") {
        const std::optional<QString> taken = WithGathered(args);
        if (!taken) {
            return false;
        }
        const QString& text = *taken;
        // The old rows are gone with their origins, so the new ones count as touched. The caret
        // keeps its row number unless the text has become shorter.
        _rows.clear();
        for (const QString& row : text.split(_separator)) {
            _rows.push_back(Row{row, -1, true});
        }
        _caret = std::min(_caret, int(_rows.size()) - 1);
        _column = 0;
        _selection.reset();
        ReportChange();
        ReportRow(true);
        return true;
    } else if (name == "replaceCurrentRow") {
        const QString line = TextOf(args, 0);
        // The caller may name the row it means. If the caret has moved on since, nothing is
        // written and the answer is false.
        if (args.size() > 1 && args[1].is_number() && args[1].get<int>() != _caret) {
            return false;
        }
        Row& current = _rows[size_t(_caret)];
        if (current.Text == line) {
            return true;
        }
        // Records the program's writes to rows that the user left alone, with the text before and
        // after. The write itself doesn't mark the row as touched.
        if (!current.Touched) {
            _untouchedWrites.push_back({_caret, current.Text, line});
        }
        current.Text = line;
        _column = std::min(_column, int(line.size()));
        ReportChange();
        return true;
    }
    return {};
}

// Without a whole-number id the text is complete in itself. With one, it is the last piece: "ab"
// and "cd" gathered under 7, then "ef" with 7, give "abcdef". A different id gives no text, and
// the caller then changes nothing.
std::optional<QString> FakeWebView::WithGathered(const std::vector<JsonValue>& args) {
    const QString text = TextOf(args, 0);
    if (args.size() < 2 || !args[1].is_number_integer()) {
        return text;
    }
    if (_gathered.first != args[1].get<int>()) {
        return std::nullopt;
    }
    // Taking the pieces out empties the store, so one collection can't be used twice.
    return std::exchange(_gathered, {}).second.join("") + text;
}

// Unless forced, stays silent while the caret is still in the row last reported.
void FakeWebView::ReportRow(bool force) {
    if (force || _caret != _reportedRow) {
        _reportedRow = _caret;
        Raise("onRowPositionChange", JsonValue::array({_caret, _rows[size_t(_caret)].Text.toStdString()}));
    }
}

void FakeWebView::ReportChange() {
    _shownTexts.insert(Text());
    ReportText(Text());
}

void FakeWebView::ReplaceSelection(const QString& text) {
    if (_selection) {
        // The selected rows become one, at the start of the first.
        const auto [first, last] = *std::exchange(_selection, std::nullopt);
        // With rows 2 to 4 selected, this removes 3 and 4, and row 2 stays as an emptied row for
        // the new text.
        _rows.erase(_rows.begin() + first + 1, _rows.begin() + last + 1);
        _rows[size_t(first)].Text.clear();
        _caret = first;
        _column = 0;
    }
    // Any line end that comes in splits the row, as the page makes each one its own.
    static const QRegularExpression LINE_END(QStringLiteral("\r\n?|\n"));
    const QStringList pieces = text.split(LINE_END);
    Row& current = _rows[size_t(_caret)];
    // What stands behind the caret is cut off and put back after the last piece. Inserting "1\n2"
    // into "abcd" at column 2 gives "ab1" and "2cd".
    const QString tail = current.Text.mid(_column);
    current.Text = current.Text.left(_column) + pieces.front();
    current.Touched = true;
    for (qsizetype index = 1; index < pieces.size(); ++index) {
        _rows.insert(_rows.begin() + _caret + 1, Row{pieces[index], -1, true});
        ++_caret;
    }
    // Taken before the tail is added, so the caret ends behind the inserted text and not at the
    // end of the row.
    _column = int(_rows[size_t(_caret)].Text.size());
    _rows[size_t(_caret)].Text += tail;
    ReportChange();
    // Typing moves the caret without a report of its row, and so does an insertion by the program.
    if (_reportedRow >= 0) {
        // A later click in this same row then reports nothing. A value of -1 is left alone, so the
        // first click still reports.
        _reportedRow = _caret;
    }
}

void FakeWebView::ClickRow(int row, int column) {
    if (!_initialized) {
        return;
    }
    _caret = std::clamp(row, 0, int(_rows.size()) - 1);
    _column = std::clamp(column, 0, int(_rows[size_t(_caret)].Text.size()));
    _selection.reset();
    // The first click reports its row even when the caret already stood there.
    ReportRow(_reportedRow < 0);
}

// The last row can't lie before the first: 5 to 2 selects row 5 alone. The caret goes to the end
// of the selection.
void FakeWebView::SelectRows(int first, int last) {
    if (!_initialized) {
        return;
    }
    first = std::clamp(first, 0, int(_rows.size()) - 1);
    last = std::clamp(last, first, int(_rows.size()) - 1);
    _selection = {first, last};
    _caret = last;
    _column = int(_rows[size_t(last)].Text.size());
    ReportRow(false);
}

void FakeWebView::TypeText(const QString& text) {
    if (_initialized && !_readOnly) {
        ReplaceSelection(text);
    }
}

// Deletes the selection, the character before the caret, or the break to the row above. At the
// very start of the text nothing changes and nothing is reported.
void FakeWebView::PressBackspace() {
    if (!_initialized || _readOnly) {
        return;
    }
    if (_selection) {
        ReplaceSelection({});
        return;
    }
    Row& current = _rows[size_t(_caret)];
    if (_column > 0) {
        current.Text.remove(_column - 1, 1);
        --_column;
        current.Touched = true;
    } else if (_caret > 0) {
        // Joins the row to the one above.
        Row& above = _rows[size_t(_caret - 1)];
        // The caret belongs at the seam, so the length is read before the lower text is added. The
        // joined row keeps the origin of the upper one.
        _column = int(above.Text.size());
        above.Text += current.Text;
        above.Touched = true;
        _rows.erase(_rows.begin() + _caret);
        --_caret;
    } else {
        return;
    }
    ReportChange();
    if (_reportedRow >= 0) {
        _reportedRow = _caret;
    }
}

// Switches a page to keeping its text by replaying its last "init". Rows start from that first
// text, without edits reported since; the replay isn't recorded as a call and leaves the
// generation as it is.
void FakeWebView::KeepText() {
    _keepsText = true;
    const std::vector<Call> init = CallsOf("init");
    ActAsPage("init", init.empty() ? std::vector<JsonValue>{Json("")} : init.back().Args);
}

void FakeWebView::PutCaret(int row) {
    ClickRow(row, 0);
    // Forced, so the row is reported even if the caret stood there already; after a real move it
    // is reported twice.
    ReportRow(true);
}

// Puts in a whole line as typed: over a blank row, or as a new row below a filled one. Unlike the
// program's insertion, it adds no indentation.
void FakeWebView::TypeLine(const QString& line) {
    if (!_initialized || _readOnly) {
        return;
    }
    Row& current = _rows[size_t(_caret)];
    if (current.Text.trimmed().isEmpty()) {
        current = {line, current.Origin, true};
    } else {
        _rows.insert(_rows.begin() + _caret + 1, Row{line, -1, true});
        ++_caret;
    }
    _column = int(line.size());
    ReportChange();
    if (_reportedRow >= 0) {
        _reportedRow = _caret;
    }
}

// Marks the row as touched, so a later write by the program to it isn't recorded as one to an
// untouched row.
void FakeWebView::RetypeRow(const QString& line) {
    if (_initialized && !_readOnly) {
        _rows[size_t(_caret)] = {line, _rows[size_t(_caret)].Origin, true};
        _column = int(line.size());
        ReportChange();
    }
}

void FakeWebView::TouchCaretRow() {
    if (_initialized) {
        _rows[size_t(_caret)].Touched = true;
    }
}

Ref<FakeWebView> FakeWebView::Last() {
    return Newest().Lock();
}

// Trims what both texts share at the start and the end. From "Mary: Hello" to "Mary: Hallo" the
// head is 7 and the tail 3, so the record replaces columns 7 to 8 of row 0 with "a".
void FakeWebView::ReportText(const QString& text) {
    // One record over what differs between the two, as the page's editor reports a typed or pasted piece.
    qsizetype head = 0;
    while (head < text.size() && head < _reportedText.size() && text[head] == _reportedText[head]) {
        ++head;
    }
    qsizetype tail = 0;
    // The tail must not run into the head: from "aa" to "aaa" the head takes both old characters,
    // which leaves none for the tail and one "a" to insert.
    while (tail < text.size() - head && tail < _reportedText.size() - head &&
           text[text.size() - 1 - tail] == _reportedText[_reportedText.size() - 1 - tail]) {
        ++tail;
    }
    // Turns an offset in the old text into row and column, so it has to run before the reported
    // text is replaced. In the first row no break is found, and -1 + 1 gives the row start 0.
    const auto position = [this](qsizetype offset) {
        const QStringView before = QStringView(_reportedText).left(offset);
        const qsizetype rowStart = before.lastIndexOf(u'\n') + 1;
        return std::pair<qsizetype, qsizetype>(before.count(u'\n'), offset - rowStart);
    };
    const auto [fromRow, fromColumn] = position(head);
    const auto [toRow, toColumn] = position(_reportedText.size() - tail);
    const QString inserted = text.mid(head, text.size() - head - tail);
    // Set before the callback runs, so a handler that asks for the text at once gets the new one.
    _reportedText = text;
    Raise("onTextEdit",
          JsonValue::array({++_generation, JsonValue::array({JsonValue::array(
                                               {fromRow, fromColumn, toRow, toColumn, inserted.toStdString()})})}));
}

Promise<JsonValue> FakeWebView::CallFunction(const QString& name, const std::vector<JsonValue>& args) {
    Calls.push_back({name, args});
    if (name == "init") {
        // A new text starts a new count: later edit records are measured against it, and the first
        // has generation 1.
        _reportedText = TextOf(args, 0);
        _generation = 0;
    } else if (name == "getText") {
        // Text and generation are given together, so the caller can tell which edits the text
        // already contains.
        return Promise<JsonValue>::Resolved(
            JsonValue{{"text", _reportedText.toStdString()}, {"generation", _generation}});
    } else if (name == "getTextSum") {
        return Promise<JsonValue>::Resolved(JsonValue{
            {"length", _reportedText.size()}, {"sum", PageText::SumOf(_reportedText)}, {"generation", _generation}});
    } else if (name == "getGeneration") {
        return Promise<JsonValue>::Resolved(JsonValue(_generation));
    }
    if (_keepsText) {
        return Promise<JsonValue>::Resolved(ActAsPage(name, args));
    }
    if (name == "getCurrentRow") {
        if (_holdRows) {
            // The answer stays open until the test releases it, which lets other events come in
            // between the question and its answer.
            _heldRows.emplace_back();
            return _heldRows.back();
        }
        return Promise<JsonValue>::Resolved(JsonValue(_caretText.toStdString()));
    }
    // Pieces of long texts are accepted without being stored, so a caller that sends them can go
    // on.
    return Promise<JsonValue>::Resolved(name == "gather" ? JsonValue(true) : JsonValue());
}

void FakeWebView::RegisterFunction(const QString& name, Action<JsonValue> callback) {
    _functions[name] = std::move(callback);
}

void FakeWebView::Raise(const QString& name, JsonValue args) {
    // An event without a registered callback is dropped, so a test may act before the program
    // listens.
    if (const auto found = _functions.find(name); found != _functions.end()) {
        found->second(args);
    }
}

void FakeWebView::MoveCaret(int row, const QString& text) {
    // Set before the event, so a handler that asks for the current row gets the new text. The
    // modelled rows and their caret stay as they are.
    _caretText = text;
    Raise("onRowPositionChange", JsonValue::array({row, text.toStdString()}));
}

void FakeWebView::ReleaseRowAnswers() {
    // Holding ends and the list is emptied before the answers go out, so a question asked from
    // within a handler is answered at once and doesn't change the list during the loop. Held
    // questions get the caret's text of now, not of when they were asked.
    _holdRows = false;
    for (const Promise<JsonValue>& held : std::exchange(_heldRows, {})) {
        held.Resolve(JsonValue(_caretText.toStdString()));
    }
}

// Returns copies in the order of the calls, so a result kept by a test doesn't grow with later
// calls.
std::vector<FakeWebView::Call> FakeWebView::CallsOf(const QString& name) const {
    std::vector<Call> found;
    for (const Call& call : Calls) {
        if (call.Name == name) {
            found.push_back(call);
        }
    }
    return found;
}

} // namespace Taleon::Editor
