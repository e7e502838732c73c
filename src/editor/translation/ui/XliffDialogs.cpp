#include "editor/translation/ui/XliffDialogs.h"

#include "core/util/StringExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/ReplaceQuestion.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/model/Book.h"
#include "editor/library/service/BookService.h"
#include "editor/translation/service/XliffService.h"
#include "engine/StoryEngine.h"
#include "engine/instruction/BlockInstruction.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoryState.h"
#include "engine/xliff/LanguageType.h"
#include "platform/async/Background.h"
#include "platform/async/UnlessCanceled.h"
#include "platform/storage/StoredSettings.h"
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
    d.Inject(&Self::_dialogManager, &Self::_xliffService, &Self::_l10n, &Self::_characterService, &Self::_bookService);
    d.Bind("SourceLanguageDropdown", &Self::_sourceLanguages);
    d.Bind("TargetLanguageDropdown", &Self::_targetLanguages);
    d.Bind("FileNameInput", &Self::_fileName);
    d.OnClick("ConvertButton", &Self::OnConvert);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void XliffDialog::Init(Ref<BlockInstruction> block, const QString& script, Action<> onClose, int bookId) {
    _block = std::move(block);
    _script = script;
    _onClose = std::move(onClose);
    _bookId = bookId;
    UpdateLanguages();
    SelectBookLanguage().Forget();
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
    const QString lastTarget = StoredSettings::GetString(LAST_TARGET);
    if (names.contains(lastTarget)) {
        _targetLanguages->SetValue(lastTarget);
    }
}

Task<> XliffDialog::SelectBookLanguage() {
    const Ref<XliffDialog> self(this);
    const Ref<Book> book = co_await _bookService->Get(_bookId);
    const int language = book ? book->Language : -1;
    if (Taleon::IsDestroyed(self) || language < 0 || language >= int(LanguageTypeUtil::All().size())) {
        co_return;
    }
    _sourceLanguages->SetValue(LanguageTypeExtensions::GetName(LanguageTypeUtil::ById(language)));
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
    std::shared_ptr<XliffData> data;
    try {
        data = std::make_shared<XliffData>(_xliffService->CreateXliff(
            engine, _script, *_block, SelectedCode(_sourceLanguages), SelectedCode(_targetLanguages), actors));
    } catch (const XliffRefusal& refusal) {
        // A chapter that no XLIFF file can carry: the author is told which line to mend, and nothing is written.
        _dialogManager->ShowModal<Alert>(_l10n->Message(refusal.Key, refusal.Values), Action<>());
        co_return;
    }
    StoredSettings::SetString(LAST_TARGET, _targetLanguages->Value());
    QString folder;
    try {
        folder = ExportFiles::BookFolder(_bookId);
    } catch (const std::exception& failure) {
        _dialogManager->ShowModal<Alert>(QString::fromUtf8(failure.what()), Action<>());
        co_return;
    }
    // A translator's work may be in a file of that name: it is replaced only when the author says so. Kept, the
    // dialog stays for another name.
    const QString fileName = _fileName->Text();
    const auto [xliff, skeleton] = XliffService::SavedPaths(fileName, folder);
    WriteUnlessKept(*_dialogManager.Require(), *_l10n, {xliff, skeleton},
                    Bind(this, [this, data, fileName, folder] { Save(fileName, *data, folder); }));
}

void XliffDialog::Save(const QString& fileName, XliffData& data, const QString& folder) {
    try {
        _xliffService->SaveXliff(
            fileName, data,
            [this, folder](const QString& xliff, const QString& skeleton) {
                _dialogManager->ShowModal<ExportedAlert>(_l10n->Message("#xliffCompleted"),
                                                         QStringList{xliff, skeleton}, folder, Action<>());
            },
            folder);
    } catch (const XliffRefusal& refusal) {
        // A folder that cannot be written: the author is told, and may pick another name.
        _dialogManager->ShowModal<Alert>(_l10n->Message(refusal.Key, refusal.Values), Action<>());
        return;
    } catch (const std::exception& failure) {
        _dialogManager->ShowModal<Alert>(QString::fromUtf8(failure.what()), Action<>());
        return;
    }
    OnClose();
}

// A name typed goes only when the author says so.
void XliffDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, !_fileName->Text().isEmpty(),
                    Action<>(Bind(this, [this] { OnClose(); })));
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
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void ImportDialog::Init(ImportCallback onImport, Action<> onClose, XliffLanguages expected) {
    _onImport = std::move(onImport);
    _onClose = std::move(onClose);
    _expected = std::move(expected);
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
    if (_importing || Missing(skeleton) || Missing(xliff)) {
        return;
    }
    Import(xliff, skeleton).Forget();
}

Task<> ImportDialog::Import(QString xliff, QString skeleton) {
    using Imported = std::pair<QString, QStringList>;
    _importing = true;
    std::optional<Imported> imported;
    // The reading of a large file would hold the editor: it goes to a pool thread, and the dialog waits for it.
    try {
        imported = co_await UnlessCanceled(
            Background::Compute(
                [service = _xliffService, xliff, skeleton, expected = _expected, texts = XliffImportTexts::In(*_l10n)] {
                    QStringList warnings;
                    QString script = service->CreateStoryScript(xliff, skeleton, warnings, expected, texts);
                    return Imported(std::move(script), std::move(warnings));
                }),
            DestroyToken());
    } catch (const OperationCanceledException&) {
        // Closed while the file was read: nothing is left to tell.
        co_return;
    } catch (const XliffRefusal& refusal) {
        _importing = false;
        _dialogManager->ShowModal<Alert>(RefusalText(refusal), Action<>());
        co_return;
    } catch (const std::exception& failure) {
        _importing = false;
        _dialogManager->ShowModal<Alert>(QString::fromUtf8(failure.what()), Action<>());
        co_return;
    }
    _importing = false;
    Finish(imported->first, imported->second);
}

QString ImportDialog::RefusalText(const XliffRefusal& refusal) const {
    Substitutions values = refusal.Values;
    if (refusal.Key == "#importWrongTarget" || refusal.Key == "#importWrongSource") {
        // Languages by their names, with the code that the file writes.
        for (const char* key : {"file", "chapter"}) {
            const QString code = values.Get(key);
            const QString name = _l10n->Message(u'#' + code);
            values.Set(key, (name.startsWith(u'#') ? code : StringExtenstions::Capitalize(name)) + " (" + code + ")");
        }
    }
    return _l10n->Message(refusal.Key, values);
}

void ImportDialog::Finish(const QString& script, const QStringList& warnings) {
    if (const std::optional<QString> refused = _onImport ? _onImport(script) : std::nullopt) {
        // Nothing reached the chapter: the dialog stays, for another file.
        _dialogManager->ShowModal<Alert>(_l10n->Message("#importNotInserted", {{"reason", *refused}}), Action<>());
        return;
    }
    if (!warnings.isEmpty()) {
        _dialogManager->ShowModal<ImportWarningsDialog>(warnings, Action<>([this] { OnClose(); }));
        return;
    }
    _dialogManager->ShowModal<Alert>(_l10n->Message("#importCompleted"), Action<>());
    OnClose();
}

// The paths typed go only when the author says so.
void ImportDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_l10n,
                    !_skeletonPath->Text().isEmpty() || !_xliffPath->Text().isEmpty(),
                    Action<>(Bind(this, [this] { OnClose(); })));
}

void ImportDialog::OnClose() {
    _dialogManager->Hide(this);
    Run(_onClose);
}

void ImportWarningsDialog::Describe(Describer<ImportWarningsDialog>& d) {
    using Self = ImportWarningsDialog;
    d.Template("UI/ChapterEditor/Xliff/pfImportWarningsDialog.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&Self::_dialogManager, &Self::_l10n);
    d.Bind("WarningsText", &Self::_text);
    d.OnClick("OkButton", &Self::OnOk);
    d.OnClick("CloseButton", &Self::OnOk);
    d.Created(&Self::Init);
}

void ImportWarningsDialog::Init(const QStringList& warnings, Action<> onClose) {
    // A label lays out all it holds at once: a file of many or long faults is shown in part.
    QString text;
    for (const QString& warning : warnings.first(std::min<qsizetype>(warnings.size(), SHOWN_WARNINGS))) {
        text += (warning.size() > SHOWN_LENGTH ? warning.first(SHOWN_LENGTH) + u'…' : warning) + u'\n';
    }
    if (warnings.size() > SHOWN_WARNINGS) {
        text += _l10n->Message("#importWarningsMore", {{"count", QString::number(warnings.size() - SHOWN_WARNINGS)}});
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
