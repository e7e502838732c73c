/*
 * Gathers bundle names from up to three text files and writes them as one list into the export
 * folder. A click on save reads each typed path with ReadLines, joins the results with Merge and
 * hands the list to ToSaveBundlesField, which passes the actual write to WriteUnlessKept as a
 * callback. ReadLines and Merge are static and use no dialog state, so the three path inputs are
 * the only source of the list. Neither a failed nor a finished save closes the dialog.
 */
#include "editor/panels/ui/bundles/BooksBundlesDialog.h"

#include "core/logging/LoggerFactory.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/dialogs/ReplaceQuestion.h"
#include "editor/base/files/ExportFiles.h"
#include "platform/storage/Files.h"
#include "ui/forms/Inputs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <array>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("BooksBundlesDialog");

} // namespace

void BooksBundlesDialog::Describe(Describer<BooksBundlesDialog>& d) {
    using Self = BooksBundlesDialog;
    d.Template("UI/Dialog/pfBundlesStartBooks.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_translator);
    d.Bind("PathInput1", &Self::_pathInput1);
    d.Bind("PathInput2", &Self::_pathInput2);
    d.Bind("PathInput3", &Self::_pathInput3);
    d.OnClick("SaveButton", &Self::OnSaveSettingsClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.OnClick("SelectFolderButton1", &Self::OnSelectFolderClick1);
    d.OnClick("SelectFolderButton2", &Self::OnSelectFolderClick2);
    d.OnClick("SelectFolderButton3", &Self::OnSelectFolderClick3);
}

QStringList BooksBundlesDialog::ReadLines(const QString& path) {
    // A blank input, an absent path and a folder all count as an empty list, so the caller can
    // read the three inputs without checking them first.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    text.replace("\r\n", "\n");
    // Only the line end of the last line is taken off, because split would otherwise add an empty
    // line after it: a file of two ended lines gives two lines, not three. Blank lines elsewhere
    // stay in the list.
    if (text.endsWith('\n')) {
        text.chop(1);
    }
    // Splitting an empty text gives one empty line, so the size tells two cases apart: a file of
    // no bytes gives no lines, a file holding a single line end gives one empty line.
    return text.isEmpty() && file.size() == 0 ? QStringList() : text.split('\n');
}

QStringList BooksBundlesDialog::Merge(const QList<QStringList>& lists) {
    QStringList merged;
    // The set answers whether a line was met, the list keeps the order: a, b followed by b, c, a
    // merges to a, b, c. Lines are compared exactly, so a difference in case or in spaces makes
    // two lines.
    QSet<QString> seen;
    for (const QStringList& list : lists) {
        for (const QString& line : list) {
            if (!seen.contains(line)) {
                seen.insert(line);
                merged.append(line);
            }
        }
    }
    return merged;
}

void BooksBundlesDialog::OnSaveSettingsClick() {
    QList<QStringList> lists;
    QStringList missing;
    for (const Ref<TextInput>& input : {_pathInput1, _pathInput2, _pathInput3}) {
        lists.append(ReadLines(input->Text()));
        // A blank input is unused, not missing. The missing paths matter only if the lists
        // together bring no line at all.
        if (!input->Text().isEmpty() && !QFileInfo(input->Text()).isFile()) {
            missing << QDir::toNativeSeparators(input->Text());
        }
    }
    const QStringList bundles = Merge(lists);
    // Nothing to write because a typed path leads nowhere: the author is told which, rather than that the lists are
    // empty.
    if (bundles.isEmpty() && !missing.isEmpty()) {
        _dialogManager->ShowModal<Alert>(
            _translator->Message("#saveBundlesBooksMissing", {{"paths", missing.join(", ")}}), Action<>());
        return;
    }
    ToSaveBundlesField(bundles);
}

void BooksBundlesDialog::ToSaveBundlesField(const QStringList& bundles) {
    if (bundles.isEmpty()) {
        ShowAlert("#saveBundlesBooksEmpty");
        return;
    }
    QString folder;
    try {
        folder = ExportFiles::Folder();
    } catch (const ExportFiles::FolderNotMade& failure) {
        LOG->Warn("the bundles were not written: " + QString::fromUtf8(failure.what()));
        NotWritten(failure.Path);
        return;
    }
    const QString path = QDir(folder).filePath(BUNDLES_FIELD);
    // The callback holds its own copies of the list, the path and the folder, so it does not
    // depend on this function's locals if it runs after the return.
    WriteUnlessKept(*_dialogManager.Require(), *_translator, {path}, Bind(this, [this, bundles, path, folder] {
        QByteArray bytes;
        for (const QString& line : bundles) {
            // The last line gets its line end too, so ReadLines gives the same list back from the
            // written file.
            bytes += line.toUtf8() + '\n';
        }
        try {
            Files::WriteAll(path, bytes);
        } catch (const IOException& failure) {
            LOG->Warn("the bundles were not written", failure);
            NotWritten(path);
            return;
        }
        _dialogManager->ShowModal<ExportedAlert>(_translator->Message("#saveBundlesBooksSuccess"), QStringList{path},
                                                 folder, Action<>());
    }));
}

void BooksBundlesDialog::NotWritten(const QString& path) {
    _dialogManager->ShowModal<PathAlert>(_translator->Message("#saveBundlesBooksFailed"), path, Action<>());
}

void BooksBundlesDialog::ShowAlert(const QString& key) {
    _dialogManager->ShowModal<Alert>(_translator->Message(key), Action<>());
}

// The paths typed go only when the author says so.
void BooksBundlesDialog::OnCloseClick() {
    // One filled input is enough to count as typed, whether or not its path leads to a file.
    const bool typed = std::ranges::any_of(std::array{_pathInput1, _pathInput2, _pathInput3},
                                           [](const Ref<TextInput>& input) { return !input->Text().isEmpty(); });
    CloseUnlessKept(*_dialogManager.Require(), *_translator, TypedIf(typed),
                    Action<>(Bind(this, [this] { _dialogManager->Hide(this); })));
}

} // namespace Taleon::Editor
