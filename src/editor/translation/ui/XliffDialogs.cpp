#include "editor/translation/ui/XliffDialogs.h"

#include "editor/app/dialogs/Alert.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/translation/service/XliffService.h"
#include "engine/StoryEngine.h"
#include "engine/instruction/BlockInstruction.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoryState.h"
#include "engine/xliff/LanguageType.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <QFileInfo>

namespace Taleon::Editor {
namespace {

constexpr auto DIALOG_FOG = "UI/Fog/pfDarkFog.prefab@main";

void Run(const Action<>& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

void XliffDialog::Describe(Describer<XliffDialog>& d) {
    using Self = XliffDialog;
    d.Template("UI/ChapterEditor/Xliff/pfXliffDialog.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&Self::_dialogManager, &Self::_xliffService, &Self::_l10n, &Self::_characterService);
    d.Bind("SourceLanguageDropdown", &Self::_sourceLanguages);
    d.Bind("TargetLanguageDropdown", &Self::_targetLanguages);
    d.Bind("FileNameInput", &Self::_fileName);
    d.OnClick("ConvertButton", &Self::OnConvert);
    d.OnClick("CloseButton", &Self::OnClose);
    d.Created(&Self::Init);
}

void XliffDialog::Init(Ref<BlockInstruction> block, const QString& script, Action<> onClose, int bookId) {
    _block = std::move(block);
    _script = script;
    _onClose = std::move(onClose);
    _bookId = bookId;
    UpdateLanguages();
}

void XliffDialog::UpdateLanguages() {
    QStringList names;
    for (const LanguageType language : LanguageTypeUtil::All()) {
        names << LanguageTypeExtensions::GetName(language);
    }
    for (const Ref<Dropdown>& list : {_sourceLanguages, _targetLanguages}) {
        list->ClearOptions();
        list->AddOptions(DropdownUtils::ConvertToOptions(names, *_l10n));
        list->SetValueIndex(0);
    }
}

QString XliffDialog::SelectedCode(const Ref<Dropdown>& list) const {
    return list->Value().toLower();
}

void XliffDialog::OnConvert() {
    // A failure of the characters' request is the application's unobserved task error; the dialog stays open.
    Convert().Forget();
}

Task<> XliffDialog::Convert() {
    const auto characters = co_await _characterService->GetByBook(_bookId);
    const QStringList actors = EditorCharacterService::GetActorNames(characters);
    const StoryEngine engine(_block, 0, New<StoryState>(), New<GlobalVarsState>());
    XliffData data = _xliffService->CreateXliff(engine, _script, *_block, SelectedCode(_sourceLanguages),
                                                SelectedCode(_targetLanguages), actors);
    try {
        _xliffService->SaveXliff(_fileName->Text(), data, [this](const QString& xliff, const QString& skeleton) {
            _dialogManager->ShowModal<Alert>(xliff + ", " + skeleton + u' ' + _l10n->Message("#xliffCompleted"),
                                             Action<>());
        });
    } catch (const std::exception& failure) {
        // A folder that cannot be written: the author is told, and may pick another name.
        _dialogManager->ShowModal<Alert>(QString::fromUtf8(failure.what()), Action<>());
        co_return;
    }
    OnClose();
}

void XliffDialog::OnClose() {
    _dialogManager->Hide(this);
    Run(_onClose);
}

void ImportDialog::Describe(Describer<ImportDialog>& d) {
    using Self = ImportDialog;
    d.Template("UI/ChapterEditor/Xliff/pfImportDialog.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&Self::_dialogManager, &Self::_xliffService, &Self::_l10n);
    d.Bind("SkeletonPathInput", &Self::_skeletonPath);
    d.Bind("XliffPathInput", &Self::_xliffPath);
    d.OnClick("ImportButton", &Self::OnImport);
    d.OnClick("CloseButton", &Self::OnClose);
    d.Created(&Self::Init);
}

void ImportDialog::Init(std::function<void(const QString&)> onImport, Action<> onClose) {
    _onImport = std::move(onImport);
    _onClose = std::move(onClose);
}

bool ImportDialog::Missing(const QString& path) const {
    if (QFileInfo::exists(path)) {
        return false;
    }
    _dialogManager->ShowModal<Alert>(path + u' ' + _l10n->Message("#fileNotFound"), Action<>());
    return true;
}

void ImportDialog::OnImport() {
    const QString skeleton = _skeletonPath->Text() + ".xml";
    const QString xliff = _xliffPath->Text() + ".xliff";
    if (Missing(skeleton) || Missing(xliff)) {
        return;
    }
    QStringList warnings;
    QString script;
    try {
        script = _xliffService->CreateStoryScript(xliff, skeleton, warnings);
    } catch (const std::exception& failure) {
        _dialogManager->ShowModal<Alert>(QString::fromUtf8(failure.what()), Action<>());
        return;
    }
    if (_onImport) {
        _onImport(script);
    }
    if (!warnings.isEmpty()) {
        _dialogManager->ShowModal<ImportWarningsDialog>(warnings, Action<>([this] { OnClose(); }));
        return;
    }
    _dialogManager->ShowModal<Alert>(_l10n->Message("#importCompleted"), Action<>());
    OnClose();
}

void ImportDialog::OnClose() {
    _dialogManager->Hide(this);
    Run(_onClose);
}

void ImportWarningsDialog::Describe(Describer<ImportWarningsDialog>& d) {
    using Self = ImportWarningsDialog;
    d.Template("UI/ChapterEditor/Xliff/pfImportWarningsDialog.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&Self::_dialogManager);
    d.Bind("WarningsText", &Self::_text);
    d.OnClick("OkButton", &Self::OnOk);
    d.OnClick("CloseButton", &Self::OnOk);
    d.Created(&Self::Init);
}

void ImportWarningsDialog::Init(const QStringList& warnings, Action<> onClose) {
    QString text;
    for (const QString& warning : warnings) {
        text += warning + u'\n';
    }
    // Translators' text is shown as written, never read for tags or keys.
    _text->RenderText(text);
    _onClose = std::move(onClose);
}

void ImportWarningsDialog::OnOk() {
    Run(_onClose);
    _dialogManager->Hide(this);
}

} // namespace Taleon::Editor
