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
