/*
 * Takes one line of text from one of two fields, chosen by platform. Init shows the phone panel or
 * the standalone field, and OnOk must make the same choice to read the one that was visible. The
 * close button passes no text on.
 */
#include "game/common/TextInputDialog.h"

#include "platform/device/Application.h"

namespace Taleon {

void TextInputDialog::Describe(Describer<TextInputDialog>& d) {
    d.Template("UI/Dialog/pfTextInputDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&TextInputDialog::_dialogManager);
    d.Bind("TitleText", &TextInputDialog::_title);
    d.Bind("TextPanel", &TextInputDialog::_textPanel);
    d.Bind("FieldText", &TextInputDialog::_phoneInput);
    d.Bind("StandaloneInput", &TextInputDialog::_standaloneInput);
    d.OnClick("TextPanel", &TextInputDialog::OpenKeyboard);
    d.OnClick("OkButton", &TextInputDialog::OnOk);
    d.OnClick("CloseButton", &TextInputDialog::Close);
    d.Created(&TextInputDialog::Init);
}

void TextInputDialog::Init(const QString& title, Action<QString> callback) {
    _callback = std::move(callback);
    _title->SetText(title);
    _phoneInput->SetCharacterLimit(MAX_CHARACTERS);
    _textPanel->SetActive(Application::IsMobilePlatform());
    _standaloneInput->Owner()->SetActive(!Application::IsMobilePlatform());
}

void TextInputDialog::OpenKeyboard() {
    // Start calls this on every platform, but the phone panel is inactive elsewhere.
    if (Application::IsMobilePlatform()) {
        _phoneInput->SetFocused(true);
    }
}

void TextInputDialog::OnOk() {
    if (_callback) {
        _callback((Application::IsMobilePlatform() ? _phoneInput : _standaloneInput)->Text());
    }
    // An empty callback still closes the dialog.
    Close();
}

} // namespace Taleon
