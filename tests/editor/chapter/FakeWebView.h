#pragma once

#include "core/services/BrowserService.h"

namespace Taleon::Editor {

/// The code page for the screen's tests: it keeps every call, answers "getCurrentRow" with the row the test put the
/// caret on, and lets the test play the page's callbacks. The newest one is `Last()`.
class FakeWebView final : public Component, public IWebView {
public:
    struct Call {
        QString Name;
        std::vector<JsonValue> Args;
    };

    FakeWebView();
    static Ref<FakeWebView> Last();

    QString Url() const override { return _url; }
    void SetUrl(const QString& url) override { _url = url; }
    Promise<JsonValue> CallFunction(const QString& name, const std::vector<JsonValue>& args) override;
    void RegisterFunction(const QString& name, Action<JsonValue> callback) override;
    void ListenInput(bool listen) override { Listening = listen; }

    /// Raises a callback of the page, as the page would.
    void Raise(const QString& name, JsonValue args);
    /// Puts the caret on a row, as a click would.
    void MoveCaret(int row, const QString& text);
    /// From now on holds the text as the page would: it starts from the text of "init", the page's edits change it
    /// and raise "onTextChange", and `PutCaret` and `TypeLine` act on it.
    void KeepText();
    /// Puts the caret on a row of the kept text, as a click would.
    void PutCaret(int row);
    /// Types a line below the caret's row, or into it when it is blank, and leaves the caret there. The line's own
    /// indentation is kept, as an author who has set it would.
    void TypeLine(const QString& line);
    /// Types over the caret's row.
    void RetypeRow(const QString& line);
    /// The kept text.
    QString Text() const { return _lines.join('\n'); }
    int CaretRow() const { return _caretRow; }

    /// Answers the calls of "getCurrentRow" only when the test says so.
    void HoldRowAnswers() { _holdRows = true; }
    void ReleaseRowAnswers();
    std::vector<Call> CallsOf(const QString& name) const;

    std::vector<Call> Calls;
    bool Listening = true;

private:
    void Edit(const std::vector<JsonValue>& args, const QString& name);
    void InsertAtCaret(const QString& text, bool indent);

    QString _url;
    bool _keepText = false;
    QStringList _lines;
    int _caretRow = 0;
    QString _caretText;
    bool _holdRows = false;
    std::vector<Promise<JsonValue>> _heldRows;
    std::map<QString, Action<JsonValue>> _functions;
};

} // namespace Taleon::Editor
