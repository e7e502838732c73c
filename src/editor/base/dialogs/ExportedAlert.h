#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

/// Says that an export was written and where: the message, the whole path of each file written (or of the folder
/// that holds them), and a button that opens the folder with the system's file manager. Where the desktop has no
/// program that opens it, the dialog says so with the folder's path, and a button copies that path. OK, its close
/// button and Return close it (Return through `DialogKeys`); the callback runs once it is hidden. The folder stays open
/// for the author after the dialog closes.
class ExportedAlert final : public Component {
public:
    static void Describe(Describer<ExportedAlert>& d);
    void Init(const QString& message, const QStringList& paths, const QString& folder, Action<> onClose);
    void OnOpenFolder();
    void OnCopyPath();
    void Close();

    const QString& Folder() const { return _folder; }

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _messageText;
    Ref<UILabel> _pathText;
    Ref<UILabel> _notOpenedText;
    Ref<UILabel> _folderPathText;
    Ref<SceneObject> _copyPathButton;
    QString _folder;
    Action<> _onClose;
};

} // namespace Taleon::Editor
