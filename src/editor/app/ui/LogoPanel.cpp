/*
 * Puts the version on the loading logo once, at creation, with a fixed Russian prefix that follows
 * no language change; the status line is read and replaced through its label.
 */
#include "editor/app/ui/LogoPanel.h"

#include "platform/device/Application.h"

namespace Taleon::Editor {

void LogoPanel::Describe(Describer<LogoPanel>& d) {
    d.Template("Assets/Screen/pfEditorLoading@embededsync");
    d.Bind("Text", &LogoPanel::_text);
    d.Bind("VersionText", &LogoPanel::_versionText);
    d.Created(&LogoPanel::Init);
}

void LogoPanel::Init() {
    _versionText->RenderText("Версия " + Application::Version());
}

QString LogoPanel::Text() const {
    return _text->Text();
}

void LogoPanel::SetText(const QString& text) {
    _text->RenderText(text);
}

} // namespace Taleon::Editor
