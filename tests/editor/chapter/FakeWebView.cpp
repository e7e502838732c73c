#include "editor/chapter/FakeWebView.h"

namespace Taleon::Editor {

REGISTER_COMPONENT(FakeWebView);

namespace {

WeakRef<FakeWebView>& Newest() {
    static WeakRef<FakeWebView> newest;
    return newest;
}

} // namespace

FakeWebView::FakeWebView() {
    Newest() = WeakRef<FakeWebView>(this);
}

Ref<FakeWebView> FakeWebView::Last() {
    return Newest().Lock();
}

Promise<JsonValue> FakeWebView::CallFunction(const QString& name, const std::vector<JsonValue>& args) {
    Calls.push_back({name, args});
    if (_keepText) {
        Edit(args, name);
    }
    if (name == "getCurrentRow") {
        if (_holdRows) {
            _heldRows.emplace_back();
            return _heldRows.back();
        }
        return Promise<JsonValue>::Resolved(JsonValue(_caretText.toStdString()));
    }
    return Promise<JsonValue>::Resolved(JsonValue());
}

void FakeWebView::RegisterFunction(const QString& name, Action<JsonValue> callback) {
    _functions[name] = std::move(callback);
}

void FakeWebView::Raise(const QString& name, JsonValue args) {
    if (const auto found = _functions.find(name); found != _functions.end()) {
        found->second(args);
    }
}

void FakeWebView::MoveCaret(int row, const QString& text) {
    _caretText = text;
    Raise("onRowPositionChange", JsonValue::array({row, text.toStdString()}));
}

void FakeWebView::KeepText() {
    _keepText = true;
    const std::vector<Call> init = CallsOf("init");
    _lines =
        init.empty() ? QStringList{""} : QString::fromStdString(init.back().Args.at(0).get<std::string>()).split('\n');
    _caretRow = 0;
}

void FakeWebView::PutCaret(int row) {
    _caretRow = std::clamp(row, 0, int(_lines.size()) - 1);
    MoveCaret(_caretRow, _lines[_caretRow]);
}

void FakeWebView::TypeLine(const QString& line) {
    InsertAtCaret(line, false);
    Raise("onTextChange", JsonValue::array({Text().toStdString()}));
}

void FakeWebView::RetypeRow(const QString& line) {
    _lines[_caretRow] = _caretText = line;
    Raise("onTextChange", JsonValue::array({Text().toStdString()}));
}

void FakeWebView::InsertAtCaret(const QString& text, bool indent) {
    static const QRegularExpression INDENTATION(R"(^\s*)");
    const QString current = _lines[_caretRow];
    const QString indentation = indent ? INDENTATION.match(current).captured() : QString();
    if (current.trimmed().isEmpty()) {
        _lines[_caretRow] = indentation + text;
    } else {
        _lines.insert(++_caretRow, indentation + text);
    }
    _caretText = _lines[_caretRow];
}

void FakeWebView::Edit(const std::vector<JsonValue>& args, const QString& name) {
    if (name == "insertAtCurrentRow") {
        InsertAtCaret(QString::fromStdString(args.at(0).get<std::string>()), true);
    } else if (name == "replaceCurrentRow") {
        if (args.size() > 1 && args[1].is_number() && args[1].get<int>() != _caretRow) {
            return;
        }
        _lines[_caretRow] = _caretText = QString::fromStdString(args.at(0).get<std::string>());
    } else {
        return;
    }
    Raise("onTextChange", JsonValue::array({Text().toStdString()}));
}

void FakeWebView::ReleaseRowAnswers() {
    _holdRows = false;
    for (const Promise<JsonValue>& held : std::exchange(_heldRows, {})) {
        held.Resolve(JsonValue(_caretText.toStdString()));
    }
}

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
