#pragma once

#include "ui/Controller.h"

namespace Taleon {
class CharacterGenerateService;
class CharacterViewService;
class CustomCharacterViewService;
struct Character;
} // namespace Taleon

namespace Taleon::Editor {

class CharacterPanel;
class EditorCharacterService;
class UserService;

/// The cast tab: the tile that creates a character, then a row per character with its preview, and for
/// administrators the tools that work on the whole cast.
class CharactersPanel final : public Component {
public:
    static void Describe(Describer<CharactersPanel>& d);
    void Init(int bookId);

    Task<> RefreshCharacters();
    /// Saves one character; its row follows. False when the server refused or failed.
    Task<bool> OnEdit(Ref<Character> character);
    void UpdateReleaseMarker();

    const std::map<int, Ref<CharacterPanel>>& Panels() const { return _panels; }
    /// The old resources that the last report found, one a line.
    const QString& LastReport() const { return _lastReport; }

    static QString ReportOldResources(const std::vector<Ref<Character>>& characters);

private:
    Task<> AddCharacters();
    Task<> AddCharacterPanel(Ref<Character> character);
    Task<> OnCreated(Ref<Character> character);
    Task<> OnFullCopy(Ref<Character> character, bool isCopyInCurrentBook);
    Task<> OnLinkCopy(Ref<Character> character);
    void OnDelete(Ref<Character> character);
    Task<> DeleteCharacter(Ref<Character> character);

    void OnUpdateCharacters();
    Task<> OnReleaseCharacters();
    Task<> OnCheckOldBundle();
    void OnRemoveOldBody();
    Task<> RemoveOldBodies();
    void OnRemoveOldInfo();
    Task<> RemoveOldInfo();
    void HideWaitDialog();
    void ShowAlert(const QString& message);

    Ref<ScreenStructureManager> _structure;
    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<EditorCharacterService> _characterService;
    Ref<CharacterGenerateService> _generateService;
    Ref<IL10nService> _translator;
    Ref<UserService> _userService;
    Ref<SceneObject> _content;
    Ref<SceneObject> _topPanel;

    int _bookId = 0;
    std::vector<Ref<Character>> _characters;
    std::map<int, Ref<CharacterPanel>> _panels;
    QString _lastReport;
};

/// One character of the cast: its names, a small preview and the ways to edit, copy and delete it.
class CharacterPanel final : public Component {
public:
    static void Describe(Describer<CharacterPanel>& d);
    /// `onUpdate` sends an edit and answers whether it was stored.
    using UpdateHandler = std::function<Task<bool>(Ref<Character>)>;

    void Init(Ref<Character> character, bool readOnly, UpdateHandler onUpdate, Action<Ref<Character>> onDelete,
              std::function<Task<>(Ref<Character>, bool)> onFullCopy, std::function<Task<>(Ref<Character>)> onLinkCopy);

    int CharacterId() const;
    const Ref<Character>& GetCharacter() const { return _character; }
    void UpdateCharacter();
    void UpdateReleased();
    void OnSave(Ref<Character> character);
    /// Takes back the names and flags that an edit wrote, after the server refused it or failed.
    void RestoreEdit();

private:
    void UpdateButtonVisibility();
    Task<> BuildPreview();
    void OnEditClick();
    Task<bool> OnEdit();
    void OnCopyClick();
    /// The source's row shows the link once the copy is stored.
    Task<> LinkCopy(Ref<Character> copy);
    void OnAppearanceClick();
    void OnClothesClick();
    void OnDeleteClick();

    IoCProvider<DialogManager> _dialogManager;
    Ref<CharacterViewService> _viewService;
    Ref<CustomCharacterViewService> _customViewService;
    Ref<UserService> _userService;
    Ref<IL10nService> _translator;
    Ref<UILabel> _titleText;
    Ref<UILabel> _nameText;
    Ref<SceneObject> _imageContainer;
    Ref<SceneObject> _clothesButton;
    Ref<SceneObject> _appearanceButton;
    Ref<SceneObject> _editButton;
    Ref<SceneObject> _dublicateButton;
    Ref<SceneObject> _deleteButton;
    Ref<SceneObject> _returnButton;
    Ref<SceneObject> _linkImage;

    Ref<Character> _character;
    bool _readOnly = false;
    bool _isCharacterLink = false;
    UpdateHandler _onUpdate;
    Action<Ref<Character>> _onDelete;
    std::function<Task<>(Ref<Character>, bool)> _onFullCopy;
    std::function<Task<>(Ref<Character>)> _onLinkCopy;
    struct Names {
        QString Name;
        QString BookName;
        bool Hero = false;
        bool RaceDependent = false;
    };
    Names _beforeEdit;
};

} // namespace Taleon::Editor
