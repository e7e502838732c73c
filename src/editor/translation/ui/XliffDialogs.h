#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/translation/service/ImportPlace.h"
#include "editor/translation/service/XliffService.h"
#include "platform/async/Task.h"
#include "ui/Controller.h"

#include <functional>
#include <optional>
#include <vector>

namespace Taleon {
class BlockInstruction;
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

class BookService;
class ChapterService;
class EditorCharacterService;
class ScriptLocalStorage;

/// Exports the open chapter to an XLIFF file and its skeleton in the book's export folder. The source starts on the
/// book's own language, the target on the one chosen last. Files of that name that are there are replaced only when the
/// author answers so. Once they are written, imports into the chapter read against its text as exported.
class XliffDialog final : public Component {
public:
    static void Describe(Describer<XliffDialog>& d);
    /// The skeleton names `chapterId`, the chapter that the script is, so that an import reads against it.
    void Init(Ref<BlockInstruction> block, const QString& script, Action<> onClose, int bookId, int chapterId);

    void OnConvert();
    /// The close button: asks before a typed name goes.
    void OnCloseClick();
    void OnClose();

private:
    /// The stored setting that keeps the target chosen last.
    static constexpr auto LAST_TARGET = "xliffLastTarget";

    Task<> Convert();
    void Save(const QString& fileName, XliffData& data, const QString& folder);
    void UpdateLanguages();
    Task<> SelectBookLanguage();
    QString SelectedCode(const Ref<Dropdown>& list) const;

    IoCProvider<DialogManager> _dialogManager;
    Ref<XliffService> _xliffService;
    Ref<IL10nService> _l10n;
    Ref<EditorCharacterService> _characterService;
    Ref<BookService> _bookService;
    Ref<ScriptLocalStorage> _localStorage;
    Ref<Dropdown> _sourceLanguages, _targetLanguages;
    Ref<InputField> _fileName;
    Ref<BlockInstruction> _block;
    QString _script;
    Action<> _onClose;
    ShownForm _shown;
    int _bookId = 0;
    int _chapterId = 0;
};

/// The chapter that an import goes into, as it stands when the import dialog opens, and the ways into it.
struct ImportChapter {
    /// The chapter's script, and the caret's row in it (from 0).
    QString Text;
    int CaretRow = 0;
    /// The languages that the file must be written in.
    XliffExpected Languages;
    /// Where a name (not a whole path) is looked for, first to last: where the export puts the chapter's files.
    QStringList Folders;
    /// Why the text would not go in as `place` says, in the author's language; nothing where it would.
    std::function<std::optional<QString>(const QString& script, const ImportPlace& place)> Refusal;
    /// Puts the text in as `place` says.
    std::function<void(const QString& script, const ImportPlace& place)> Put;
    /// The chapters whose files are this chapter's: the chapter itself and, for a translation, its original. Files
    /// whose skeleton names another are asked about by that chapter's name before they are read; none given takes any.
    std::vector<int> Chapters;
    /// The author's chapter that the files were made from, as it stands, by the chapter that the skeleton names (none
    /// in a skeleton exported before it named one): the only original of the import.
    std::function<Task<QString>(std::optional<int> named)> Authors;
};

/// Reads a translated XLIFF file with its skeleton back into script text, on a pool thread. A file in other languages
/// than the chapter's is refused. A name typed is looked for in the chapter's export folders and then in the working
/// folder, and a file can be chosen by keys (F4 or Alt+Down in its field, or its browse button). Before the text goes
/// in, a question says how many lines it brings and where they go (`ImportPlace`); Yes puts it in, and only then is
/// the import said to be done. No leaves the dialog open, as a text that the chapter refuses does. Files whose skeleton
/// names another chapter are asked about first, by that chapter's name, the keys on No; those of a chapter that cannot
/// be found are refused.
class ImportDialog final : public Component {
public:
    static void Describe(Describer<ImportDialog>& d);
    void Init(ImportChapter chapter, Action<> onClose);

    void OnImport();
    void OnSkeletonBrowse();
    void OnXliffBrowse();
    /// The close button: asks before typed paths go.
    void OnCloseClick();
    void OnClose();

    /// Where a name is looked for, first to last: the chapter's export folders, then the working folder.
    QStringList LookedIn() const;
    /// The file that a field's text names, with `suffix` added unless the text ends with it: a whole path as it
    /// stands, a name in the first of `folders` that holds it, or nothing where none does.
    static std::optional<QString> FileNamed(const QString& typed, const QString& suffix, const QStringList& folders);
    /// The words of the question before the text goes in.
    static QString PlaceText(const IL10nService& l10n, const ImportPlace& place);

private:
    void Awake() override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    /// The file of a field, or nothing after an alert that names where it was looked for.
    std::optional<QString> Found(const Ref<InputField>& field, const QString& suffix) const;
    void Browse(const Ref<InputField>& field, const QString& suffix, const QString& title);
    /// `accepted`: the other chapter whose files the author chose to import all the same.
    Task<> Import(QString xliff, QString skeleton, std::optional<int> accepted = std::nullopt);
    /// Whether files that the skeleton says were exported from `named` are this chapter's.
    bool IsOwn(const std::optional<int>& named, const std::optional<int>& accepted) const;
    void AskAboutOtherChapter(const QString& xliff, const QString& skeleton, int named, const QString& name);
    void Ask(const QString& script, const QStringList& warnings, const ImportPlace& place);
    void Finish(const QString& script, const QStringList& warnings, const ImportPlace& place);
    QString RefusalText(const XliffRefusal& refusal) const;

    IoCProvider<DialogManager> _dialogManager;
    Ref<XliffService> _xliffService;
    Ref<IL10nService> _l10n;
    Ref<ChapterService> _chapterService;
    Ref<BookService> _bookService;
    Ref<InputField> _skeletonPath, _xliffPath;
    Ref<UILabel> _foldersText;
    ImportChapter _chapter;
    Action<> _onClose;
    bool _importing = false;
};

/// The warnings of an import, one to a line.
class ImportWarningsDialog final : public Component {
public:
    static constexpr qsizetype SHOWN_WARNINGS = 200;
    static constexpr qsizetype SHOWN_LENGTH = 300;

    static void Describe(Describer<ImportWarningsDialog>& d);
    void Init(const QStringList& warnings, Action<> onClose);

    void OnOk();

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _text;
    Action<> _onClose;
};

} // namespace Taleon::Editor
