/*
 * Runs the entry of a line of text, from showing a field to handing the result to a callback. The
 * touch adapter works through a standalone one and checks the length afterwards. A new StartInput
 * drops the entry still open, and its callback with it.
 */
#include "ui/keyboard/KeyboardService.h"

#include "core/ioc/AppContext.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Controls.h"
#include <QTextBoundaryFinder>

namespace Taleon {

void KeyboardService::Awake() {
    AppContext::Inject(*this);
}

void FakeKeyboardAdapter::SetMessage(const QString& message) {
    // Calls a copy, so the callback may itself replace or clear `_callback`. With no entry under
    // way nothing happens.
    if (const Action<QString> callback = _callback) {
        callback(message);
    }
}

void StandaloneKeyboardAdapter::StartInput(Action<QString> onFinishInput, const QString& initialText, int length) {
    Destroy();
    _inputField = ObjectTemplate::FindEmbedded("pfKeyboardInput")
                      ->Instantiate(SceneObject::Find("UI"))
                      ->GetComponent<InputField>();
    _inputField->Owner()->SetName("InputField");
    _inputField->SetText(initialText);
    if (length >= 0) {
        _inputField->SetCharacterLimit(length);
    }
    _inputField->OnEndEdit.Subscribe(this, [this, onFinishInput](const QString& text) {
        // The field goes first: a callback that starts a new entry would otherwise lose its new
        // field to this call.
        Destroy();
        onFinishInput(text);
    });
    _inputField->SetFocused(true);
}

void StandaloneKeyboardAdapter::Destroy() {
    if (const Ref<InputField> field = std::exchange(_inputField, nullptr)) {
        // Cleared before the destruction, so that an end of editing raised by it reaches no
        // callback.
        field->OnEndEdit.Clear();
        field->Owner()->DestroyImmediate();
    }
}

void TouchKeyboardAdapter::StartInput(Action<QString> onFinishInput, const QString& initialText, int length) {
    _keyboard.StartInput(Bind(this,
                              [this, onFinishInput, length](const QString& text) {
                                  if (length >= 0 && text.size() > length) {
                                      StartInput(onFinishInput, TruncateMessage(text, length));
                                  } else {
                                      onFinishInput(text);
                                  }
                              }),
                         initialText);
}

QString TouchKeyboardAdapter::TruncateMessage(const QString& message, int length) {
    static const QString ELLIPSIS = "...";
    if (length < 0 || message.trimmed().size() <= length) {
        return message.trimmed();
    }
    // Walks whole characters as a reader sees them, so that an emoji is not cut in half. With a
    // length of 10 the cut falls after 7 of them, which leaves room for the dots.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, message);
    for (int count = 1; characters.toNextBoundary() >= 0; ++count) {
        if (count >= length - ELLIPSIS.size()) {
            return message.left(characters.position()) + ELLIPSIS;
        }
    }
    return message;
}

} // namespace Taleon
