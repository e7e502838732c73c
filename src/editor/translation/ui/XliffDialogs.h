#pragma once

#include "editor/translation/service/XliffService.h"
#include "platform/async/Task.h"
#include "ui/Controller.h"

#include <functional>

namespace Taleon {
class BlockInstruction;
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

class BookService;
class EditorCharacterService;

/// Exports the open chapter to an XLIFF file and its skeleton in the book's export folder. The source starts on the
/// book's own language, the target on the one chosen last. Files of that name that are there are replaced only when the
/// author answers so.
class XliffDialog final : public Component {
public:
    static void Describe(Describer<XliffDialog>& d);
    void Init(Ref<BlockInstruction> block, const QString& script, Action<> onClose, int bookId);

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
    Ref<Dropdown> _sourceLanguages, _targetLanguages;
    Ref<InputField> _fileName;
    Ref<BlockInstruction> _block;
    QString _script;
    Action<> _onClose;
    int _bookId = 0;
};

/// Reads a translated XLIFF file with its skeleton back into script text, on a pool thread. A file in other languages
/// than the chapter's is refused. The import callback puts the text into the chapter, and answers why it did not
/// where it did not; only then is the import said to be done.
class ImportDialog final : public Component {
public:
    using ImportCallback = std::function<std::optional<QString>(const QString& script)>;

    static void Describe(Describer<ImportDialog>& d);
    void Init(ImportCallback onImport, Action<> onClose, XliffLanguages expected);

    void OnImport();
    /// The close button: asks before typed paths go.
    void OnCloseClick();
    void OnClose();

private:
    bool Missing(const QString& path) const;
    Task<> Import(QString xliff, QString skeleton);
    void Finish(const QString& script, const QStringList& warnings);
    QString RefusalText(const XliffRefusal& refusal) const;

    IoCProvider<DialogManager> _dialogManager;
    Ref<XliffService> _xliffService;
    Ref<IL10nService> _l10n;
    Ref<InputField> _skeletonPath, _xliffPath;
    ImportCallback _onImport;
    Action<> _onClose;
    XliffLanguages _expected;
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
