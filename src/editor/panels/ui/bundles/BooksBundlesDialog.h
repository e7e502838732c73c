#pragma once

#include "ui/Controller.h"

namespace Taleon {
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

/// Merges up to three bundle lists (one bundle name a line) into "bundles.txt" in the editor's export folder, each name
/// once, in the order of its first appearance; a list that is there is replaced only when the author answers so. Paths
/// are typed or pasted; the browse buttons do nothing.
class BooksBundlesDialog final : public Component {
public:
    static constexpr auto BUNDLES_FIELD = "bundles.txt";

    static void Describe(Describer<BooksBundlesDialog>& d);

    /// The lines of a file as they stand, without the line ends; none for an empty path or a missing file.
    static QStringList ReadLines(const QString& path);
    /// Each line of the lists once, in the order of its first appearance; in time that grows with the lines.
    static QStringList Merge(const QList<QStringList>& lists);

    void OnSaveSettingsClick();
    void ToSaveBundlesField(const QStringList& bundles);
    void OnCloseClick();
    void OnSelectFolderClick1() { OnSelectPathClick(1); }
    void OnSelectFolderClick2() { OnSelectPathClick(2); }
    void OnSelectFolderClick3() { OnSelectPathClick(3); }
    void OnSelectPathClick(int /*id*/) {}

private:
    void ShowAlert(const QString& key);
    /// Says that bundles.txt was not written, naming the path that failed.
    void NotWritten(const QString& path);

    Ref<TextInput> _pathInput1;
    Ref<TextInput> _pathInput2;
    Ref<TextInput> _pathInput3;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
};

} // namespace Taleon::Editor
