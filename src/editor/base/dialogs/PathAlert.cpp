/*
 * Tries to open a file or folder and, where that fails, tells the author why and offers the path
 * for copying. OpenOrSay asks the desktop first; on failure SayNotOpened picks a message by what
 * is on disk at that moment and hands it, with the path, to a modal PathAlert. The dialog keeps
 * the path as it was given and converts it through ShownPath both to show and to copy it, so the
 * two texts agree. The close callback goes along the whole way and runs either after a successful
 * open or once the dialog is hidden.
 */
#include "editor/base/dialogs/PathAlert.h"

#include "core/l10n/IL10nService.h"
#include "core/util/CommanderUtils.h"
#include "platform/device/Application.h"
#include "platform/scene/TextLiteral.h"
#include "ui/dialogs/DialogManager.h"

#include <QDir>
#include <QFileInfo>

namespace Taleon::Editor {

void PathAlert::Describe(Describer<PathAlert>& d) {
    d.Template("UI/Dialog/pfPathAlert.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&PathAlert::_dialogManager, &PathAlert::_l10n);
    d.Bind("MessageText", &PathAlert::_messageText);
    d.Bind("PathText", &PathAlert::_pathText);
    d.OnClick("CopyPathButton", &PathAlert::OnCopyPath);
    d.OnClick("OkButton", &PathAlert::Close);
    d.OnClick("CloseButton", &PathAlert::Close);
    d.Created(&PathAlert::Init);
}

void PathAlert::Init(const QString& message, const QString& path, Action<> onClose) {
    _path = path;
    _messageText->RenderText(message);
    // A path is shown as it is: a name in it is never read as a tag.
    _pathText->RenderText(LiteralText(ShownPath(path)));
    _onClose = std::move(onClose);
}

void PathAlert::OnCopyPath() {
    // The outcome of the copy takes the place of the first message, while the path stays on show
    // below it.
    _messageText->RenderText(CopyPath(*_l10n, _path));
}

void PathAlert::Close() {
    _dialogManager->Hide(this);
    // The member is emptied before the call, so a second Close finds nothing to run.
    if (Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString NotOpenedMessage(const IL10nService& l10n, const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return l10n.Message("#pathNotThere");
    }
    return l10n.Message(info.isDir() ? "#folderNotOpened" : "#fileNotOpened");
}

QString CopyPath(const IL10nService& l10n, const QString& path) {
    const QString shown = ShownPath(path);
    Application::SetClipboard(shown);
    // The clipboard is read back, since only a comparison shows whether it took the text.
    if (Application::Clipboard() != shown) {
        return l10n.Message("#pathNotCopied");
    }
    return l10n.Message(QFileInfo(path).isDir() ? "#folderPathCopied" : "#filePathCopied");
}

void SayNotOpened(DialogManager& dialogs, const IL10nService& l10n, const QString& path, Action<> onClose) {
    dialogs.ShowModal<PathAlert>(NotOpenedMessage(l10n, path), path, std::move(onClose));
}

bool OpenOrSay(DialogManager& dialogs, const IL10nService& l10n, const QString& path, Action<> onClose) {
    if (OpenFileUtils::TryOpen(path, false)) {
        if (onClose) {
            onClose();
        }
        return true;
    }
    SayNotOpened(dialogs, l10n, path, std::move(onClose));
    return false;
}

} // namespace Taleon::Editor
