#pragma once

#include "editor/characters/ui/common/PresetToggle.h"
#include "engine/characters/model/Character.h"

namespace Taleon::Editor {

class UserService;

/// One kind of a character's presets, for the panels below: the preset, the character's list of them, how the
/// character lists and finds those of a type, and the icon of a type's rows.
template <class PresetT, std::vector<Ref<PresetT>> Taleon::Character::* ALL,
          std::vector<Ref<PresetT>> (Taleon::Character::*OF_TYPE)(decltype(PresetT::Type), bool) const,
          Ref<PresetT> (Taleon::Character::*FIND)(decltype(PresetT::Type), const QString&) const,
          QString (*ICON)(decltype(PresetT::Type))>
struct PresetKind {
    using Preset = PresetT;
    using Type = decltype(Preset::Type);
    using Presets = std::vector<Ref<Preset>>;

    static Presets& All(Taleon::Character& character) { return character.*ALL; }
    /// The defaults first.
    static Presets OfType(const Taleon::Character& character, Type type) { return (character.*OF_TYPE)(type, false); }
    static Ref<Preset> Find(const Taleon::Character& character, Type type, const QString& name) {
        return (character.*FIND)(type, name);
    }
    static QString Icon(Type type) { return ICON(type); }
};

/// The presets of one type, as a list of entries of which one is current. Every change is made to the editor's working
/// copy of the character at once; nothing is sent from here. `Kind` is a `PresetKind`; how a preset is made and edited
/// is the kind's own panel's.
template <class Kind>
class PresetGroupPanel : public Component {
public:
    using Preset = Kind::Preset;
    using PresetType = Kind::Type;
    using Presets = std::vector<Ref<Preset>>;

    static constexpr auto NEW_PRESET = "NewPreset";

    void UpdateSelected(bool selected);
    Ref<PresetToggle> FindCurrentPanel() const;
    Task<> DuplicatePreset();
    void DeletePreset();

    QStringList GetPresetNames(bool filterCurrent) const;

    /// The author changed the current preset.
    Event<> onSelect;
    Ref<Preset> Current;
    PresetType Type = PresetType::ALL;

protected:
    void Init(PresetType type, Ref<Taleon::Character> character, bool selected);
    /// Lists the presets with the first default one current.
    Task<> ShowPresets(Presets presets);
    Task<> AddPreset(Ref<Preset> preset, bool active, bool silent);
    void OnPresetSelected(const QString& presetName);
    /// Shows the current preset's name and race on the row that had the old name.
    void UpdateRow(const QString& oldName);
    void UpdateDefault(bool isCurrentDefault);
    void SetAllRows(PresetToggle::SelectType type);
    /// The name a new preset is offered: "NewPreset" while the group has none of that name.
    QString NewPresetName() const;

    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    IoCProvider<DialogManager> _dialogManager;
    Ref<ResourceService> _resourceService;
    Ref<ToggleGroup> _toggleGroup;
    Ref<Taleon::Character> _character;
    std::vector<Ref<PresetToggle>> _panels;
    bool _selected = false;
};

/// An editor's column of preset groups, with the buttons that act on the selected group's current preset. `Group` is
/// the kind's group panel; the buttons each kind shows are its own.
template <class Group>
class PresetColumn : public Component {
public:
    using Preset = Group::Preset;
    using PresetType = Group::PresetType;
    using Presets = std::vector<Ref<Preset>>;
    /// The host saves and answers whether the server stored it.
    using SaveHandler = std::function<Task<bool>()>;

    /// Null while the selected group has none.
    Ref<Preset> CurrentPreset() const;
    void SetCurrentPreset(Ref<Preset> preset);
    /// The current preset of every group that has one, in group order.
    Presets ActivePresets() const;

    /// With the new current preset.
    Event<Ref<Preset>> onSelect;
    SaveHandler onSave;

protected:
    void InitColumn(Ref<Taleon::Character> character, Ref<SceneObject> characterContainer);
    /// A hero's presets come in the groups given, the first selected; anyone else's in one group of every type.
    Task<> LoadGroups(std::vector<PresetType> heroGroups);
    virtual void UpdateEditButtons() = 0;

    Task<> CreateGroupPanel(PresetType presetType, bool selected);
    void OnGroupPanelSelect(const Ref<Group>& panel);
    Task<> UpdateSaveButtonVisibility();
    Task<> ShowNotification();
    Task<> RebuildLayout();
    Task<> OnSaveClick();
    Task<> OnDuplicateClick();
    void OnCreateClick();
    void OnDeleteClick();

    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    IoCProvider<DialogManager> _dialogManager;
    Ref<UserService> _userService;
    Ref<SceneObject> _content;
    Ref<SceneObject> _presetSave;
    Ref<SceneObject> _saveButton;
    Ref<Taleon::Character> _character;
    std::vector<Ref<Group>> _panels;
    Ref<Group> _currentGroupPanel;
    Ref<SceneObject> _characterContainer;
};

} // namespace Taleon::Editor
