#pragma once

#include "editor/characters/ui/common/PresetToggle.h"
#include "engine/characters/model/Character.h"

namespace Taleon {
class CharacterDescriptorAccess;
class CharacterGenerateService;
} // namespace Taleon

namespace Taleon::Editor {

class UserService;

/// The clothes presets of one type, as a list of entries of which one is current. Every change is made to the editor's
/// working copy of the character at once; nothing is sent from here.
class ClothesPresetGroupPanel final : public Component {
public:
    static constexpr auto NEW_PRESET = "NewPreset";

    static void Describe(Describer<ClothesPresetGroupPanel>& d);
    void Init(ClothesPresetType type, Ref<Taleon::Character> character, bool selected);

    Task<> InitPresets();
    void UpdateSelected(bool selected);
    Ref<PresetToggle> FindCurrentPanel() const;
    /// Each hands a new layout to `onDone` once done; a preset dialog closed without saving does nothing.
    void CreatePreset(Action<> onDone);
    Task<> DuplicatePreset();
    void EditPreset(CharacterType characterType);
    void DeletePreset();

    QStringList GetPresetNames(bool filterCurrent) const;

    /// The author changed the current preset.
    Event<> onSelect;
    Ref<ClothesPreset> Current;
    ClothesPresetType Type = ClothesPresetType::ALL;

private:
    Task<> AddPreset(Ref<ClothesPreset> preset, bool active, bool silent);
    void OnPresetSelected(const QString& presetName);
    Task<> OnCreate(Ref<ClothesPreset> preset, Action<> onDone);
    void OnEdit(const QString& oldName, Ref<ClothesPreset> preset);
    void UpdateDefault(bool isCurrentDefault);
    Ref<ClothesPreset> GenerateClothes(Ref<ClothesPreset> preset) const;
    void SetAllRows(PresetToggle::SelectType type);

    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    IoCProvider<DialogManager> _dialogManager;
    Ref<ResourceService> _resourceService;
    Ref<CharacterGenerateService> _generateService;
    Ref<CharacterDescriptorAccess> _descriptorAccess;
    Ref<ToggleGroup> _toggleGroup;
    Ref<Taleon::Character> _character;
    std::vector<Ref<PresetToggle>> _panels;
    bool _selected = false;
    BodyType _oldBodyType = BodyType::CUSTOM;
};

/// The clothes editor's column of preset groups, with the buttons that act on the selected group's current preset.
class ClothesPresetPanel final : public Component {
public:
    /// The host saves and answers whether the server stored it.
    using SaveHandler = std::function<Task<bool>()>;

    static void Describe(Describer<ClothesPresetPanel>& d);
    void Init(Ref<Taleon::Character> character, QStringList presetNames, Ref<SceneObject> characterContainer);
    Task<> LoadPresets();

    /// Null while the selected group has none.
    Ref<ClothesPreset> CurrentPreset() const;
    void SetCurrentPreset(Ref<ClothesPreset> preset);
    /// The current preset of every group that has one, in group order.
    ClothesPresets ActivePresets() const;

    /// With the new current preset.
    Event<Ref<ClothesPreset>> onSelect;
    SaveHandler onSave;

private:
    Task<> CreateGroupPanel(ClothesPresetType presetType, bool selected);
    void OnGroupPanelSelect(const Ref<ClothesPresetGroupPanel>& panel);
    void UpdateEditButtons();
    Task<> UpdateSaveButtonVisibility();
    Task<> ShowNotification();
    Task<> RebuildLayout();
    Task<> OnSaveClick();
    void OnEditClick();
    Task<> OnDuplicateClick();
    void OnCreateClick();
    void OnDeleteClick();

    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    IoCProvider<DialogManager> _dialogManager;
    Ref<UserService> _userService;
    Ref<SceneObject> _content;
    Ref<SceneObject> _presetSave;
    Ref<SceneObject> _editButton;
    Ref<SceneObject> _deleteButton;
    Ref<SceneObject> _saveButton;
    Ref<Taleon::Character> _character;
    std::vector<Ref<ClothesPresetGroupPanel>> _panels;
    Ref<ClothesPresetGroupPanel> _currentGroupPanel;
    Ref<SceneObject> _characterContainer;
};

} // namespace Taleon::Editor
