/*
 * Checks on disk which of the paths are taken, then either runs the write at once or leaves the
 * choice between the two callbacks to a question.
 */
#include "editor/base/dialogs/ReplaceQuestion.h"

#include "core/l10n/IL10nService.h"
#include "editor/base/dialogs/Alert.h"
#include "platform/scene/TextLiteral.h"
#include "ui/dialogs/DialogManager.h"

#include <QDir>
#include <QFileInfo>

namespace Taleon::Editor {
namespace {

QStringList ExistingFiles(const QStringList& paths) {
    QStringList existing;
    for (const QString& path : paths) {
        if (QFileInfo::exists(path)) {
            existing << path;
        }
    }
    return existing;
}

} // namespace

void WriteUnlessKept(DialogManager& dialogs, const IL10nService& l10n, const QStringList& paths, Action<> write,
                     Action<> onKept) {
    const QStringList existing = ExistingFiles(paths);
    // An empty list of paths also ends here and writes without asking. With a.xml missing and
    // b.xml present, the question names b.xml alone, yet Yes runs the whole write.
    if (existing.isEmpty()) {
        write();
        return;
    }
    QStringList shown;
    for (const QString& path : existing) {
        shown << QDir::toNativeSeparators(path);
    }
    // A name is shown as it is: nothing in it is read as a tag or a text's key.
    const QString message = l10n.Message("#replaceFilesMessage") + u'\n' + LiteralText(shown.join(u'\n'));
    // Both callbacks are moved into the dialog, so nothing below may use them.
    dialogs.ShowModal<ConfirmKeeping>(l10n.Message("#replaceFilesTitle"), message, std::move(write), std::move(onKept));
}

} // namespace Taleon::Editor
