#pragma once

#include "engine/characters/model/CharacterEnums.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
struct Character;
} // namespace Taleon

namespace Taleon::Editor {

class BookService;
class EditorCharacterService;
class UserService;

/// The first cell of the cast: a new character, named in the character dialog.
class CreateCharacterPanel final : public Component {
public:
    static void Describe(Describer<CreateCharacterPanel>& d);
    void Init(int bookId, Action<Ref<Character>> onCreated);

private:
    Task<> OnClick();
    void OnCreate();

    IoCProvider<DialogManager> _dialogManager;
    Ref<EditorCharacterService> _characterService;
    int _bookId = 0;
    Action<Ref<Character>> _onCreated;
    Ref<Character> _character;
};

/// A character's names, type, hero flag and race dependence, for a new character and for an edit. It writes into the
/// character it was given; the flags it toggled are taken back when it closes without saving.
class CreateCharacterDialog final : public Component {
public:
    static void Describe(Describer<CreateCharacterDialog>& d);
    void Init(Ref<Character> character, bool canCreateHero, Action<> onSave, bool isEdit, bool isCharacterLink,
              int bookId);

private:
    void UpdateTypeDropdown();
    void ValidateSaveButton();
    void OnHeroToggle(bool on);
    void OnRaceToggle(bool on);
    Task<> OnSave();
    Task<bool> CheckNameExistence(int bookId, QString name);
    void OnCloseClick();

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
    Action<> _onSave;
    bool _isEdit = false;
    int _bookId = 0;
    bool _heroBefore = false;
    bool _raceDependentBefore = false;
    bool _saved = false;
};

/// Copies a character into a book: as a linked copy into another book, or as a full copy into any.
class CopyCharacterDialog final : public Component {
public:
    enum class ActorCopyTypes { LINK_COPY, FULL_COPY };

    static void Describe(Describer<CopyCharacterDialog>& d);
    void Init(Ref<Character> character, Action<Ref<Character>, bool> onFullCopy, Action<Ref<Character>> onLinkCopy);

private:
    ActorCopyTypes SelectedKind() const;
    Task<> UpdateBookDropdown();
    void OnChangeTypeValue(int index);
    void ValidateSaveButton();
    Task<> OnSave();
    void SaveCopy(int bookId);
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
    Action<Ref<Character>, bool> _onFullCopy;
    Action<Ref<Character>> _onLinkCopy;
    std::vector<int> _bookIds;
    bool _hasZeroAvailableBooks = true;
    int _shownKind = 0;
};

} // namespace Taleon::Editor
