/*
 * Runs the book form, its rows of users, and the small dialog that picks a language filter. Init
 * fills the form from the opener's book, starts loading the users and then records the form's
 * shown state, which closing later compares with. OnSave gathers the inputs into a copy of the
 * book, checks the cover and the texts, and sends the copy through the opener's callback. The user
 * rows arrive on their own time, so saving has to cope with a list that is not complete yet.
 */
#include "editor/library/ui/EditBookDialog.h"

#include "editor/library/ui/BooksUi.h"

#include "core/l10n/BookLanguage.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/FormSubmit.h"
#include "editor/base/users/UserService.h"
#include "editor/library/service/BookService.h"
#include "game/books/model/Book.h"
#include "game/books/model/BookStateUtil.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <set>

namespace Taleon::Editor {
namespace {

/// The lower-case names of the book languages, in value order.
QStringList LanguageKeys() {
    QStringList keys;
    for (const BookLanguage language : BookLanguageUtil::All()) {
        keys << EnumName(language).toLower();
    }
    return keys;
}

} // namespace

void EditBookDialog::Describe(Describer<EditBookDialog>& d) {
    d.Template("UI/Book/pfEditBookDialog@main").Fog(EDITOR_FOG);
    d.Inject(&EditBookDialog::_dialogManager, &EditBookDialog::_userService, &EditBookDialog::_uiService,
             &EditBookDialog::_translator, &EditBookDialog::_bookService);
    d.Bind("TitleText", &EditBookDialog::_titleText);
    d.Bind("TitleInput", &EditBookDialog::_titleInput);
    d.Bind("DescriptionInput", &EditBookDialog::_descriptionInput);
    d.Bind("CoverPrefixInput", &EditBookDialog::_coverPrefixInput);
    d.Bind("EndEpisodeBackInput", &EditBookDialog::_endEpisodeBackInput);
    d.Bind("WardrobeBackInput", &EditBookDialog::_wardrobeBackInput);
    d.Bind("BookKeyInput", &EditBookDialog::_bookKeyInput);
    d.Bind("ChaptersPlannedInput", &EditBookDialog::_chaptersPlannedInput);
    d.Bind("LanguageDropdown", &EditBookDialog::_languageDropdown);
    d.Bind("StateDropdown", &EditBookDialog::_stateDropdown);
    d.Bind("StartBookToggle", &EditBookDialog::_startBookToggle);
    d.Bind("OldBookToggle", &EditBookDialog::_oldBookToggle);
    d.Bind("SaveButton", &EditBookDialog::_saveButton);
    d.Bind("UserContent", &EditBookDialog::_userContent);
    d.OnClick("SaveButton", &EditBookDialog::OnSave);
    d.OnClick("CloseButton", &EditBookDialog::OnCloseClick);
    d.Created(&EditBookDialog::Init);
}

void EditBookDialog::Start() {
    if (_titleInput->IsInteractable()) {
        _titleInput->SetFocused(true);
    }
}

// The steps depend on their order. The inputs get their texts before the change handlers are
// attached, so OnValueChanged is called once by hand to set the save button. The shown state is
// taken last, when the texts, languages and states are in place; taken earlier, the form's own
// filling could pass for the author's changes.
void EditBookDialog::Init(const QString& title, Ref<Book> book, SaveCallback onSave) {
    _book = std::move(book);
    _onSave = std::move(onSave);
    // A book with id 0 is not on the server yet, so its form creates; with any other id it edits.
    _request = New<FormSubmit>(this, _saveButton, _book->Id == 0 ? FormSubmit::Kind::CREATE : FormSubmit::Kind::EDIT);
    UpdateTextInputs(title);
    for (const Ref<InputField>& input : {_titleInput, _descriptionInput}) {
        input->OnValueChanged.Subscribe(this, [this](const QString&) { OnValueChanged(); });
    }
    OnValueChanged();
    // Not awaited: the form can be used while the rows are still being made.
    LoadUsers();
    UpdateLanguages();
    UpdateStates();
    _shown = ShownForm(Owner());
}

void EditBookDialog::UpdateTextInputs(const QString& title) {
    _titleText->RenderText(title);
    _titleInput->SetText(_book->Title);
    _descriptionInput->SetText(_book->Summary);
    _coverPrefixInput->SetText(_book->CoverPrefix);
    _endEpisodeBackInput->SetText(_book->EndEpisodeBack);
    _wardrobeBackInput->SetText(_book->WardrobeBack);
    _bookKeyInput->SetText(_book->BookKey);
    _chaptersPlannedInput->SetValue(_book->ChaptersPlanned);
    _startBookToggle->SetIsOnWithoutNotify(_book->StartBook);
    _oldBookToggle->SetIsOnWithoutNotify(_book->OldBook);
    // Only an administrator can edit the cover prefix and the book key. Others see the values, and
    // OnSave writes them back as shown.
    const bool isAdmin = _userService->Current().Role == UserRole::ADMIN;
    _coverPrefixInput->SetInteractable(isAdmin);
    _bookKeyInput->SetInteractable(isAdmin);
}

// Saving needs both a title and a summary, so clearing either one disables the button at once.
void EditBookDialog::OnValueChanged() {
    _saveButton->SetInteractable(!_titleInput->Text().isEmpty() && !_descriptionInput->Text().isEmpty());
}

// If either request throws, no row is made and _usersComplete stays false, so a save sends no user
// list.
Task<> EditBookDialog::LoadUsers() {
    const QList<User> all = co_await _userService->GetByRoleEqualOrLess(UserRole::CM);
    const QList<User> allowed = co_await _userService->GetAllowedByBook(_book->Id);
    co_await CreateUserPanels(all, allowed);
}

Task<> EditBookDialog::CreateUserPanels(QList<User> all, QList<User> toggled) {
    // Collected into a set so that each row below finds its tick by id without searching the whole
    // list.
    std::set<int> allowedIds;
    for (const User& user : toggled) {
        allowedIds.insert(user.Id);
    }
    for (const User& user : all) {
        _userPanels.push_back(
            co_await _uiService->CreateAsync<UserBookItemPanel>(_userContent, user, allowedIds.contains(user.Id)));
    }
    // Set only after the last row. With 3 of 10 rows made, a save would otherwise send those 3 as
    // the whole list.
    _usersComplete = true;
}

void EditBookDialog::UpdateLanguages() {
    _languageDropdown->AddOptions(DropdownUtils::ConvertToOptions(LanguageKeys(), *_translator));
    _languageDropdown->SetValueIndex(_book->Language);
}

/// A released book offers the states other than the announcement; a draft keeps its state.
void EditBookDialog::UpdateStates() {
    QStringList keys;
    for (const int state : BookStateUtil::All()) {
        if (state != BookStates::ANNOUNCED) {
            keys << BookStateUtil::NameOf(state).toLower();
        }
    }
    _stateDropdown->AddOptions(DropdownUtils::ConvertToOptions(keys, *_translator));
    const QString current = BookStateUtil::NameOf(BookStateUtil::ValueOf(_book->State)).toLower();
    // The dropdown can be changed only for a released book. A draft shows the no-changes entry,
    // locked, and OnSave leaves its State alone, so the entry shown is not written into the book.
    if (_book->Status == PublishStatus::RELEASED && keys.contains(current)) {
        _stateDropdown->SetValue(current);
    } else {
        _stateDropdown->SetValue(BookStateUtil::NameOf(BookStates::NO_CHANGES).toLower());
        _stateDropdown->SetInteractable(_book->Status == PublishStatus::RELEASED);
    }
}

// All inputs are read before the first wait, so what is sent is the form as it stood at the click,
// even if the author types on during the cover check.
Task<> EditBookDialog::OnSave() {
    if (_request->Busy()) {
        co_return;
    }
    // A copy, so that a refused or failed save leaves the opener's book untouched. Fields that the
    // form does not show travel along with their old values.
    const Ref<Book> book = New<Book>(*_book);
    book->Title = _titleInput->Text();
    book->Summary = _descriptionInput->Text();
    // No value and an empty list differ: no value means the rows are not complete, an empty list
    // means that nobody is ticked.
    std::optional<QList<int>> userIds;
    if (_usersComplete) {
        userIds.emplace();
        for (const Ref<UserBookItemPanel>& panel : _userPanels) {
            if (panel->Toggled()) {
                userIds->append(panel->UserId());
            }
        }
    }
    book->Language = _languageDropdown->ValueIndex();
    if (book->Status == PublishStatus::RELEASED) {
        book->State = BookStateUtil::IndexOf(_stateDropdown->Value());
    }
    book->ChaptersPlanned = _chaptersPlannedInput->Value();
    book->StartBook = _startBookToggle->IsOn();
    book->OldBook = _oldBookToggle->IsOn();
    book->CoverPrefix = _coverPrefixInput->Text();
    book->EndEpisodeBack = _endEpisodeBackInput->Text();
    book->WardrobeBack = _wardrobeBackInput->Text();
    book->BookKey = _bookKeyInput->Text();

    // Clears the mark of an earlier refused save before the prefix is checked again.
    _coverPrefixInput->Owner()->View().Write("tint", COLOR_VALID);
    // An empty prefix needs no picture and skips the check. Otherwise the cover must load with the
    // entered data, which is why the copy is filled before this.
    if (!book->CoverPrefix.isEmpty() && !co_await IsValidCoverName(book)) {
        _coverPrefixInput->Owner()->View().Write("tint", COLOR_INVALID);
        ShowAlert(TypeValidation::CoverPrefix);
        co_return;
    }
    if (book->Title.isEmpty() || book->Summary.isEmpty()) {
        ShowAlert(TypeValidation::CanSave);
        co_return;
    }
    // Without a callback there is nobody to send the book, so the form just closes.
    if (!_onSave) {
        Close();
        co_return;
    }
    // The callback, the book and the users are captured by value, so the request does not depend
    // on this coroutine's locals.
    co_await _request->Send([onSave = _onSave, book, userIds] { return onSave(book, userIds); });
}

// LoadCover answers null when loading fails, so a failed load counts as an invalid name here.
Task<bool> EditBookDialog::IsValidCoverName(Ref<Book> book) {
    co_return bool(co_await _bookService->LoadCover(std::move(book)));
}

void EditBookDialog::ShowAlert(TypeValidation type) {
    const char* key = type == TypeValidation::CoverPrefix ? "#bookSaveCoverWarning" : "#bookSaveWarning";
    _dialogManager.Require()->ShowModal<Alert>(_translator->Message(key), Action<>());
}

// Typed changes and changed ticks are joined into one answer, since the rows are not part of the
// form state recorded in Init.
void EditBookDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_translator,
                    _shown.Change() | ChangedIf(UserBookItemPanel::AnyChanged(_userPanels)),
                    Action<>(Bind(this, [this] { Close(); })));
}

void EditBookDialog::Close() {
    _dialogManager.Require()->Hide(Owner());
}

void UserBookItemPanel::Describe(Describer<UserBookItemPanel>& d) {
    d.Template("UI/Book/pfUserBookItemPanel@main");
    d.Bind("Label", &UserBookItemPanel::_label);
    d.Bind("Toggle", &UserBookItemPanel::_toggle);
    d.Created(&UserBookItemPanel::Init);
}

void UserBookItemPanel::Init(const User& user, bool toggled) {
    _userId = user.Id;
    _label->RenderText(user.Login);
    _toggle->SetIsOnWithoutNotify(toggled);
    // The starting tick is what AnyChanged compares with, so ticking a user and unticking again is
    // no change.
    _shownToggled = toggled;
}

bool UserBookItemPanel::Toggled() const {
    return _toggle->IsOn();
}

bool UserBookItemPanel::AnyChanged(const std::vector<Ref<UserBookItemPanel>>& panels) {
    return std::ranges::any_of(panels, [](const Ref<UserBookItemPanel>& panel) {
        // A destroyed row is skipped before its toggle is touched.
        return !::Taleon::IsDestroyed(panel) && panel->Toggled() != panel->_shownToggled;
    });
}

void LanguageDialog::Describe(Describer<LanguageDialog>& d) {
    d.Template("UI/Book/pfLanguageDialog@main").Fog(EDITOR_FOG);
    d.Inject(&LanguageDialog::_dialogManager, &LanguageDialog::_translator);
    d.Bind("LanguageDropdown", &LanguageDialog::_languageDropdown);
    d.OnClick("SaveButton", &LanguageDialog::OnSaveClick);
    d.OnClick("CloseButton", &LanguageDialog::OnCloseClick);
    d.Created(&LanguageDialog::Init);
}

void LanguageDialog::Init(int current, Action<int> callback) {
    _callback = std::move(callback);
    _languageDropdown->AddOptions(DropdownUtils::ConvertToOptions(QStringList{"all"} + LanguageKeys(), *_translator));
    // The entry for all languages comes first and shifts the others by one: -1 selects entry 0,
    // language 2 selects entry 3.
    _languageDropdown->SetValueIndex(current + 1);
}

void LanguageDialog::OnSaveClick() {
    if (_callback) {
        // Undoes the shift made in Init, so entry 0 goes back to the caller as -1. The callback
        // runs before the dialog is hidden.
        _callback(_languageDropdown->ValueIndex() - 1);
    }
    OnCloseClick();
}

void LanguageDialog::OnCloseClick() {
    _dialogManager.Require()->Hide(Owner());
}

} // namespace Taleon::Editor
