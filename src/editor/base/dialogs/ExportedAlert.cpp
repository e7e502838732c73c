#include "editor/base/dialogs/ExportedAlert.h"

#include "core/l10n/IL10nService.h"
#include "core/util/CommanderUtils.h"
#include "editor/base/dialogs/PathAlert.h"
#include "platform/scene/TextLiteral.h"

#include <QDir>

namespace Taleon::Editor {

void ExportedAlert::Describe(Describer<ExportedAlert>& d) {
    d.Template("UI/Dialog/pfExportedAlert.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&ExportedAlert::_dialogManager, &ExportedAlert::_l10n);
    d.Bind("MessageText", &ExportedAlert::_messageText);
    d.Bind("PathText", &ExportedAlert::_pathText);
    d.Bind("NotOpenedText", &ExportedAlert::_notOpenedText);
    d.Bind("FolderPathText", &ExportedAlert::_folderPathText);
    d.Bind("CopyPathButton", &ExportedAlert::_copyPathButton);
    d.OnClick("OpenFolderButton", &ExportedAlert::OnOpenFolder);
    d.OnClick("CopyPathButton", &ExportedAlert::OnCopyPath);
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
    if (OpenFileUtils::TryOpen(_folder, false)) {
        return;
    }
    // A desktop without a program for folders, or a folder that has gone: the author is told where it is, in a way
    // that can be copied, as everywhere else that opens a file or a folder.
    _notOpenedText->RenderText(NotOpenedMessage(*_l10n, _folder));
    _folderPathText->RenderText(LiteralText(ShownPath(_folder)));
    _copyPathButton->SetActive(true);
}

void ExportedAlert::OnCopyPath() {
    _notOpenedText->RenderText(CopyPath(*_l10n, _folder));
}

void ExportedAlert::Close() {
    _dialogManager->Hide(this);
    if (Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

} // namespace Taleon::Editor
