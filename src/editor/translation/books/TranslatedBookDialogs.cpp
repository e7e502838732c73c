/*
 * Runs the dialogs that create a translated book and import translated chapters. The panel opens
 * the book dialog with a blank book and a save callback; the dialog loads users and books, checks
 * the input and hands everything to that callback, which calls the service. The chapters dialog
 * calls the service itself. In both, the outcome returns through OnSaveResult, which takes down
 * the wait dialog and then reports a failure, points to a log or closes. The _isSaving flag blocks
 * a second save until an alert has been dismissed.
 */
#include "editor/translation/books/TranslatedBookDialogs.h"

#include "core/l10n/BookLanguage.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/StringExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/users/UserService.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/service/BookService.h"
#include "editor/library/ui/EditBookDialog.h"
#include "editor/translation/books/TranslationBookService.h"
#include "game/books/model/Book.h"
#include "platform/async/FrameClock.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <set>

namespace Taleon::Editor {
namespace {

constexpr auto DIALOG_FOG = "UI/Fog/pfDarkFog.prefab@main";
const auto LOG = LoggerFactory::GetLogger("TranslatedBookDialogs");

} // namespace

void CreateTranslatedBookPanel::Describe(Describer<CreateTranslatedBookPanel>& d) {
    d.Template("UI/Book/pfCreateTranslatedBookPanel.prefab@main");
    d.Inject(&CreateTranslatedBookPanel::_dialogManager, &CreateTranslatedBookPanel::_service);
    d.OnClick("", &CreateTranslatedBookPanel::OnClick);
    d.Created(&CreateTranslatedBookPanel::Init);
}

void CreateTranslatedBookPanel::Init(Action<Ref<Book>> onCreated) {
    _onCreated = std::move(onCreated);
}

void CreateTranslatedBookPanel::OnClick() {
    // The book stays blank until the dialog's UpdateBookDetails fills it during a save.
    const Ref<Book> book = New<Book>();
    book->Title = QString();
    book->Summary = QString();
    book->CoverPrefix = QString();
    book->EndEpisodeBack = QString();
    book->WardrobeBack = QString();
    _dialogManager.Require()->ShowModal<EditTranslatedBookDialog>(
        book, EditTranslatedBookDialog::SaveCallback(
                  Bind(this, [this](Ref<Book> edited, Ref<Book> original, QString folder, QList<int> userIds,
                                    EditTranslatedBookDialog::ResultCallback onResult) {
                      OnCreate(std::move(edited), std::move(original), std::move(folder), std::move(userIds),
                               std::move(onResult));
                  })));
}

// The arguments are taken by value because the coroutine outlives the dialog's call. The dialog's
// onResult goes on to the service, while the panel's own listener hears only of a book that the
// service returned.
Task<> CreateTranslatedBookPanel::OnCreate(Ref<Book> book, Ref<Book> original, QString folder, QList<int> userIds,
                                           std::function<void(bool, std::optional<QString>)> onResult) {
    const Ref<Book> created = co_await _service->CreateBook(book, original, folder, userIds, onResult);
    if (created && _onCreated) {
        _onCreated(created);
    }
}

// The two message types are the texts for the wait dialog and for a success that comes with a log;
// openLog tells whether dismissing the latter also opens the log.
TranslationRunDialog::TranslationRunDialog(TranslatedValidationType pending, TranslatedValidationType logInfo,
                                           bool openLog)
    : _pending(pending), _logInfo(logInfo), _openLog(openLog) {}

void TranslationRunDialog::OnSaveResult(bool success, std::optional<QString> text) {
    // The closing sequence runs on its own, so the service's callback returns without waiting for
    // it.
    HideWaitDialog(success, std::move(text)).Forget();
}

void TranslationRunDialog::ShowAlert(TranslatedValidationType type, const std::optional<QString>& text) {
    // Dismissing the alert is what allows the next save. An early exit from a save therefore has
    // to go through this method, or the save button would stay without effect.
    _dialogManager.Require()->ShowModal<Alert>(_service->ValidationMessage(type, text),
                                               Action<>(Bind(this, [this] { _isSaving = false; })));
}

void TranslationRunDialog::ShowWaitDialog() {
    _dialogManager.Require()->ShowModal<AlertWithoutButton>(_service->ValidationMessage(_pending), Action<>());
}

Task<> TranslationRunDialog::HideWaitDialog(bool success, std::optional<QString> text) {
    // Even a result that arrives at once leaves the wait dialog up for this delay.
    co_await Delay(1.0F);
    if (const Ref<AlertWithoutButton> wait = _dialogManager.Require()->GetDialog<AlertWithoutButton>()) {
        wait->Close();
    }
    // A failure keeps the dialog open for another try, with the text as detail. A success without
    // text closes at once; with text, the text is the log's path, and closing waits until the
    // alert is dismissed.
    if (!success) {
        ShowAlert(TranslatedValidationType::SAVE_FAIL, text);
    } else if (!text) {
        Close();
    } else {
        // The path is copied into the callback, which runs after this coroutine and its parameters
        // are gone.
        const QString logPath = *text;
        _dialogManager.Require()->ShowModal<Alert>(_service->ValidationMessage(_logInfo, logPath),
                                                   Action<>(Bind(this, [this, logPath] {
                                                       if (_openLog) {
                                                           CloseWithLog(logPath);
                                                       } else {
                                                           Close();
                                                       }
                                                   })));
    }
}

void TranslationRunDialog::OnCloseClick() {
    // The button does not hide the dialog directly: the unsaved state is passed along, and Close
    // is left to the callback.
    CloseUnlessKept(*_dialogManager.Require(), *_translator, Changed(), Action<>(Bind(this, [this] { Close(); })));
}

void TranslationRunDialog::Close() {
    _dialogManager.Require()->Hide(Owner());
}

/// The log lies below the working directory. Where it cannot be opened, the dialog closes once that is said.
void TranslationRunDialog::CloseWithLog(const QString& logPath) {
    OpenOrSay(*_dialogManager.Require(), *_translator, logPath, Bind(this, [this] { Close(); }));
}

EditTranslatedBookDialog::EditTranslatedBookDialog()
    : TranslationRunDialog(TranslatedValidationType::BOOK_PENDING, TranslatedValidationType::BOOK_LOG_INFO, true) {}

void EditTranslatedBookDialog::Describe(Describer<EditTranslatedBookDialog>& d) {
    d.Template("UI/Book/pfEditTranslatedBookDialog.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&EditTranslatedBookDialog::_dialogManager, &EditTranslatedBookDialog::_userService,
             &EditTranslatedBookDialog::_uiService, &EditTranslatedBookDialog::_translator,
             &EditTranslatedBookDialog::_bookService, &EditTranslatedBookDialog::_characterService,
             &EditTranslatedBookDialog::_service);
    d.Bind("TitleInput", &EditTranslatedBookDialog::_titleInput);
    d.Bind("DescriptionInput", &EditTranslatedBookDialog::_descriptionInput);
    d.Bind("FolderInput", &EditTranslatedBookDialog::_folderInput);
    d.Bind("LanguageDropdown", &EditTranslatedBookDialog::_languageDropdown);
    d.Bind("OriginalBookDropdown", &EditTranslatedBookDialog::_originalBookDropdown);
    d.Bind("UsersContent", &EditTranslatedBookDialog::_usersContent);
    d.OnClick("SaveButton", &EditTranslatedBookDialog::OnSave);
    d.OnClick("CloseButton", &EditTranslatedBookDialog::OnCloseClick);
    d.Created(&EditTranslatedBookDialog::Init);
}

void EditTranslatedBookDialog::Init(Ref<Book> book, SaveCallback onSave) {
    _book = std::move(book);
    _onSave = std::move(onSave);
    // Each field carries its own tint.
    _titleInputImg = _titleInput->Owner();
    _folderInputImg = _folderInput->Owner();
    LoadUsers().Forget();
    // LoadBooks has to start before UpdateDropdowns, because it installs the signal in _loadBooks
    // on which the list of originals waits.
    LoadBooks().Forget();
    UpdateDropdowns().Forget();
    // Taken after the language has been preselected, so that this preset belongs to the form as
    // shown and is not counted as an edit.
    _shown = ShownForm(Owner());
}

FormChange EditTranslatedBookDialog::Changed() const {
    // The user panels arrive later than the form's snapshot, so their toggles are asked separately
    // and merged in.
    return _shown.Change() | ChangedIf(UserBookItemPanel::AnyChanged(_userPanels));
}

Task<> EditTranslatedBookDialog::LoadUsers() {
    try {
        const QList<User> all = co_await _userService->GetByRoleEqualOrLess(UserRole::CM);
        const QList<User> allowed = co_await _userService->GetAllowedByBook(_book->Id);
        co_await CreateUserPanels(all, allowed);
    } catch (const std::exception& failure) {
        // The dialog stays usable after this failure; a save then passes on only toggled users
        // whose panels were created.
        LOG->Warn("users not loaded: " + QString::fromUtf8(failure.what()));
    }
}

Task<> EditTranslatedBookDialog::CreateUserPanels(QList<User> all, QList<User> toggled) {
    std::set<int> allowedIds;
    for (const User& user : toggled) {
        allowedIds.insert(user.Id);
    }
    // Panels are created one after another, which keeps the order of the full list. An allowed
    // user who is absent from that list gets no panel, and so the id is not among those passed on
    // by a save.
    for (const User& user : all) {
        _userPanels.push_back(
            co_await _uiService->CreateAsync<UserBookItemPanel>(_usersContent, user, allowedIds.contains(user.Id)));
    }
}

/// A failed load still sets the signal, so that no check waits for ever; a save then says it failed.
Task<> EditTranslatedBookDialog::LoadBooks() {
    _loadBooks = TaskSource<>();
    try {
        _allBooks = co_await _bookService->GetAll();
    } catch (const std::exception& failure) {
        LOG->Warn("books not loaded: " + QString::fromUtf8(failure.what()));
        _booksFailed = true;
    }
    _loadBooks.TrySetResult();
}

Task<> EditTranslatedBookDialog::UpdateDropdowns() {
    UpdateLanguagesDropDown();
    co_await UpdateOriginalBooksDropdown();
}

void EditTranslatedBookDialog::UpdateLanguagesDropDown() {
    QStringList names;
    for (const BookLanguage language : BookLanguageUtil::All()) {
        if (language != BookLanguage::RUSSIAN) {
            names << EnumName(language).toLower();
        }
    }
    _languageDropdown->AddOptions(DropdownUtils::ConvertToOptions(names, *_translator));
    // Russian is left out of the options, so an option's index is the language's number minus one:
    // language 3 sits at index 2, and UpdateBookDetails turns 2 back into 3. This holds only while
    // Russian is 0 and All() yields the others as 1, 2, 3 in order. Number 0 would give -1 and is
    // raised to the first option.
    _languageDropdown->SetValueIndex(std::max(0, _book->Language - 1));
    _languageDropdown->SetInteractable(true);
}

Task<> EditTranslatedBookDialog::UpdateOriginalBooksDropdown() {
    Dropdown::Options options;
    for (const Ref<Book>& book : co_await GetRusBooks()) {
        // The book's id is the option's key, which Save later reads back as the dropdown's value
        // and parses as a number.
        options.Set(QString::number(book->Id), book->Title);
    }
    _originalBookDropdown->AddOptions(options);
    if (!options.IsEmpty()) {
        _originalBookDropdown->SetValueIndex(0);
    }
    _originalBookDropdown->SetInteractable(true);
    // The list is filled after the form's snapshot was taken, so the snapshot is told of it;
    // otherwise the preselected original could pass for an edit.
    _shown.Refilled(_originalBookDropdown->Owner());
}

Task<QList<Ref<Book>>> EditTranslatedBookDialog::GetRusBooks() {
    // Waits for the load to end either way; after a failed load the list is empty and so is the
    // result.
    co_await _loadBooks.GetTask();
    QList<Ref<Book>> books;
    for (const Ref<Book>& book : _allBooks) {
        if (book->Language == int(BookLanguage::RUSSIAN)) {
            books << book;
        }
    }
    co_return books;
}

QString EditTranslatedBookDialog::BookKeyOf(const Book& original, int language) {
    // An original with the key "Storm" and a language named "german" gives "StormGerman". Without
    // a key, the letters of the transliterated title serve as the base.
    const QString base = !original.BookKey.isEmpty()
                             ? original.BookKey
                             : StringExtenstions::OnlyAlphabetic(StringExtenstions::Transliterate(original.Title));
    return base + StringExtenstions::Capitalize(LangUtils::GetName(LangUtils::GetLangByBook(language)));
}

void EditTranslatedBookDialog::UpdateBookDetails(const Book& original) {
    // The fields are written before the save has checked them, so a rejected save leaves them in
    // the book, and the next attempt overwrites them. The key comes last because it depends on the
    // language set here.
    _book->Title = _titleInput->Text();
    _book->Summary = _descriptionInput->Text();
    _book->Language = _languageDropdown->ValueIndex() + 1;
    _book->CoverPrefix = original.CoverPrefix;
    _book->ChaptersPlanned = original.ChaptersPlanned;
    _book->EndEpisodeBack = original.EndEpisodeBack;
    _book->WardrobeBack = original.WardrobeBack;
    _book->BookKey = BookKeyOf(original, _book->Language);
}

bool EditTranslatedBookDialog::CanSave() const {
    return !_titleInput->Text().isEmpty() && !_descriptionInput->Text().isEmpty() && !_folderInput->Text().isEmpty();
}

bool EditTranslatedBookDialog::IsValidFolderName() const {
    // The rule belongs to the service, so this dialog and the chapters dialog accept the same
    // folder names.
    return TranslationBookService::IsValidTranslationFolder(_folderInput->Text());
}

Task<bool> EditTranslatedBookDialog::IsExistBookName() {
    co_await _loadBooks.GetTask();
    const QString title = _titleInput->Text();
    // Titles are compared exactly and against books of every language, the originals included.
    co_return std::ranges::any_of(_allBooks, [&](const Ref<Book>& book) { return book->Title == title; });
}

Task<bool> EditTranslatedBookDialog::IsExistBookKey(QString key) {
    co_await _loadBooks.GetTask();
    co_return std::ranges::any_of(_allBooks, [&](const Ref<Book>& book) { return book->BookKey == key; });
}

Task<int> EditTranslatedBookDialog::GetLangByBookId(int bookId) {
    co_await _loadBooks.GetTask();
    for (const Ref<Book>& book : _allBooks) {
        if (book->Id == bookId) {
            co_return book->Language;
        }
    }
    // The -1 equals no language that the dropdown can give, so a linked hero whose book is not in
    // the list does not count as a translation.
    co_return -1;
}

/// A translation is known by its hero, a linked copy of the original's; an original without a hero has none.
Task<bool> EditTranslatedBookDialog::IsExistBookByLang(int originalId, int language) {
    const Ref<Character> hero = co_await _characterService->GetHeroByBook(originalId);
    if (!hero) {
        co_return false;
    }
    // Say original 7 has hero 40, and hero 55 in book 12 is linked to it. If book 12 has language
    // 3, asking for language 3 finds it, while asking for 2 goes on to the next linked hero.
    for (const Ref<Character>& linked : co_await _characterService->GetCharactersByParent(hero->Id)) {
        if (co_await GetLangByBookId(linked->BookId) == language) {
            co_return true;
        }
    }
    co_return false;
}

Task<> EditTranslatedBookDialog::OnSave() {
    if (_isSaving) {
        co_return;
    }
    // Set before the first wait, so a second click during the checks is dropped. It is not cleared
    // here: ShowAlert does that once its alert is dismissed, and a success closes the dialog.
    _isSaving = true;
    try {
        co_await Save();
    } catch (const std::exception& failure) {
        LOG->Warn("translated book not saved: " + QString::fromUtf8(failure.what()));
        ShowAlert(TranslatedValidationType::SAVE_FAIL);
    }
}

Task<> EditTranslatedBookDialog::Save() {
    co_await _loadBooks.GetTask();
    bool isNumber = false;
    const int originalId = _originalBookDropdown->Value().toInt(&isNumber);
    // With a failed load the checks for duplicate keys and titles would run on an empty list and
    // find nothing, so the save is refused. An empty dropdown has no number as its value and ends
    // here too.
    if (_booksFailed || !isNumber) {
        ShowAlert(TranslatedValidationType::SAVE_FAIL);
        co_return;
    }
    const Ref<Book> original = co_await _bookService->Get(originalId);
    if (!original) {
        ShowAlert(TranslatedValidationType::SAVE_FAIL);
        co_return;
    }
    // This precedes the checks because the duplicate test below needs the new key and language.
    UpdateBookDetails(*original);
    if (!CanSave()) {
        ShowAlert(TranslatedValidationType::BOOK_CAN_SAVE);
        co_return;
    }
    // Two tests, because a translation may carry a key other than the derived one; the link
    // between the heroes still reveals it.
    if (co_await IsExistBookKey(_book->BookKey) || co_await IsExistBookByLang(originalId, _book->Language)) {
        ShowAlert(TranslatedValidationType::BOOK_EXIST);
        co_return;
    }
    // The tint is reset before the check, so a mark left by an earlier attempt goes away once the
    // name passes.
    _folderInputImg->View().Write("tint", COLOR_VALID);
    if (!_folderInput->Text().isEmpty() && !IsValidFolderName()) {
        _folderInputImg->View().Write("tint", COLOR_INVALID);
        ShowAlert(TranslatedValidationType::FOLDER);
        co_return;
    }
    _titleInputImg->View().Write("tint", COLOR_VALID);
    if (!_titleInput->Text().isEmpty() && co_await IsExistBookName()) {
        _titleInputImg->View().Write("tint", COLOR_INVALID);
        ShowAlert(TranslatedValidationType::BOOK_TITLE);
        co_return;
    }
    ShowWaitDialog();
    QList<int> userIds;
    for (const Ref<UserBookItemPanel>& panel : _userPanels) {
        if (panel->Toggled()) {
            userIds << panel->UserId();
        }
    }
    if (_onSave) {
        // The dialog does not wait for the creation; the outcome comes back through the result
        // callback.
        _onSave(_book, original, _folderInput->Text(), userIds,
                ResultCallback(Bind(this, [this](bool success, std::optional<QString> text) {
                    OnSaveResult(success, std::move(text));
                })));
    }
}

// The last argument is false: after a success with a log, this dialog only closes and does not
// open it.
EditTranslatedChaptersDialog::EditTranslatedChaptersDialog()
    : TranslationRunDialog(TranslatedValidationType::CHAPTERS_PENDING, TranslatedValidationType::CHAPTERS_LOG_INFO,
                           false) {}

void EditTranslatedChaptersDialog::Describe(Describer<EditTranslatedChaptersDialog>& d) {
    d.Template("UI/BookDetail/pfEditTranslatedChaptersDialog.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&EditTranslatedChaptersDialog::_dialogManager, &EditTranslatedChaptersDialog::_translator,
             &EditTranslatedChaptersDialog::_service);
    d.Bind("FolderInput", &EditTranslatedChaptersDialog::_folderInput);
    d.OnClick("SaveButton", &EditTranslatedChaptersDialog::OnSave);
    d.OnClick("CloseButton", &EditTranslatedChaptersDialog::OnCloseClick);
    d.Created(&EditTranslatedChaptersDialog::Init);
}

void EditTranslatedChaptersDialog::Init(Ref<Book> translated, Ref<Book> original,
                                        Action<Ref<Chapter>> onCreateNewChapter) {
    _currentBook = std::move(translated);
    _originalBook = std::move(original);
    _onCreateNewChapter = std::move(onCreateNewChapter);
    _shown = ShownForm(Owner());
}

bool EditTranslatedChaptersDialog::CanSave() const {
    return !_folderInput->Text().isEmpty();
}

bool EditTranslatedChaptersDialog::IsValidFolderName() const {
    return TranslationBookService::IsValidTranslationFolder(_folderInput->Text());
}

Task<> EditTranslatedChaptersDialog::OnSave() {
    if (_isSaving) {
        co_return;
    }
    _isSaving = true;
    // An empty folder is tested first so that it gets its own message instead of the one for a
    // malformed name.
    if (!CanSave()) {
        ShowAlert(TranslatedValidationType::CHAPTERS_CAN_SAVE);
        co_return;
    }
    if (!IsValidFolderName()) {
        ShowAlert(TranslatedValidationType::FOLDER);
        co_return;
    }
    ShowWaitDialog();
    // The chapter callback holds a copy of the listener and not the dialog, so it does not depend
    // on the dialog still being there when a chapter is reported.
    const Action<Ref<Chapter>> onChapter = _onCreateNewChapter;
    try {
        co_await _service->UpdateEpisodes(
            _originalBook, _currentBook, _folderInput->Text(),
            [onChapter](Ref<Chapter> chapter) {
                if (onChapter) {
                    onChapter(std::move(chapter));
                }
            },
            TranslationBookService::ResultCallback(Bind(
                this, [this](bool success, std::optional<QString> text) { OnSaveResult(success, std::move(text)); })));
    } catch (const std::exception& failure) {
        LOG->Warn("translated chapters not imported: " + QString::fromUtf8(failure.what()));
        // The wait dialog is already up here, so the failure goes through OnSaveResult, which
        // closes it before the alert; calling ShowAlert directly would leave it open.
        OnSaveResult(false, std::nullopt);
    }
}

} // namespace Taleon::Editor
