#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// Asks for one short line of text. On a phone its field takes the focus at once, which raises the on-screen keyboard.
class TextInputDialog final : public Component {
public:
    static constexpr int MAX_CHARACTERS = 20;

    static void Describe(Describer<TextInputDialog>& d);
    /// The callback runs only for the OK button.
    void Init(const QString& title, Action<QString> callback);

private:
    void Start() override { OpenKeyboard(); }
    void OnDestroy() override { _phoneInput->SetFocused(false); }
    void OpenKeyboard();
    void OnOk();
    void Close() { _dialogManager->Hide(this); }

    IoCProvider<DialogManager> _dialogManager;
    Ref<UILabel> _title;
    Ref<SceneObject> _textPanel;
    Ref<InputField> _phoneInput;
    Ref<InputField> _standaloneInput;
    Action<QString> _callback;
};

} // namespace Taleon
