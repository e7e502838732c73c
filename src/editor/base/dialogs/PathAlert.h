#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

/// A message about one file or folder: the message, the path in full, "Copy the path" that puts it on the clipboard,
/// and OK. OK, its close button, Return and Escape close it; the callback runs once it is hidden.
class PathAlert final : public Component {
public:
    static void Describe(Describer<PathAlert>& d);
    void Init(const QString& message, const QString& path, Action<> onClose);
    void OnCopyPath();
    void Close();

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _messageText;
    Ref<UILabel> _pathText;
    QString _path;
    Action<> _onClose;
};

/// A path as the author sees it: whole, taken from the working folder where it is relative, in the system's
/// separators.
QString ShownPath(const QString& path);

/// Why `path` did not open: nothing is there any more, or no program of this desktop opens that folder or file.
QString NotOpenedMessage(const IL10nService& l10n, const QString& path);

/// Puts the shown path on the clipboard and says whether the clipboard took it.
QString CopyPath(const IL10nService& l10n, const QString& path);

/// Says in a `PathAlert` that `path` could not be opened, with the path to copy.
void SayNotOpened(DialogManager& dialogs, const IL10nService& l10n, const QString& path, Action<> onClose = {});

/// Opens a file or folder (relative to the working folder) with the desktop's program for it. Where nothing is at the
/// path or no program takes it, a `PathAlert` says so and the result is false.
bool OpenOrSay(DialogManager& dialogs, const IL10nService& l10n, const QString& path, Action<> onClose = {});

} // namespace Taleon::Editor
