#pragma once

#include "core/services/BrowserService.h"

namespace Taleon::Editor {

/// The code page for the screen's tests: it keeps every call, answers "getCurrentRow" with the row the test put the
/// caret on, and lets the test play the page's callbacks. The newest one is `Last()`. Changes of the text reach the
/// program as the page's change records (`ReportText`), and "getText" answers the text last reported.
/// Where `SetKeepsText(true)` was called before it was made, or once `KeepText()` is called, it also keeps the text as
/// the real page does: "init" fills it, the program's calls change it and report as the page reports, and the test
/// edits it as a user would. A chapter given with the line end "\r\n" keeps it between its rows, as the real page
/// does. Each row remembers which row of the first text it was and whether the user touched it.
class FakeWebView final : public Component, public IWebView {
public:
    struct Call {
        QString Name;
        std::vector<JsonValue> Args;
    };
    struct Row {
        QString Text;
        /// Its index in the text that "init" gave; -1 for a row made since.
        int Origin = -1;
        /// Typed into by the user, or written by a panel or a dialog that the user worked on this row.
        bool Touched = false;
    };
    /// A row that the program rewrote while the user had not touched it.
    struct UntouchedWrite {
        int Row = 0;
        QString Before;
        QString After;
    };

    FakeWebView();
    static Ref<FakeWebView> Last();

    QString Url() const override { return _url; }
    void SetUrl(const QString& url) override { _url = url; }
    Promise<JsonValue> CallFunction(const QString& name, const std::vector<JsonValue>& args) override;
    void RegisterFunction(const QString& name, Action<JsonValue> callback) override;
    void ListenInput(bool listen) override { Listening = listen; }
    void OnRestart(Action<> callback) override { _onRestart = std::move(callback); }

    /// Plays the end of the page's process: the page forgets its text, as a page loaded again has none, and the
    /// program is told.
    void Restart();

    /// Raises a callback of the page, as the page would.
    void Raise(const QString& name, JsonValue args);
    /// Reports the text as the page's change records that turn the text reported before it (at first, that of "init")
    /// into this one.
    void ReportText(const QString& text);
    /// Changes the text that "getText" answers without a record, as a batch that never reached the program.
    void SetTextUnreported(const QString& text) { _reportedText = text; }
    const QString& ReportedText() const { return _reportedText; }
    /// Puts the caret on a row, as a click would.
    void MoveCaret(int row, const QString& text);
    /// Answers the calls of "getCurrentRow" only when the test says so.
    void HoldRowAnswers() { _holdRows = true; }
    void ReleaseRowAnswers();
    std::vector<Call> CallsOf(const QString& name) const;

    /// For the pages made from now on.
    static void SetKeepsText(bool keeps);
    /// From now on keeps the text, starting from that of the last "init".
    void KeepText();
    bool KeepsText() const { return _keepsText; }
    bool Initialized() const { return _initialized; }
    bool ReadOnly() const { return _readOnly; }
    const std::vector<Row>& Rows() const { return _rows; }
    /// The text that "init" gave, by row.
    const QStringList& FirstRows() const { return _firstRows; }
    QString Text() const;
    int CaretRow() const { return _caret; }
    std::vector<UntouchedWrite> UntouchedWrites() const { return _untouchedWrites; }
    /// Whether the page showed this whole text since "init", the first one included.
    bool Showed(const QString& text) const { return _shownTexts.contains(text); }

    // The user's edits, as the real page reports them. Each is ignored before "init"; those that change the text are
    // ignored in a read-only page.

    /// A click on the row, at that column (clamped).
    void ClickRow(int row, int column);
    /// Selects whole rows from `first` to `last`; the caret goes to `last`.
    void SelectRows(int first, int last);
    /// Typed at the caret; a line break splits the row.
    void TypeText(const QString& text);
    void PressBackspace();
    /// Marks the caret's row as the user's: they work on it through its panel.
    void TouchCaretRow();
    /// Puts the caret on a row, and reports it even where it stood there.
    void PutCaret(int row);
    /// Types a line below the caret's row, or into it when it is blank, and leaves the caret there without a report.
    /// The line's own indentation is kept, as an author who has set it would.
    void TypeLine(const QString& line);
    /// Types over the caret's row.
    void RetypeRow(const QString& line);

    std::vector<Call> Calls;
    bool Listening = true;

private:
    /// The pieces of a long text that "gather" took so far, and its id.
    std::pair<int, QStringList> _gathered;
    JsonValue ActAsPage(const QString& name, const std::vector<JsonValue>& args);
    /// The text of a call that puts a text in, with the pieces gathered before it where it names them; nothing where
    /// it names pieces that were not gathered.
    std::optional<QString> WithGathered(const std::vector<JsonValue>& args);
    void ReportRow(bool force);
    void ReportChange();
    /// Replaces the selection, or inserts at the caret, at the user's wish: the rows it changes are touched.
    void ReplaceSelection(const QString& text);

    bool _keepsText = false;
    bool _initialized = false;
    bool _readOnly = false;
    std::vector<Row> _rows;
    QStringList _firstRows;
    std::vector<UntouchedWrite> _untouchedWrites;
    QSet<QString> _shownTexts;
    int _caret = 0;
    int _column = 0;
    int _reportedRow = -1;
    std::optional<std::pair<int, int>> _selection;
    QString _url;
    QString _caretText;
    QString _separator = QStringLiteral("\n");
    bool _holdRows = false;
    /// The text as the program's copy holds it, and the batches of records reported since "init".
    QString _reportedText;
    int _generation = 0;
    std::vector<Promise<JsonValue>> _heldRows;
    std::map<QString, Action<JsonValue>> _functions;
    Action<> _onRestart;
};

} // namespace Taleon::Editor
