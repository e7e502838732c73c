/*
 * Lists a folder as rows and hands the path of the chosen file to a callback. Init stores the
 * suffix and callback and calls Show, which rebuilds the entries, the rows and the ring together.
 * A click on a row, or Backspace for the folder above, goes through Choose, which either shows
 * another folder or ends in Pick. `_entries` and `_rowButtons` run in parallel, so one index
 * serves both.
 */
#include "editor/base/dialogs/FileChooser.h"

#include "core/l10n/IL10nService.h"
#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/dialogs/DialogKeys.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Input.h"
#include "platform/scene/TextLiteral.h"
#include "ui/UIService.h"
#include "ui/dialogs/DialogManager.h"

#include <QDir>
#include <QFileInfo>

namespace Taleon::Editor {
namespace {

constexpr auto ROW_TEMPLATE = "pfFileChooserRow";

} // namespace

void FileChooser::Describe(Describer<FileChooser>& d) {
    using Self = FileChooser;
    d.Template("UI/Dialog/pfFileChooser.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_uiService, &Self::_l10n);
    d.Bind("TitleText", &Self::_titleText);
    d.Bind("FolderText", &Self::_folderText);
    d.Bind("NoneText", &Self::_noneText);
    d.Bind("Rows", &Self::_rows);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void FileChooser::Init(const QString& title, const QString& folder, const QString& current, const QString& suffix,
                       Action<QString> onPicked) {
    // Set before Show, which lists the files by this suffix.
    _suffix = suffix;
    _onPicked = std::move(onPicked);
    _titleText->RenderText(title);
    const QFileInfo file(current);
    // A relative path would be looked up from the process's working directory, so it falls back to
    // `folder`, as does a file that has gone or a path that names a folder.
    if (!current.isEmpty() && file.isAbsolute() && file.isFile()) {
        Show(file.absolutePath(), file.absoluteFilePath());
    } else {
        Show(folder, {});
    }
}

void FileChooser::Awake() {
    Input::KeyPressed().Subscribe(this, &FileChooser::OnKey);
}

std::vector<FileChooser::Entry> FileChooser::EntriesOf(const QString& folder) const {
    std::vector<Entry> entries;
    QDir dir(folder);
    // Climbs on a copy, since `dir` is still needed for the listings below. At a root there is
    // nothing above, so the list has no parent entry; elsewhere it comes first, where OnKey looks
    // for it.
    if (QDir above = dir; above.cdUp()) {
        entries.push_back({above.absolutePath(), true, true});
    }
    constexpr QDir::SortFlags BY_NAME = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, BY_NAME)) {
        entries.push_back({sub.absoluteFilePath(), true, false});
    }
    // With the suffix ".xliff" the filter is "*.xliff". Qt matches it without regard to case, so
    // "A.XLIFF" is listed too.
    for (const QFileInfo& file : dir.entryInfoList({u'*' + _suffix}, QDir::Files, BY_NAME)) {
        entries.push_back({file.absoluteFilePath(), false, false});
    }
    return entries;
}

void FileChooser::Show(const QString& folder, const QString& ringed) {
    // `folder` may refer to a path inside `_entries`, so it is read here, before the entries are
    // replaced, and not again below.
    _folder = QDir(folder).absolutePath();
    _folderText->RenderText(LiteralText(QDir::toNativeSeparators(_folder)));
    TransformExtensions::RemoveAllChildren(_rows);
    _rowButtons.clear();
    _entries = EntriesOf(_folder);
    const auto files = std::ranges::count_if(_entries, [](const Entry& entry) { return !entry.IsFolder; });
    // Counted in signed numbers, as 5 entries less 300 would wrap round in size_t. 312 entries
    // give 12 hidden; the cut takes them from the end, so files go before folders.
    const qsizetype hidden = std::max<qsizetype>(0, qsizetype(_entries.size()) - SHOWN_ROWS);
    _entries.resize(_entries.size() - size_t(hidden));
    for (const Entry& entry : _entries) {
        AddRow(entry);
    }
    if (hidden > 0) {
        _noneText->RenderText(_l10n->Message("#fileChooserMore", {{"count", QString::number(hidden)}}));
    } else {
        // The empty text clears what an earlier folder left here.
        _noneText->RenderText(files == 0 ? _l10n->Message("#fileChooserNone", {{"suffix", _suffix}}) : QString());
    }
    // The keys start on the file or folder asked for, else on the first file, else on the first folder below.
    const auto at = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.Path == ringed; });
    const auto file = std::ranges::find_if(_entries, [](const Entry& entry) { return !entry.IsFolder; });
    const auto below = std::ranges::find_if(_entries, [](const Entry& entry) { return !entry.IsParent; });
    const auto start = at != _entries.end() ? at : file != _entries.end() ? file : below;
    // With the parent as the only entry none of the three searches finds a row, and the ring goes
    // to row 0; with no entries at all it is -1, no row. A ringed path that was cut off above is
    // not found either.
    Ring(start != _entries.end() ? int(start - _entries.begin()) : (_entries.empty() ? -1 : 0));
}

void FileChooser::AddRow(const Entry& entry) {
    const QString text = entry.IsParent ? _l10n->Message("#fileChooserUp") : QFileInfo(entry.Path).fileName();
    const Ref<SceneObject> row = ObjectTemplate::FindEmbedded(ROW_TEMPLATE)->Instantiate(_rows);
    // The callback holds its own copy of the entry, because Show replaces `_entries` while rows
    // are being chosen.
    _uiService->AttachController<FileChooserRow>(row, LiteralText(text),
                                                 QString(entry.IsParent   ? "back"
                                                         : entry.IsFolder ? "folder"
                                                                          : "file"),
                                                 Action<>(Bind(this, [this, entry] { Choose(entry); })));
    _rowButtons.push_back(row);
}

// Going up passes a copy of `_folder`, which Show overwrites first: from /a/b up to /a, the ring
// lands on /a/b.
void FileChooser::Choose(const Entry& entry) {
    if (!entry.IsFolder) {
        Pick(entry.Path);
        return;
    }
    // Back up, the keys are on the folder that was left.
    Show(entry.Path, entry.IsParent ? _folder : QString());
}

void FileChooser::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag alone does not count as a modifier. Keys are left alone while another dialog
    // lies on top.
    if ((modifiers & ~Qt::KeypadModifier) || _dialogManager->TopOpenDialogObject() != Owner()) {
        return;
    }
    // The arrows and the page keys go through the rows as through any list's (`DialogKeys`).
    if (key == Qt::Key_Backspace && !_entries.empty() && _entries.front().IsParent) {
        Choose(_entries.front());
    }
}

void FileChooser::Ring(int row) {
    for (size_t index = 0; index < _rowButtons.size(); ++index) {
        // Written to every row, so the old ring goes out as the new one lights; -1 matches no row
        // and clears them all.
        _rowButtons[index]->View().Write("keyFocus", int(index) == row);
    }
    if (row >= 0 && row < int(_rowButtons.size())) {
        DialogKeys::ScrollIntoView(_rowButtons[size_t(row)]);
    }
}

void FileChooser::Pick(const QString& path) {
    _dialogManager->Hide(this);
    // Emptied before it is called, so the callback runs once at most, and only after the dialog
    // was told to hide.
    if (Action<QString> picked = std::exchange(_onPicked, nullptr)) {
        picked(path);
    }
}

void FileChooser::OnCloseClick() {
    _dialogManager->Hide(this);
}

void FileChooserRow::Describe(Describer<FileChooserRow>& d) {
    d.Template(ROW_TEMPLATE);
    d.Bind("NameText", &FileChooserRow::_nameText);
    d.OnClick("", &FileChooserRow::OnClick);
    d.Created(&FileChooserRow::Init);
}

void FileChooserRow::Init(const QString& text, const QString& glyph, Action<> onClick) {
    _nameText->RenderText(text);
    // One of the words "back", "folder" or "file" that AddRow chooses.
    Owner()->View().Write("glyph", glyph);
    _onClick = std::move(onClick);
}

void FileChooserRow::OnClick() {
    if (_onClick) {
        _onClick();
    }
}

} // namespace Taleon::Editor
