#pragma once

#include "editor/characters/ui/common/PresetToggle.h"
#include "engine/characters/model/Character.h"

namespace Taleon::Editor {

class UserService;

/// The appearance presets of one type, as a list of entries of which one is current. Every change is made to the
/// editor's working copy of the character at once; nothing is sent from here.
class AppearancePresetGroupPanel final : public Component {
public:
    static constexpr auto NEW_PRESET = "NewPreset";

    static void Describe(Describer<AppearancePresetGroupPanel>& d);
    void Init(AppearancePresetType type, Ref<Taleon::Character> character, bool selected);

    Task<> InitPresets();
    void UpdateSelected(bool selected);
    Ref<PresetToggle> FindCurrentPanel() const;
    /// Each hands a new layout to `onDone` once done; a preset dialog closed without saving does nothing.
    void CreatePreset(Action<> onDone);
    Task<> DuplicatePreset();
    void EditPreset();
    void DeletePreset();
    void SavePresetCopy() const;
    void PastePresetCopy();

    QStringList GetPresetNames(bool filterCurrent) const;

    /// The author changed the current preset.
    Event<> onSelect;
    Ref<AppearancePreset> Current;
    AppearancePresetType Type = AppearancePresetType::ALL;

private:
    Task<> AddPreset(Ref<AppearancePreset> preset, bool active, bool silent);
    void OnPresetSelected(const QString& presetName);
    Task<> OnCreate(Ref<AppearancePreset> preset, Action<> onDone);
    void OnEdit(const QString& oldName, Ref<AppearancePreset> preset);
    void UpdateDefault(bool isCurrentDefault);
    void SetAllRows(PresetToggle::SelectType type);

    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    IoCProvider<DialogManager> _dialogManager;
    Ref<ResourceService> _resourceService;
    Ref<ToggleGroup> _toggleGroup;
    Ref<Taleon::Character> _character;
    std::vector<Ref<PresetToggle>> _panels;
    bool _selected = false;
};

/// The appearance editor's column of preset groups, with the buttons that act on the selected group's current preset.
class AppearancePresetPanel final : public Component {
public:
    /// The host saves and answers whether the server stored it.
    using SaveHandler = std::function<Task<bool>()>;

    static void Describe(Describer<AppearancePresetPanel>& d);
    void Init(Ref<Taleon::Character> character, QStringList presetNames, Ref<SceneObject> characterContainer);
    Task<> LoadPresets();

    /// Null while the selected group has none.
    Ref<AppearancePreset> CurrentPreset() const;
    void SetCurrentPreset(Ref<AppearancePreset> preset);
    /// The current preset of every group that has one, in group order.
    AppearancePresets ActivePresets() const;

    /// Whether the current preset of the selected group was released under its name.
    bool PresetIsReleased() const;

    ViewEmotionType CurrentEmotion = ViewEmotionType::NEUTRAL;
    /// With the new current preset.
    Event<Ref<AppearancePreset>> onSelect;
    SaveHandler onSave;

private:
    Task<> CreateGroupPanel(AppearancePresetType presetType, bool selected);
    void OnGroupPanelSelect(const Ref<AppearancePresetGroupPanel>& panel);
    void UpdateEditButtons();
    Task<> UpdateSaveButtonVisibility();
    Task<> ShowNotification();
    Task<> RebuildLayout();
    Task<> OnSaveClick();
    void OnEditClick();
    Task<> OnDuplicateClick();
    void OnCreateClick();
    void OnDeleteClick();
    void CopyPresetButton();
    void PastePresetButton();

    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    IoCProvider<DialogManager> _dialogManager;
    Ref<UserService> _userService;
    Ref<SceneObject> _content;
    Ref<SceneObject> _presetSave;
    Ref<SceneObject> _createButton;
    Ref<SceneObject> _copyButton;
    Ref<SceneObject> _pasteButton;
    Ref<SceneObject> _saveButton;
    Ref<Taleon::Character> _character;
    QStringList _presetNames;
    std::vector<Ref<AppearancePresetGroupPanel>> _panels;
    Ref<AppearancePresetGroupPanel> _currentGroupPanel;
    Ref<SceneObject> _characterContainer;
};

} // namespace Taleon::Editor
