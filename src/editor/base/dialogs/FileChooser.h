#pragma once

#include "ui/Controller.h"

#include <QString>

#include <vector>

namespace Taleon::Editor {

/// Picks one file of a kind (by its suffix, such as ".xliff"), by keys as by the pointer: the rows of a folder (the
/// folder above it, its folders, then its files of that kind, each by name) under the folder's whole path. Up and Down
/// walk the rows (Tab and Shift+Tab too, and the page keys), Return or Space opens the ringed folder or picks the
/// ringed file, Backspace goes to the folder above, and Escape closes it with nothing picked. A pick closes it and then
/// gives the callback the file's whole path.
class FileChooser final : public Component {
public:
    /// A folder of more shows its first rows and counts the rest.
    static constexpr int SHOWN_ROWS = 300;

    static void Describe(Describer<FileChooser>& d);
    /// Opens on `folder`, or on the folder of `current` with that file ringed where it is there.
    void Init(const QString& title, const QString& folder, const QString& current, const QString& suffix,
              Action<QString> onPicked);

    void OnCloseClick();
    /// The folder shown.
    const QString& Folder() const { return _folder; }

private:
    struct Entry {
        QString Path;
        bool IsFolder = false;
        bool IsParent = false;
    };

    void Awake() override;
    void Show(const QString& folder, const QString& ringed);
    std::vector<Entry> EntriesOf(const QString& folder) const;
    void AddRow(const Entry& entry);
    void Choose(const Entry& entry);
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    /// Puts the keyboard's ring on that row.
    void Ring(int row);
    void Pick(const QString& path);

    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _titleText;
    Ref<UILabel> _folderText;
    Ref<UILabel> _noneText;
    Ref<SceneObject> _rows;
    QString _folder;
    QString _suffix;
    std::vector<Entry> _entries;
    std::vector<Ref<SceneObject>> _rowButtons;
    Action<QString> _onPicked;
};

/// One row of a `FileChooser`: a folder or a file, by its name.
class FileChooserRow final : public Component {
public:
    static void Describe(Describer<FileChooserRow>& d);
    void Init(const QString& text, const QString& glyph, Action<> onClick);
    void OnClick();

private:
    Ref<SceneObject> _button;
    Ref<UILabel> _nameText;
    Action<> _onClick;
};

} // namespace Taleon::Editor
