/*
 * Creates, edits and copies the characters of a book. CreateCharacterPanel makes an empty
 * character and opens CreateCharacterDialog on it; CopyCharacterDialog turns a given character
 * into a linked or a full copy for a chosen book. Both dialogs write into the character object
 * they were given and pass it to a handler of the caller, which does the storing. Before that they
 * test the name twice, for letters the script can hold and for another character of the target
 * book with the same name. FormSubmit runs the handler and tells through Busy whether a save is
 * under way.
 */
#include "editor/books/characters/CharacterDialogs.h"

#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/base/dialogs/FormSubmit.h"
#include "editor/base/users/UserService.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/service/BookService.h"
#include "editor/library/ui/BooksUi.h"
#include "engine/characters/model/Character.h"
#include "ui/forms/Dropdown.h"

namespace Taleon::Editor {
namespace {

// Put into the name field when the hero check is on; OnSave reads the field, so it is also the
// name that is stored.
constexpr auto HERO_NAME = "hero";

/// The script speaks of an actor as "@" and Latin letters alone: any other name could not be written into a row.
bool IsScriptName(const QString& name) {
    // Anna passes, while Anna2, Anna Maria and names in other alphabets do not. An empty name
    // passes as well; it is the save button that holds it back.
    return std::ranges::all_of(name, [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

/// A new or changed name the script could not hold is refused with a word why; a stored one is kept as it is.
bool RefusesName(const QString& name, const QString& stored, DialogManager& dialogs, IL10nService& translator) {
    // A stored name such as Anna2 can therefore be saved again unchanged, but a change from it to
    // Anna3 is refused.
    if (name == stored || IsScriptName(name)) {
        return false;
    }
    dialogs.ShowModal<Alert>(translator.Message("#characterNameLetters"), Action<>());
    return true;
}

QStringList TypeNames(const std::vector<CharacterType>& types) {
    QStringList names;
    for (const CharacterType type : types) {
        // The enum's own names go into the options, so that OnSave can turn the selected value
        // back into a type with Parse.
        names << EnumName(type);
    }
    return names;
}

} // namespace

void CreateCharacterPanel::Describe(Describer<CreateCharacterPanel>& d) {
    d.Template("UI/Personages/pfCreateNewPersonagePanel@main");
    d.Inject(&CreateCharacterPanel::_dialogManager, &CreateCharacterPanel::_characterService);
    d.OnClick("", &CreateCharacterPanel::OnClick);
    d.Created(&CreateCharacterPanel::Init);
}

void CreateCharacterPanel::Init(int bookId, std::function<Task<>(Ref<Character>)> onCreated) {
    _bookId = bookId;
    _onCreated = std::move(onCreated);
}

Task<> CreateCharacterPanel::OnClick() {
    // A new object for each click, so that a dialog opened later does not start from what was
    // typed into an earlier one.
    _character = New<Character>();
    // Asked before the dialog opens, because the answer decides whether its hero check can be
    // used: a book that has a hero gets no second one here.
    const bool hasHero = co_await _characterService->ContainsHero(_bookId);
    _dialogManager.Require()->ShowModal<CreateCharacterDialog>(
        _character, !hasHero, CreateCharacterDialog::SaveHandler([self = WeakRef<CreateCharacterPanel>(this)] {
            const Ref<CreateCharacterPanel> panel = self.Lock();
            return panel ? panel->OnCreate() : Task<bool>::FromResult(false);
        }),
        false, false, _bookId);
}

// A failure in the handler leaves this coroutine before the result, so true means that the handler
// has finished or that none was set.
Task<bool> CreateCharacterPanel::OnCreate() {
    if (_onCreated) {
        co_await _onCreated(_character);
    }
    co_return true;
}

void CreateCharacterDialog::Describe(Describer<CreateCharacterDialog>& d) {
    d.Template("UI/BookDetail/pfCreateCharacterDialog@main").Fog(EDITOR_FOG);
    d.Inject(&CreateCharacterDialog::_dialogManager, &CreateCharacterDialog::_translator,
             &CreateCharacterDialog::_characterService);
    d.Bind("ScriptName", &CreateCharacterDialog::_scriptName);
    d.Bind("BookName", &CreateCharacterDialog::_bookName);
    d.Bind("TypeDropdown", &CreateCharacterDialog::_typeDropdown);
    d.Bind("SaveButton", &CreateCharacterDialog::_saveButton);
    d.Bind("HeroCheckbox", &CreateCharacterDialog::_heroCheckbox);
    d.Bind("RaceDependentCheckbox", &CreateCharacterDialog::_raceDependentCheckbox);
    d.OnClick("CloseButton", &CreateCharacterDialog::OnCloseClick);
    d.OnClick("SaveButton", &CreateCharacterDialog::OnSave);
    d.OnToggle("HeroCheckbox", &CreateCharacterDialog::OnHeroToggle);
    d.OnToggle("RaceDependentCheckbox", &CreateCharacterDialog::OnRaceToggle);
    d.Created(&CreateCharacterDialog::Init);
}

void CreateCharacterDialog::Init(Ref<Character> character, bool canCreateHero, SaveHandler onSave, bool isEdit,
                                 bool isCharacterLink, int bookId) {
    _character = std::move(character);
    _onSave = std::move(onSave);
    _request = New<FormSubmit>(this, _saveButton, isEdit ? FormSubmit::Kind::EDIT : FormSubmit::Kind::CREATE);
    _isEdit = isEdit;
    _bookId = bookId;
    // The toggles write straight into the character, so the values from before are kept for Close
    // to put back.
    _heroBefore = _character->Hero;
    _raceDependentBefore = _character->RaceDependent;

    _bookName->SetText(_character->BookName);
    UpdateTypeDropdown();
    // Set without notice, since OnHeroToggle would clear the race check while the form is still
    // being filled.
    _heroCheckbox->SetIsOnWithoutNotify(_character->Hero);
    // The hero choice is open only for a new character that is no link, in a book without a hero.
    _heroCheckbox->SetInteractable(canCreateHero && !isEdit && !isCharacterLink);
    _scriptName->SetText(_character->Hero ? HERO_NAME : _character->Name);
    // A link keeps the name it came with, and a hero's name is fixed.
    _scriptName->SetInteractable(!isCharacterLink && !_character->Hero);
    _raceDependentCheckbox->SetIsOnWithoutNotify(_character->RaceDependent);
    _raceDependentCheckbox->SetInteractable(!_character->Hero);
    _raceDependentCheckbox->Owner()->SetActive(!(isEdit && _character->Hero));
    for (const Ref<InputField>& input : {_scriptName, _bookName}) {
        input->OnValueChanged.Subscribe(this, [this](const QString&) { ValidateSaveButton(); });
    }
    ValidateSaveButton();
    // Taken last, after all fields have their first values, so that OnCloseClick compares with the
    // form as it was first shown and not with a half-filled one.
    _shown = ShownForm(Owner());
}

// The cursor goes to the first field the user can edit: for a hero or a link the script name is
// locked, and the book name gets it.
void CreateCharacterDialog::Start() {
    (_scriptName->IsInteractable() ? _scriptName : _bookName)->SetFocused(true);
}

// Runs in Init and again when the hero check changes, because a hero has its own list of types.
// The character's type keeps its place if the list holds it: third in the list gives index 2. A
// type that is missing from the list falls back to index 0.
void CreateCharacterDialog::UpdateTypeDropdown() {
    const auto types = _character->Hero ? CharacterTypeUtil::GetHeroTypes() : CharacterTypeUtil::All();
    _typeDropdown->AddOptions(DropdownUtils::ConvertToOptions(TypeNames(types), *_translator));
    const auto selected = std::ranges::find(types, _character->CharacterType);
    _typeDropdown->SetValueIndex(selected != types.end() ? int(selected - types.begin()) : 0);
    _typeDropdown->SetInteractable(!_isEdit);
}

// Tests only for empty fields; letters and duplicates are tested in OnSave.
void CreateCharacterDialog::ValidateSaveButton() {
    _saveButton->SetInteractable(!_scriptName->Text().isEmpty() && !_bookName->Text().isEmpty());
}

void CreateCharacterDialog::OnHeroToggle(bool on) {
    const bool changed = _character->Hero != on;
    // Written before UpdateTypeDropdown, which reads it to choose the list of types.
    _character->Hero = on;
    if (changed) {
        UpdateTypeDropdown();
    }
    // Switching the check off empties the field, so the fixed name does not stay behind as the
    // name of an ordinary character.
    _scriptName->SetText(on ? HERO_NAME : QString());
    _scriptName->SetInteractable(!on);
    _raceDependentCheckbox->SetIsOn(false);
    _raceDependentCheckbox->Owner()->SetActive(!on);
}

void CreateCharacterDialog::OnRaceToggle(bool on) {
    _character->RaceDependent = on;
}

Task<> CreateCharacterDialog::OnSave() {
    if (_request->Busy()) {
        co_return;
    }
    const QString name = _scriptName->Text();
    // Both name tests come before the first write, so a refused name leaves the character's name,
    // book name and type as they were.
    if (RefusesName(name, _character->Name, *_dialogManager.Require(), *_translator)) {
        co_return;
    }
    if (co_await CheckNameExistence(_bookId, name)) {
        _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#characterNameExist"), Action<>());
        co_return;
    }
    _character->Name = name;
    _character->BookName = _bookName->Text();
    // The type of an existing character cannot be changed: its list is locked, and the stored type
    // is left alone.
    if (!_isEdit) {
        _character->CharacterType = CharacterTypeUtil::Parse(_typeDropdown->Value());
    }
    // A refused edit took the checks' values back out of the character; the form still shows them.
    _character->Hero = _heroCheckbox->IsOn();
    _character->RaceDependent = _raceDependentCheckbox->IsOn();
    // Without a handler the character object itself is the result. It counts as saved, so that
    // Close does not take the toggles' values back.
    if (!_onSave) {
        _saved = true;
        Close();
        co_return;
    }
    // A false answer leaves _saved false, and closing the dialog later restores both flags.
    _saved = co_await _request->SendUntilDone(_onSave);
}

/// Another character of the book has the name; the character itself may keep its own.
Task<bool> CreateCharacterDialog::CheckNameExistence(int bookId, QString name) {
    for (const Ref<Character>& other : co_await _characterService->GetByBook(bookId)) {
        // The comparison is case-sensitive: Anna and anna are two names. When the character with
        // id 7 is saved under its own name, the match found is id 7 itself and the answer is
        // false.
        if (other->Name == name) {
            co_return other->CharacterId != _character->CharacterId;
        }
    }
    co_return false;
}

void CreateCharacterDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_translator, _shown.Change(),
                    Action<>(Bind(this, [this] { Close(); })));
}

/// What the toggles wrote goes back when nothing was saved, so that a later save does not send it unseen.
void CreateCharacterDialog::Close() {
    if (!_saved) {
        _character->Hero = _heroBefore;
        _character->RaceDependent = _raceDependentBefore;
    }
    _dialogManager.Require()->Hide(Owner());
}

void CopyCharacterDialog::Describe(Describer<CopyCharacterDialog>& d) {
    d.Template("UI/BookDetail/pfCopyCharacterDialogNew@main").Fog(EDITOR_FOG);
    d.Inject(&CopyCharacterDialog::_dialogManager, &CopyCharacterDialog::_translator,
             &CopyCharacterDialog::_bookService, &CopyCharacterDialog::_characterService,
             &CopyCharacterDialog::_userService);
    d.Bind("EditorNameTitle", &CopyCharacterDialog::_editorNameTitle);
    d.Bind("EditorName", &CopyCharacterDialog::_editorName);
    d.Bind("BookName", &CopyCharacterDialog::_bookName);
    d.Bind("BookDropdown", &CopyCharacterDialog::_bookDropdown);
    d.Bind("TypeDropdown", &CopyCharacterDialog::_typeDropdown);
    d.Bind("SaveButton", &CopyCharacterDialog::_saveButton);
    d.OnClick("CloseButton", &CopyCharacterDialog::OnCloseClick);
    d.OnClick("SaveButton", &CopyCharacterDialog::OnSave);
    d.Created(&CopyCharacterDialog::Init);
}

void CopyCharacterDialog::Init(Ref<Character> character, FullCopy onFullCopy, LinkCopy onLinkCopy) {
    _character = std::move(character);
    // SaveCopy overwrites the book and the name in the character, so the source's values are kept
    // apart for the checks and for a second attempt.
    _sourceBookId = _character->BookId;
    _sourceName = _character->Name;
    _onFullCopy = std::move(onFullCopy);
    _onLinkCopy = std::move(onLinkCopy);
    _request = New<FormSubmit>(this, _saveButton, FormSubmit::Kind::CREATE);
    _bookName->SetText(_character->BookName);
    // Filled even though the field starts hidden: the save button needs it not to be empty, and a
    // full copy of a hero takes its name from it.
    _editorName->SetText(_character->Name);
    for (const Ref<InputField>& input : {_bookName, _editorName}) {
        input->OnValueChanged.Subscribe(this, [this](const QString&) { ValidateSaveButton(); });
    }
    // SelectedKind casts the index to ActorCopyTypes, so these options must stay in the order of
    // that enum's values.
    _typeDropdown->AddOptions(DropdownUtils::ConvertToOptions({"LINK_COPY", "FULL_COPY"}, *_translator));
    _typeDropdown->SetValueIndex(int(ActorCopyTypes::LINK_COPY));
    // Subscribed after the first value is set, so that the preset does not count as a change by
    // the user.
    _typeDropdown->OnDropdownValueChanged.Subscribe(this,
                                                    [this](int index, const QString&) { OnChangeTypeValue(index); });
    _editorNameTitle->SetActive(false);
    _editorName->Owner()->SetActive(false);
    UpdateBookDropdown();
    ValidateSaveButton();
    _shown = ShownForm(Owner());
}

CopyCharacterDialog::ActorCopyTypes CopyCharacterDialog::SelectedKind() const {
    return ActorCopyTypes(_typeDropdown->ValueIndex());
}

/// A linked copy goes only to another book. The options are keyed by index, so that two books of one title stay two.
Task<> CopyCharacterDialog::UpdateBookDropdown() {
    const QList<Ref<Book>> books = co_await _bookService->GetAvailableBooks(_userService->Current());
    // Read after the books have arrived, so the list follows the kind selected now, even if it was
    // changed during the wait.
    const bool fullCopy = SelectedKind() == ActorCopyTypes::FULL_COPY;
    Dropdown::Options options;
    // From here to the end nothing is awaited, so the ids and the options change together also
    // when two updates overlap.
    _bookIds.clear();
    for (const Ref<Book>& book : books) {
        if (book->Id == _character->BookId && !fullCopy) {
            continue;
        }
        options.Set(QString::number(book->Id), book->Title);
        // OnSave finds the book by position, so an option and its id must be added in the same
        // step. For a source in book 4 and the books 4, 7 and 9, a linked copy gives the ids 7 and
        // 9, and index 1 means book 9; a full copy keeps all three, and index 1 means book 7.
        _bookIds.push_back(book->Id);
    }
    _hasZeroAvailableBooks = _bookIds.empty();
    _bookDropdown->AddOptions(options);
    _bookDropdown->SetValueIndex(0);
}

/// The list reports its opening and closing too: the books are read again only for another kind.
void CopyCharacterDialog::OnChangeTypeValue(int index) {
    // The exchange stores the new index and returns the old one in one step. With 0 stored, a
    // report of 1 goes on and a second report of 1 stops here.
    if (std::exchange(_shownKind, index) == index) {
        return;
    }
    UpdateBookDropdown();
    // A hero's name cannot be changed, not even in a full copy, so the field stays hidden for it.
    const bool showsName = ActorCopyTypes(index) == ActorCopyTypes::FULL_COPY && !_character->Hero;
    _editorNameTitle->SetActive(showsName);
    _editorName->Owner()->SetActive(showsName);
}

void CopyCharacterDialog::ValidateSaveButton() {
    _saveButton->SetInteractable(!_bookName->Text().isEmpty() && !_editorName->Text().isEmpty());
}

/// The name checked is the one that will be sent: a linked copy keeps the source's.
Task<> CopyCharacterDialog::OnSave() {
    if (_request->Busy()) {
        co_return;
    }
    const int index = _bookDropdown->ValueIndex();
    // The index is tested against _bookIds before it is used; with no book to choose, or none
    // selected, the click does nothing.
    if (_hasZeroAvailableBooks || index < 0 || index >= int(_bookIds.size())) {
        co_return;
    }
    const int bookId = _bookIds[std::size_t(index)];
    const QString name = SelectedKind() == ActorCopyTypes::FULL_COPY ? _editorName->Text() : _sourceName;
    // For a linked copy both names are the same, so this test lets it through; it matters for a
    // name typed for a full copy.
    if (RefusesName(name, _sourceName, *_dialogManager.Require(), *_translator)) {
        co_return;
    }
    for (const Ref<Character>& other : co_await _characterService->GetByBook(bookId)) {
        // The source counts too: a full copy into the source's own book needs a name other than
        // the stored one.
        if (other->Name == name) {
            _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#actorIsCreated"), Action<>());
            co_return;
        }
    }
    // The handler holds the dialog strongly, so it still exists when SaveCopy runs.
    co_await _request->Send([self = Ref<CopyCharacterDialog>(this), bookId] { return self->SaveCopy(bookId); });
}

Task<> CopyCharacterDialog::SaveCopy(int bookId) {
    _character->BookId = bookId;
    _character->BookName = _bookName->Text();
    _character->Released = false;
    // The id and the version are set to zero, so that the copy does not go out under the source's
    // identity.
    _character->CharacterId = 0;
    _character->Version = 0;
    if (SelectedKind() == ActorCopyTypes::FULL_COPY) {
        _character->Name = _editorName->Text();
        // The flag is true for a copy within the source's own book, which is why the comparison
        // uses the book id kept by Init: the character's own was overwritten above.
        return _onFullCopy ? _onFullCopy(_character, _sourceBookId == bookId) : Task<>();
    }
    // Put back because an earlier attempt as a full copy may have written another name: after a
    // try with Bella, a linked copy of Anna must go out as Anna again.
    _character->Name = _sourceName;
    return _onLinkCopy ? _onLinkCopy(_character) : Task<>();
}

void CopyCharacterDialog::OnCloseClick() {
    // What is typed stays in the fields until SaveCopy, so here the dialog is only hidden and
    // there are no toggles to put back.
    CloseUnlessKept(*_dialogManager.Require(), *_translator, _shown.Change(),
                    Action<>(Bind(this, [this] { _dialogManager.Require()->Hide(Owner()); })));
}

} // namespace Taleon::Editor
