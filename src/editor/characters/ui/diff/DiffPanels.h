/*
 * Declares a comparison screen in three nested levels, written once as templates and then made
 * concrete for clothes and for appearances. A Kind struct gives the templates their preset types
 * and names the concrete panels, so the outer panel holds a list panel and the list panel holds
 * one group per preset type. Both characters go down through the Init calls of the list and the
 * groups. A selection travels up the other way: a group raises onSelect, the list passes on the
 * entry, and the outer panel handles it.
 */
#pragma once

#include "editor/characters/ui/common/PresetToggle.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/model/DiffPreset.h"

namespace Taleon {
class CharacterViewService;
class CustomCharacterViewService;
class CharacterView;
} // namespace Taleon

namespace Taleon::Editor {

class EditorCharacterService;
class UserService;
// Declared ahead because the types form a circle: the Kind structs name these panels, and the
// panels derive from templates that take a Kind struct.
class ClothesDiffPresetGroupPanel;
class ClothesDiffPresetsPanel;
class AppearanceDiffPresetGroupPanel;
class AppearanceDiffPresetsPanel;

/// What tells the comparison of clothes from that of appearances.
struct ClothesDiff {
    using Preset = ClothesPreset;
    using PresetType = ClothesPresetType;
    using Entry = ClothesDiffPreset;
    using GroupPanel = ClothesDiffPresetGroupPanel;
    using PresetsPanel = ClothesDiffPresetsPanel;
    static constexpr auto LOGGER = "ClothesDiffChangesPanel";
};

// Has to offer the same member names as ClothesDiff, since the templates read them as
// Kind::Preset, Kind::Entry and so on. A missing alias shows up as a compile error once a template
// that uses it is instantiated.
struct AppearanceDiff {
    using Preset = AppearancePreset;
    using PresetType = AppearancePresetType;
    using Entry = AppearanceDiffPreset;
    using GroupPanel = AppearanceDiffPresetGroupPanel;
    using PresetsPanel = AppearanceDiffPresetsPanel;
    static constexpr auto LOGGER = "AppearanceDiffChangesPanel";
};

/// The presets of one type in both versions, paired by name: released ones first, then the new ones, each coloured by
/// what changed.
template <class Kind>
class DiffPresetGroupPanel : public Component {
public:
    using Preset = typename Kind::Preset;
    using PresetType = typename Kind::PresetType;
    using Entry = typename Kind::Entry;

    // Grey, orange, green and red, all fully opaque. Being inline, they are defined right here in
    // the header, with one set per Kind.
    static inline const QColor SAME_COLOR{84, 84, 84, 255};
    static inline const QColor DIFFERENT_COLOR{255, 128, 0, 255};
    static inline const QColor NO_RELEASED_COLOR{0, 194, 3, 255};
    static inline const QColor NO_CURRENT_COLOR{255, 0, 0, 255};

    static void Describe(Describer<DiffPresetGroupPanel>& d);
    void Init(PresetType type, Ref<Taleon::Character> releasedCharacter, Ref<Taleon::Character> currentCharacter,
              bool selected);
    // Returns a Task, as AddPreset does, while Init is a plain call, so a return from Init does
    // not mean that the toggles exist.
    Task<> InitPresets();
    void UpdateSelected(bool selected);
    Ref<PresetToggle> FindCurrentPanel() const;
    // Refers to the member itself, so the value follows later selections and lasts only as long as
    // the panel. Copy it to keep it across a suspension.
    const std::optional<Entry>& Current() const { return _current; }
    PresetType Type() const { return _type; }
    // Static: the colour depends on the entry alone, not on the selection or any other state of a
    // group.
    static QColor GetToggleColor(const Entry& entry);

    Event<> onSelect;

private:
    std::vector<Entry> GetGeneralPresets() const;
    // Takes the entry by value so that the task has its own copy; a reference could dangle once
    // the task is suspended.
    Task<> AddPreset(Entry entry, bool active, bool silent);
    void OnPresetSelected(const QString& presetName);

    Ref<UIService> _uiService;
    Ref<ResourceService> _resourceService;
    Ref<ToggleGroup> _toggleGroup;
    Ref<Taleon::Character> _releasedCharacter;
    Ref<Taleon::Character> _currentCharacter;
    // The braces give it a defined value before Init supplies the real type.
    PresetType _type{};
    std::optional<Entry> _current;
    std::vector<Entry> _generalPresets;
    std::vector<Ref<PresetToggle>> _panels;
    bool _selected = false;
};

/// The comparison list: a group per preset type, and the buttons that return the selected preset or all of them to the
/// released version.
template <class Kind>
class DiffPresetsPanel : public Component {
public:
    using Preset = typename Kind::Preset;
    using PresetType = typename Kind::PresetType;
    using Entry = typename Kind::Entry;
    using GroupPanel = typename Kind::GroupPanel;

    static void Describe(Describer<DiffPresetsPanel>& d);
    void Init(Ref<Taleon::Character> releasedCharacter, Ref<Taleon::Character> currentCharacter);
    Task<> LoadPresets();

    // Returns a copy, unlike the group's Current(), so the result stays usable after the groups
    // are cleaned up or rebuilt.
    std::optional<Entry> CurrentPreset() const;
    /// A group without a selected entry gives none.
    std::vector<std::optional<Entry>> ActivePresets() const;
    bool HasChanges() const;
    bool HasClothesChanges() const;
    bool HasAppearanceChanges() const;

    // Carries the entry, whereas a group's onSelect carries nothing; the entry has to be read from
    // the group that raised the event.
    Action<Entry> onSelect;
    Action<> onSave;

    // Public, unlike the click handlers, so that it can be called from outside the panel once the
    // user has agreed.
    void OnConfirmReturn();
    void OnConfirmReturnAll();

private:
    Task<> CreateReleasedGroupPanel(PresetType type, bool selected);
    Task<> RebuildLayout();
    void CleanPanels();
    void OnGroupPanelSelect(const Ref<GroupPanel>& group);
    void OnReturnButtonClick();
    void OnReturnAllButtonClick();

    Ref<UIService> _uiService;
    Ref<IL10nService> _l10n;
    Ref<UserService> _userService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<SceneObject> _content;
    Ref<SceneObject> _returnButton;
    Ref<SceneObject> _returnAllButton;
    std::vector<Ref<GroupPanel>> _panels;
    Ref<GroupPanel> _currentGroupPanel;
    Ref<Taleon::Character> _releasedCharacter;
    Ref<Taleon::Character> _currentCharacter;
};

/// Puts the presets of a character side by side with its released version, as the server has both, and saves each
/// confirmed return at once. The editor's working copy gives only the book and the character.
template <class Kind>
class DiffChangesPanel : public Component {
public:
    using Preset = typename Kind::Preset;
    using Entry = typename Kind::Entry;
    using PresetsPanel = typename Kind::PresetsPanel;

    static void Describe(Describer<DiffChangesPanel>& d);
    void Init(Ref<Taleon::Character> character, Action<Ref<Taleon::Character>> onSave, Action<> onRollback);
    void OnCloseClick();

private:
    Task<> Open();
    void ShowAlert(const QString& key);
    void DestroyThis();
    Task<> LoadPresetPanel();
    void RenderCharacterView();
    // Receives the number of the drawing it belongs to, which can be compared with _drawing after
    // a suspension. If two selections come quickly and the counter has gone from 1 to 2, the build
    // holding 1 can tell that it was overtaken.
    Task<> BuildViewByPresets(std::vector<Ref<Preset>> presets, Ref<Taleon::Character> character,
                              Ref<SceneObject> container, int drawing);
    void HandlePresetSelect(const Entry& entry);
    Task<> HandlePresetSave();
    // Takes the save before it, so that saves can form a chain through _pendingSave instead of
    // overlapping.
    Task<> Save(Task<> previous);

    Ref<UIService> _uiService;
    Ref<EditorCharacterService> _characterService;
    Ref<CharacterViewService> _viewService;
    Ref<CustomCharacterViewService> _customViewService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<SceneObject> _leftPanel;
    Ref<SceneObject> _currentCharacterContainer;
    Ref<SceneObject> _releasedCharacterContainer;
    Ref<PresetsPanel> _presetPanel;
    // The editor's working copy, kept apart from _currentCharacter, which holds the server's
    // current version.
    Ref<Taleon::Character> _character;
    Action<Ref<Taleon::Character>> _onSave;
    Ref<Taleon::Character> _releasedCharacter;
    Ref<Taleon::Character> _currentCharacter;
    Action<> _onRollback;
    int _drawing = 0;
    Task<> _pendingSave;
};

// The concrete panels come innermost first, so the list's base finds this class complete when it
// is instantiated. Describe is declared anew because the inherited one takes a Describer of the
// template type.
class ClothesDiffPresetGroupPanel final : public DiffPresetGroupPanel<ClothesDiff> {
public:
    static void Describe(Describer<ClothesDiffPresetGroupPanel>& d);
};

class ClothesDiffPresetsPanel final : public DiffPresetsPanel<ClothesDiff> {
public:
    static void Describe(Describer<ClothesDiffPresetsPanel>& d);
};

// No alias in ClothesDiff names this class, as it is the outermost level and no template holds it.
class ClothesDiffChangesPanel final : public DiffChangesPanel<ClothesDiff> {
public:
    static void Describe(Describer<ClothesDiffChangesPanel>& d);
};

// The appearance panels repeat the same order, group before list before outer panel, for the same
// reason.
class AppearanceDiffPresetGroupPanel final : public DiffPresetGroupPanel<AppearanceDiff> {
public:
    static void Describe(Describer<AppearanceDiffPresetGroupPanel>& d);
};

class AppearanceDiffPresetsPanel final : public DiffPresetsPanel<AppearanceDiff> {
public:
    static void Describe(Describer<AppearanceDiffPresetsPanel>& d);
};

class AppearanceDiffChangesPanel final : public DiffChangesPanel<AppearanceDiff> {
public:
    static void Describe(Describer<AppearanceDiffChangesPanel>& d);
};

} // namespace Taleon::Editor
