#include "editor/translation/ui/XliffDialogs.h"

#include "core/util/StringExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/FileChooser.h"
#include "editor/base/dialogs/ReplaceQuestion.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/service/BookService.h"
#include "editor/library/service/ChapterService.h"
#include "editor/script/service/ScriptLocalStorage.h"
#include "editor/translation/service/ChapterName.h"
#include "editor/translation/service/XliffService.h"
#include "engine/StoryEngine.h"
#include "engine/instruction/BlockInstruction.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoryState.h"
#include "engine/xliff/LanguageType.h"
#include "platform/async/Background.h"
#include "platform/async/UnlessCanceled.h"
#include "platform/scene/Input.h"
#include "platform/scene/TextLiteral.h"
#include "platform/storage/StoredSettings.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <QDir>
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
    d.Inject(&Self::_dialogManager, &Self::_xliffService, &Self::_l10n, &Self::_characterService, &Self::_bookService,
             &Self::_localStorage);
    d.Bind("SourceLanguageDropdown", &Self::_sourceLanguages);
    d.Bind("TargetLanguageDropdown", &Self::_targetLanguages);
    d.Bind("FileNameInput", &Self::_fileName);
    d.OnClick("ConvertButton", &Self::OnConvert);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void XliffDialog::Init(Ref<BlockInstruction> block, const QString& script, Action<> onClose, int bookId,
                       int chapterId) {
    _block = std::move(block);
    _script = script;
    _onClose = std::move(onClose);
    _bookId = bookId;
    _chapterId = chapterId;
    UpdateLanguages();
    _shown = ShownForm(Owner());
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
    // The book's language is the form's own choice, not the author's.
    _shown = ShownForm(Owner());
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
        XliffService::NameChapter(*data, _chapterId);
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
    // The files are made from the chapter as it stands: an import of them reads against that text, no longer against
    // the one from before an earlier import.
    _localStorage->ForgetBeforeImports(_chapterId);
    OnClose();
}

// A name typed goes only when the author says so.
void XliffDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, TypedIf(!_fileName->Text().isEmpty()) | _shown.Change(),
                    Action<>(Bind(this, [this] { OnClose(); })));
}

void XliffDialog::OnClose() {
    _dialogManager->Hide(this);
    Run(_onClose);
}

void ImportDialog::Describe(Describer<ImportDialog>& d) {
    using Self = ImportDialog;
    d.Template("UI/ChapterEditor/Xliff/pfImportDialog.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&Self::_dialogManager, &Self::_xliffService, &Self::_l10n, &Self::_chapterService, &Self::_bookService);
    d.Bind("SkeletonPathInput", &Self::_skeletonPath);
    d.Bind("XliffPathInput", &Self::_xliffPath);
    d.Bind("FoldersText", &Self::_foldersText);
    d.OnClick("SkeletonBrowseButton", &Self::OnSkeletonBrowse);
    d.OnClick("XliffBrowseButton", &Self::OnXliffBrowse);
    d.OnClick("ImportButton", &Self::OnImport);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void ImportDialog::Init(ImportChapter chapter, Action<> onClose) {
    _chapter = std::move(chapter);
    _onClose = std::move(onClose);
    QStringList shown;
    for (const QString& folder : LookedIn()) {
        shown << QDir::toNativeSeparators(folder);
    }
    _foldersText->RenderText(_l10n->Message("#importLookedIn") + u'\n' + LiteralText(shown.join(u'\n')));
}

void ImportDialog::Awake() {
    Input::KeyPressed().Subscribe(this, &ImportDialog::OnKey);
}

// F4 or Alt+Down in a field opens its chooser, as in every field that has a browser.
void ImportDialog::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool opens = (key == Qt::Key_F4 && !(modifiers & ~Qt::KeypadModifier)) ||
                       (key == Qt::Key_Down && modifiers.testFlag(Qt::AltModifier));
    if (!opens || _dialogManager->TopOpenDialogObject() != Owner()) {
        return;
    }
    if (_skeletonPath->IsFocused()) {
        OnSkeletonBrowse();
    } else if (_xliffPath->IsFocused()) {
        OnXliffBrowse();
    }
}

QStringList ImportDialog::LookedIn() const {
    QStringList folders;
    for (const QString& folder : _chapter.Folders + QStringList{ExportFiles::TranslatedBooksPath()}) {
        const QString whole = QDir(folder).absolutePath();
        if (!folder.isEmpty() && !folders.contains(whole)) {
            folders << whole;
        }
    }
    return folders;
}

std::optional<QString> ImportDialog::FileNamed(const QString& typed, const QString& suffix,
                                               const QStringList& folders) {
    const QString name = typed.endsWith(suffix, Qt::CaseInsensitive) ? typed : typed + suffix;
    // A whole path is the author's own choice, wherever it leads.
    if (QDir::isAbsolutePath(name)) {
        return QFileInfo(name).isFile() ? std::optional(name) : std::nullopt;
    }
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) {
            return QDir::cleanPath(path);
        }
    }
    return std::nullopt;
}

std::optional<QString> ImportDialog::Found(const Ref<InputField>& field, const QString& suffix) const {
    const QString typed = field->Text();
    const QStringList folders = LookedIn();
    if (std::optional<QString> path = FileNamed(typed, suffix, folders)) {
        return path;
    }
    const QString name = typed.endsWith(suffix, Qt::CaseInsensitive) ? typed : typed + suffix;
    QString message;
    if (QDir::isAbsolutePath(name)) {
        message = LiteralText(QDir::toNativeSeparators(name)) + u' ' + _l10n->Message("#fileNotFound");
    } else {
        QStringList shown;
        for (const QString& folder : folders) {
            shown << QDir::toNativeSeparators(folder);
        }
        message =
            _l10n->Message("#importNotFoundIn", {{"file", LiteralText(name)}}) + u'\n' + LiteralText(shown.join(u'\n'));
    }
    _dialogManager->ShowModal<Alert>(message, Action<>());
    return std::nullopt;
}

void ImportDialog::OnSkeletonBrowse() {
    Browse(_skeletonPath, ".xml", _l10n->Message("#importSkeletonChooserTitle"));
}

void ImportDialog::OnXliffBrowse() {
    Browse(_xliffPath, ".xliff", _l10n->Message("#importXliffChooserTitle"));
}

// The chooser opens where the field's file is, else where the export puts the chapter's files. A file of the first
// export folder is given by its name, as the export named it; any other by its whole path.
void ImportDialog::Browse(const Ref<InputField>& field, const QString& suffix, const QString& title) {
    const QStringList folders = LookedIn();
    const QString current = FileNamed(field->Text(), suffix, folders).value_or(QString());
    _dialogManager->ShowModal<FileChooser>(
        title, folders.front(), current, suffix, Action<QString>(Bind(this, [field, folders](const QString& path) {
            const QFileInfo file(path);
            const bool inFirst = QDir(file.absolutePath()) == QDir(folders.front());
            field->SetText(inFirst ? file.fileName() : QDir::toNativeSeparators(file.absoluteFilePath()));
            field->SetFocused(true);
        })));
}

void ImportDialog::OnImport() {
    if (_importing) {
        return;
    }
    // The skeleton is looked for first: it is the one named when both are missing.
    const std::optional<QString> skeleton = Found(_skeletonPath, ".xml");
    if (!skeleton) {
        return;
    }
    const std::optional<QString> xliff = Found(_xliffPath, ".xliff");
    if (!xliff) {
        return;
    }
    Import(*xliff, *skeleton).Forget();
}

bool ImportDialog::IsOwn(const std::optional<int>& named, const std::optional<int>& accepted) const {
    return !named || _chapter.Chapters.empty() || named == accepted ||
           std::find(_chapter.Chapters.begin(), _chapter.Chapters.end(), *named) != _chapter.Chapters.end();
}

// Files of another chapter hold that chapter's lines: they go in only when the author says so, the keys on No.
void ImportDialog::AskAboutOtherChapter(const QString& xliff, const QString& skeleton, int named, const QString& name) {
    const QString message = _l10n->Message("#importOtherChapterQuestion",
                                           {{"file", LiteralText(QFileInfo(skeleton).fileName())}, {"chapter", name}});
    _dialogManager->ShowModal<ConfirmKeeping>(
        _l10n->Message("#importTitle"), message,
        Action<>(Bind(this, [this, xliff, skeleton, named] { Import(xliff, skeleton, named).Forget(); })), Action<>());
}

Task<> ImportDialog::Import(QString xliff, QString skeleton, std::optional<int> accepted) {
    struct Imported {
        QString Script;
        QStringList Warnings;
        ImportPlace Place;
    };
    _importing = true;
    std::optional<Imported> imported;
    // The reading of a large file would hold the editor: it goes to a pool thread, and the dialog waits for it.
    try {
        // The chapter that the skeleton names is read as it stands now, and the files against it.
        const std::optional<int> named = co_await UnlessCanceled(
            Background::Compute([skeleton] { return XliffService::ChapterNamedBy(skeleton); }), DestroyToken());
        if (!IsOwn(named, accepted)) {
            const std::optional<QString> name =
                co_await UnlessCanceled(ChapterName(*_chapterService, *_bookService, *_l10n, *named), DestroyToken());
            _importing = false;
            if (!name) {
                _dialogManager->ShowModal<Alert>(
                    _l10n->Message("#importOtherChapterUnknown", {{"file", LiteralText(QFileInfo(skeleton).fileName())},
                                                                  {"chapter", QString::number(*named)}}),
                    Action<>());
            } else {
                AskAboutOtherChapter(xliff, skeleton, *named, *name);
            }
            co_return;
        }
        XliffExpected expected = _chapter.Languages;
        expected.Chapters = _chapter.Chapters;
        if (accepted) {
            expected.Chapters.push_back(*accepted);
        }
        const QString original =
            _chapter.Authors ? co_await UnlessCanceled(_chapter.Authors(named), DestroyToken()) : _chapter.Text;
        imported = co_await UnlessCanceled(Background::Compute([service = _xliffService, xliff, skeleton, original,
                                                                expected, texts = XliffImportTexts::In(*_l10n),
                                                                chapter = _chapter.Text, caretRow = _chapter.CaretRow] {
                                               QStringList warnings;
                                               QString script = service->CreateStoryScript(xliff, skeleton, original,
                                                                                           warnings, expected, texts);
                                               const ImportPlace place = ImportPlace::Of(chapter, caretRow, script);
                                               return Imported{std::move(script), std::move(warnings), place};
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
    Ask(imported->Script, imported->Warnings, imported->Place);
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

QString ImportDialog::PlaceText(const IL10nService& l10n, const ImportPlace& place) {
    const QString row = QString::number(place.Row + 1);
    const QString lines = QString::number(place.ChapterLines);
    QString where;
    switch (place.How) {
    case ImportPlace::Way::IntoEmpty: where = l10n.Message("#importIntoEmpty", {{"row", row}}); break;
    case ImportPlace::Way::InPlaceOfText:
        where = l10n.Plural("#importInPlaceOfText", place.ChapterLines, {{"count", lines}, {"row", row}});
        break;
    case ImportPlace::Way::AtRow:
        where = l10n.Plural("#importAtRow", place.ChapterLines, {{"count", lines}, {"row", row}});
        break;
    }
    return l10n.Plural("#importBrings", place.Lines, {{"count", QString::number(place.Lines)}}) + u' ' + where;
}

// Where the text goes is said before it goes in; a text that the chapter would refuse is said at once instead.
void ImportDialog::Ask(const QString& script, const QStringList& warnings, const ImportPlace& place) {
    if (const std::optional<QString> refused = _chapter.Refusal ? _chapter.Refusal(script, place) : std::nullopt) {
        // Nothing reached the chapter: the dialog stays, for another file.
        _dialogManager->ShowModal<Alert>(_l10n->Message("#importNotInserted", {{"reason", *refused}}), Action<>());
        return;
    }
    const QString message = PlaceText(*_l10n, place) + u'\n' + _l10n->Message("#importPutQuestion");
    Action<> put(Bind(this, [this, script, warnings, place] { Finish(script, warnings, place); }));
    // Yes puts the chapter's own text aside: the keys start on No, as before anything is replaced.
    if (place.How == ImportPlace::Way::InPlaceOfText) {
        _dialogManager->ShowModal<ConfirmKeeping>(_l10n->Message("#importTitle"), message, std::move(put), Action<>());
    } else {
        _dialogManager->ShowModal<Confirm>(_l10n->Message("#importTitle"), message, std::move(put), Action<>());
    }
}

void ImportDialog::Finish(const QString& script, const QStringList& warnings, const ImportPlace& place) {
    if (_chapter.Put) {
        _chapter.Put(script, place);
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
                    TypedIf(!_skeletonPath->Text().isEmpty() || !_xliffPath->Text().isEmpty()),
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
