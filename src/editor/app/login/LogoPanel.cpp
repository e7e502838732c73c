/*
 * Fills the two labels of the start-up logo: a status line that callers read and replace, and a
 * version line rendered at creation and again on each language change, because its translation may
 * be loaded only after the panel is up.
 */
#include "editor/app/login/LogoPanel.h"

#include "core/l10n/IL10nService.h"
#include "platform/device/Application.h"

namespace Taleon::Editor {

void LogoPanel::Describe(Describer<LogoPanel>& d) {
    d.Template("Assets/Screen/pfEditorLoading@embededsync");
    d.Inject(&LogoPanel::_translator);
    d.Bind("Text", &LogoPanel::_text);
    d.Bind("VersionText", &LogoPanel::_versionText);
    d.Created(&LogoPanel::Init);
}

void LogoPanel::Init() {
    ShowVersion();
    // The texts are loaded by the start-up that runs behind this logo.
    _translator->OnLangChanged.Subscribe(this, [this](const L10nEvent&) { ShowVersion(); });
}

void LogoPanel::ShowVersion() {
    const QString version = Application::Version();
    // Until the key has a translation, a built-in Russian wording takes its place.
    _versionText->RenderText(_translator->HasTranslation(VERSION_KEY)
                                 ? _translator->Message(QString("#") + VERSION_KEY, {{"version", version}})
                                 : QString("Версия ") + version);
}

QString LogoPanel::Text() const {
    return _text->Text();
}

void LogoPanel::SetText(const QString& text) {
    _text->RenderText(text);
}

} // namespace Taleon::Editor
