#include "editor/base/dialogs/ExportedAlert.h"

#include "core/util/CommanderUtils.h"
#include "platform/scene/TextLiteral.h"

#include <QDir>

namespace Taleon::Editor {

void ExportedAlert::Describe(Describer<ExportedAlert>& d) {
    d.Template("UI/Dialog/pfExportedAlert.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&ExportedAlert::_dialogManager);
    d.Bind("MessageText", &ExportedAlert::_messageText);
    d.Bind("PathText", &ExportedAlert::_pathText);
    d.OnClick("OpenFolderButton", &ExportedAlert::OnOpenFolder);
    d.OnClick("OkButton", &ExportedAlert::Close);
    d.OnClick("CloseButton", &ExportedAlert::Close);
    d.Created(&ExportedAlert::Init);
}

void ExportedAlert::Init(const QString& message, const QStringList& paths, const QString& folder, Action<> onClose) {
    _folder = QDir::toNativeSeparators(folder);
    _messageText->RenderText(message);
    QStringList shown;
    for (const QString& path : paths) {
        shown << QDir::toNativeSeparators(path);
    }
    // Paths are shown as they are: a name in them is never read as a tag.
    _pathText->RenderText(LiteralText(shown.join(u'\n')));
    _onClose = std::move(onClose);
}

void ExportedAlert::OnOpenFolder() {
    OpenFileUtils::TryOpen(_folder, false);
}

void ExportedAlert::Close() {
    _dialogManager->Hide(this);
    if (Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

} // namespace Taleon::Editor
