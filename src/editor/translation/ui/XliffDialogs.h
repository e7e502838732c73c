#pragma once

#include "platform/async/Task.h"
#include "ui/Controller.h"

#include <functional>

namespace Taleon {
class BlockInstruction;
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

class EditorCharacterService;
class XliffService;

/// Exports the open chapter to an XLIFF file and its skeleton.
class XliffDialog final : public Component {
public:
    static void Describe(Describer<XliffDialog>& d);
    void Init(Ref<BlockInstruction> block, const QString& script, Action<> onClose, int bookId);

    void OnConvert();
    void OnClose();

private:
    Task<> Convert();
    void UpdateLanguages();
    QString SelectedCode(const Ref<Dropdown>& list) const;

    IoCProvider<DialogManager> _dialogManager;
    Ref<XliffService> _xliffService;
    Ref<IL10nService> _l10n;
    Ref<EditorCharacterService> _characterService;
    Ref<Dropdown> _sourceLanguages, _targetLanguages;
    Ref<InputField> _fileName;
    Ref<BlockInstruction> _block;
    QString _script;
    Action<> _onClose;
    int _bookId = 0;
};

/// Reads a translated XLIFF file with its skeleton back into script text.
class ImportDialog final : public Component {
public:
    static void Describe(Describer<ImportDialog>& d);
    void Init(std::function<void(const QString&)> onImport, Action<> onClose);

    void OnImport();
    void OnClose();

private:
    bool Missing(const QString& path) const;

    IoCProvider<DialogManager> _dialogManager;
    Ref<XliffService> _xliffService;
    Ref<IL10nService> _l10n;
    Ref<InputField> _skeletonPath, _xliffPath;
    std::function<void(const QString&)> _onImport;
    Action<> _onClose;
};

/// The warnings of an import, one to a line.
class ImportWarningsDialog final : public Component {
public:
    static void Describe(Describer<ImportWarningsDialog>& d);
    void Init(const QStringList& warnings, Action<> onClose);

    void OnOk();

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<UILabel> _text;
    Action<> _onClose;
};

} // namespace Taleon::Editor
