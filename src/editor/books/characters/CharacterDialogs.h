#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "engine/characters/model/CharacterEnums.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
struct Character;
} // namespace Taleon

namespace Taleon::Editor {

class BookService;
class EditorCharacterService;
class FormSubmit;
class UserService;

/// The first cell of the cast: a new character, named in the character dialog.
class CreateCharacterPanel final : public Component {
public:
    static void Describe(Describer<CreateCharacterPanel>& d);
    /// `onCreated` sends the new character; its form stays open until that is done.
    void Init(int bookId, std::function<Task<>(Ref<Character>)> onCreated);

private:
    Task<> OnClick();
    Task<bool> OnCreate();

    IoCProvider<DialogManager> _dialogManager;
    Ref<EditorCharacterService> _characterService;
    int _bookId = 0;
    std::function<Task<>(Ref<Character>)> _onCreated;
    Ref<Character> _character;
};

/// A character's names, type, hero flag and race dependence, for a new character and for an edit. It writes into the
/// character it was given; the flags it toggled are taken back when it closes without saving.
class CreateCharacterDialog final : public Component {
public:
    static void Describe(Describer<CreateCharacterDialog>& d);
    /// Sends what was entered, written into the character, and answers whether it was stored: the form stays open
    /// until then, and after a failure.
    using SaveHandler = std::function<Task<bool>()>;

    void Init(Ref<Character> character, bool canCreateHero, SaveHandler onSave, bool isEdit, bool isCharacterLink,
              int bookId);

private:
    /// The first name that may be typed takes the keyboard, as in the book's and the chapter's forms.
    void Start() override;
    void UpdateTypeDropdown();
    void ValidateSaveButton();
    void OnHeroToggle(bool on);
    void OnRaceToggle(bool on);
    Task<> OnSave();
    Task<bool> CheckNameExistence(int bookId, QString name);
    /// What was typed goes only when the author says so.
    void OnCloseClick();
    void Close();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<EditorCharacterService> _characterService;
    Ref<InputField> _scriptName;
    Ref<InputField> _bookName;
    Ref<Dropdown> _typeDropdown;
    Ref<Button> _saveButton;
    Ref<Toggle> _heroCheckbox;
    Ref<Toggle> _raceDependentCheckbox;

    Ref<Character> _character;
    SaveHandler _onSave;
    Ref<FormSubmit> _request;
    bool _isEdit = false;
    int _bookId = 0;
    bool _heroBefore = false;
    bool _raceDependentBefore = false;
    bool _saved = false;
    ShownForm _shown;
};

/// Copies a character into a book: as a linked copy into another book, or as a full copy into any. The opener sends
/// the copy; the form stays open until that is done.
class CopyCharacterDialog final : public Component {
public:
    enum class ActorCopyTypes { LINK_COPY, FULL_COPY };
    /// The copy, and whether it goes into the source's own book.
    using FullCopy = std::function<Task<>(Ref<Character>, bool)>;
    using LinkCopy = std::function<Task<>(Ref<Character>)>;

    static void Describe(Describer<CopyCharacterDialog>& d);
    void Init(Ref<Character> character, FullCopy onFullCopy, LinkCopy onLinkCopy);

private:
    ActorCopyTypes SelectedKind() const;
    Task<> UpdateBookDropdown();
    void OnChangeTypeValue(int index);
    void ValidateSaveButton();
    Task<> OnSave();
    Task<> SaveCopy(int bookId);
    void OnCloseClick();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<BookService> _bookService;
    Ref<EditorCharacterService> _characterService;
    Ref<UserService> _userService;
    Ref<SceneObject> _editorNameTitle;
    Ref<InputField> _editorName;
    Ref<InputField> _bookName;
    Ref<Dropdown> _bookDropdown;
    Ref<Dropdown> _typeDropdown;
    Ref<Button> _saveButton;

    Ref<Character> _character;
    /// The source's, before a send wrote the copy's into the character.
    int _sourceBookId = 0;
    QString _sourceName;
    FullCopy _onFullCopy;
    LinkCopy _onLinkCopy;
    Ref<FormSubmit> _request;
    std::vector<int> _bookIds;
    bool _hasZeroAvailableBooks = true;
    int _shownKind = 0;
    ShownForm _shown;
};

} // namespace Taleon::Editor
