/*
 * Compares the released and the current record of a character, for clothes or for appearances, and
 * can return changes to the released state. The outer panel loads both records, the middle one
 * holds a group panel for each preset type, and the groups hold the paired entries as toggles.
 * Selections travel upward and end in a new drawing of both figures. A return edits the current
 * record in place, then travels up through onSave to the outer panel, which saves, takes over the
 * server's answer and builds the middle panel afresh. Both inner panels share the two records by
 * reference, so an edit is seen by all of them.
 */
#include "editor/characters/ui/diff/DiffPanels.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"
#include "editor/characters/service/CharacterEditing.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/characters/ui/common/GroupTitles.h"
#include "editor/characters/ui/common/ViewScale.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/service/CustomCharacterViewService.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "resources/ResourceService.h"

namespace Taleon::Editor {
namespace {

using Select = PresetToggle::SelectType;

// What differs between the two kinds, by overload.
ClothesPresets& ListOf(Taleon::Character& character, ClothesDiff) {
    // Handed out by reference, so that a return can change the character's own list; the unnamed
    // argument merely picks the overload.
    return character.Clothes;
}

AppearancePresets& ListOf(Taleon::Character& character, AppearanceDiff) {
    return character.Appearances;
}

ClothesPresets ByType(const Taleon::Character& character, ClothesPresetType type) {
    return character.GetClothesByType(type, false);
}

AppearancePresets ByType(const Taleon::Character& character, AppearancePresetType type) {
    return character.GetAppearancesByType(type, false);
}

QString IconOf(ClothesPresetType type) {
    return ClothesPresetTypeExtensions::GetIcon(type);
}

QString IconOf(AppearancePresetType type) {
    return AppearancePresetTypeExtensions::GetIcon(type);
}

// The order here is the order in which the groups are created, and the first becomes the selected
// one. A hero's clothes are split by type, while another character has a single group for all.
std::vector<ClothesPresetType> GroupsOf(bool hero, ClothesDiff) {
    using enum ClothesPresetType;
    return hero ? std::vector{CLOTHES, GLASSES, HAT, COULOMB, BAG, EARRING, BRACELET, RING, TATTOO, DECOR}
                : std::vector{ALL};
}

std::vector<AppearancePresetType> GroupsOf(bool hero, AppearanceDiff) {
    using enum AppearancePresetType;
    return hero ? std::vector{HEAD, HAIR, FACE_SPECIAL} : std::vector{ALL};
}

// One name for both list types lets BuildViewByPresets stay the same for either kind.
BuildInfo InfoOf(const Ref<Taleon::Character>& character, ClothesPresets presets) {
    return BuildInfo(character, std::move(presets));
}

BuildInfo InfoOf(const Ref<Taleon::Character>& character, AppearancePresets presets) {
    return BuildInfo(character, std::move(presets));
}

/// Whether the other kind of the two records differs: it decides, together with this kind, whether all is released.
bool OtherChanges(const Taleon::Character& released, const Taleon::Character& current, ClothesDiff) {
    // The clothes panel asks about appearances and the appearance panel about clothes.
    return CharacterEditing::HasAppearanceChanges(released, current);
}

bool OtherChanges(const Taleon::Character& released, const Taleon::Character& current, AppearanceDiff) {
    return CharacterEditing::HasClothesChanges(released, current);
}

// The current preset goes first, and the released one stands in when there is none. Callers use
// the result unchecked, so an entry needs at least one of the two sides.
template <class P>
Ref<P> Shown(const DiffPreset<P>& entry) {
    return entry.CurrentPreset ? entry.CurrentPreset : entry.ReleasedPreset;
}

// Looks for the character by id among those of its book; null when the book does not hold it.
Ref<Taleon::Character> SameCharacter(const std::vector<Ref<Taleon::Character>>& characters, int characterId) {
    const auto found = std::ranges::find_if(characters, [&](const auto& it) { return it->CharacterId == characterId; });
    return found == characters.end() ? nullptr : *found;
}

} // namespace

// Names no template here: the derived class of each kind adds its own and then takes over these
// bindings.
template <class Kind>
void DiffPresetGroupPanel<Kind>::Describe(Describer<DiffPresetGroupPanel>& d) {
    using Self = DiffPresetGroupPanel;
    d.Inject(&Self::_uiService, &Self::_resourceService);
    d.Bind(&Self::_toggleGroup);
    d.Created(&Self::Init);
}

// Keeps references to both records and makes no rows; those come with InitPresets.
template <class Kind>
void DiffPresetGroupPanel<Kind>::Init(PresetType type, Ref<Taleon::Character> releasedCharacter,
                                      Ref<Taleon::Character> currentCharacter, bool selected) {
    _type = type;
    _releasedCharacter = std::move(releasedCharacter);
    _currentCharacter = std::move(currentCharacter);
    _selected = selected;
    Owner()->View().Write("title", GroupTitle(type));
}

// Pairs the presets of this group's type from both records. An entry may lack either side, which
// is how an added or a removed preset shows up.
template <class Kind>
std::vector<typename Kind::Entry> DiffPresetGroupPanel<Kind>::GetGeneralPresets() const {
    return CharacterEditing::PairPresets(ByType(*_releasedCharacter, _type), ByType(*_currentCharacter, _type));
}

template <class Kind>
Task<> DiffPresetGroupPanel<Kind>::InitPresets() {
    _generalPresets = GetGeneralPresets();
    // The group starts at the first entry whose current preset is a default. An entry that exists
    // just in the release does not qualify, and without a default nothing is marked and the group
    // has no current entry.
    const auto first = std::ranges::find_if(
        _generalPresets, [](const Entry& entry) { return entry.CurrentPreset && entry.CurrentPreset->Default; });
    _current = first == _generalPresets.end() ? std::nullopt : std::optional(*first);
    // Walks a copy, because creating a row suspends the loop and the member could change
    // meanwhile.
    for (const Entry& entry : std::vector(_generalPresets)) {
        // Both sides are compared by reference, so two entries that happen to share a name are not
        // both marked.
        const bool active = _current && _current->CurrentPreset == entry.CurrentPreset &&
                            _current->ReleasedPreset == entry.ReleasedPreset;
        co_await AddPreset(entry, active, true);
    }
}

template <class Kind>
Task<> DiffPresetGroupPanel<Kind>::AddPreset(Entry entry, bool active, bool silent) {
    const auto shown = Shown(entry);
    const Ref<Sprite> icon = co_await _resourceService->LoadSpriteAsync(IconOf(shown->Type));
    const Ref<PresetToggle> row =
        co_await _uiService->CreateAsync<PresetToggle>(Owner(), shown->Name, QString(""), _toggleGroup, icon);
    row->SetDefault(shown->Default);
    row->OnPresetSelected.Subscribe(this, &DiffPresetGroupPanel::OnPresetSelected);
    // The current entry is checked in the selected group and outlined in the others. For a hero's
    // appearances, the default head starts checked while the default hair starts outlined.
    row->UpdateSelect(!active ? Select::NONE : _selected ? Select::SELECT : Select::ACTIVE, silent);
    // Has to follow the first UpdateSelect and precede later ones: from here on a change of look
    // leaves the difference colour below untouched.
    row->SetNotRepaintText(true);
    row->UpdateTextColor(GetToggleColor(entry));
    // Added last, so that a repaint during loading does not meet a row without its colour.
    _panels.push_back(row);
}

template <class Kind>
QColor DiffPresetGroupPanel<Kind>::GetToggleColor(const Entry& entry) {
    switch (entry.GetDifferenceType()) {
    case DifferenceType::NO_CURRENT: return NO_CURRENT_COLOR;
    case DifferenceType::NO_RELEASED: return NO_RELEASED_COLOR;
    case DifferenceType::DIFFERENT: return DIFFERENT_COLOR;
    // Whatever is none of the three differences gets the colour of equal presets.
    default: return SAME_COLOR;
    }
}

// The row reports the name it was created with, which may come from either side, so both are
// compared and the first match wins. An unknown name keeps the former entry, yet the event is
// still raised.
template <class Kind>
void DiffPresetGroupPanel<Kind>::OnPresetSelected(const QString& presetName) {
    if (presetName.isEmpty()) {
        return;
    }
    for (const Entry& entry : _generalPresets) {
        if ((entry.CurrentPreset && entry.CurrentPreset->Name == presetName) ||
            (entry.ReleasedPreset && entry.ReleasedPreset->Name == presetName)) {
            _current = entry;
            break;
        }
    }
    onSelect();
}

// Clears the rows, then marks the current entry, checked or outlined. The calls are silent,
// because a reported selection would lead back here through the presets panel.
template <class Kind>
void DiffPresetGroupPanel<Kind>::UpdateSelected(bool selected) {
    _selected = selected;
    for (const Ref<PresetToggle>& row : _panels) {
        row->UpdateSelect(Select::NONE, true);
    }
    if (const Ref<PresetToggle> row = FindCurrentPanel()) {
        row->UpdateSelect(selected ? Select::SELECT : Select::ACTIVE, true);
    }
}

template <class Kind>
Ref<PresetToggle> DiffPresetGroupPanel<Kind>::FindCurrentPanel() const {
    if (!_current) {
        return nullptr;
    }
    // The same choice of side gave the row its name in AddPreset; another one here could miss the
    // row of a renamed preset.
    const QString name = Shown(*_current)->Name;
    const auto row = std::ranges::find_if(_panels, [&](const auto& it) { return it->PresetName() == name; });
    return row == _panels.end() ? nullptr : *row;
}

template <class Kind>
void DiffPresetsPanel<Kind>::Describe(Describer<DiffPresetsPanel>& d) {
    using Self = DiffPresetsPanel;
    d.Inject(&Self::_uiService, &Self::_l10n, &Self::_userService, &Self::_dialogManager);
    d.Bind("Content", &Self::_content);
    d.Bind("ReturnButton", &Self::_returnButton);
    d.Bind("ReturnAllButton", &Self::_returnAllButton);
    d.OnClick("ReturnButton", &Self::OnReturnButtonClick);
    d.OnClick("ReturnAllButton", &Self::OnReturnAllButtonClick);
    d.Created(&Self::Init);
}

template <class Kind>
void DiffPresetsPanel<Kind>::Init(Ref<Taleon::Character> releasedCharacter, Ref<Taleon::Character> currentCharacter) {
    _releasedCharacter = std::move(releasedCharacter);
    _currentCharacter = std::move(currentCharacter);
}

template <class Kind>
Task<> DiffPresetsPanel<Kind>::LoadPresets() {
    // A return saves at once: it is offered to those who may save the character, as the editors' save is.
    const bool mayReturn = co_await _userService->CanSaveCharacterByCM(_currentCharacter->BookId);
    // The panel may have been closed while the answer was awaited, and its buttons would then be
    // gone.
    if (Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    _returnButton->SetActive(mayReturn);
    _returnAllButton->SetActive(mayReturn);
    bool first = true;
    for (const PresetType type : GroupsOf(_releasedCharacter->Hero, Kind())) {
        // The exchange yields true once and false afterwards: with HEAD, HAIR and FACE_SPECIAL,
        // just HEAD starts as the selected group.
        co_await CreateReleasedGroupPanel(type, std::exchange(first, false));
    }
    // A single group has no neighbours to be arranged with, so the two frames of hiding are spent
    // on heroes alone.
    if (_releasedCharacter->Hero) {
        co_await RebuildLayout();
    }
}

template <class Kind>
Task<> DiffPresetsPanel<Kind>::CreateReleasedGroupPanel(PresetType type, bool selected) {
    const Ref<GroupPanel> group =
        co_await _uiService->CreateAsync<GroupPanel>(_content, type, _releasedCharacter, _currentCharacter, selected);
    // The weak reference keeps the group's event from holding the group itself alive.
    group->onSelect.Subscribe(this, [this, weak = WeakRef<GroupPanel>(group)] { OnGroupPanelSelect(weak.Lock()); });
    _panels.push_back(group);
    // Set before the rows load, so that CurrentPreset already looks at this group.
    if (selected) {
        _currentGroupPanel = group;
    }
    co_await group->InitPresets();
}

template <class Kind>
Task<> DiffPresetsPanel<Kind>::RebuildLayout() {
    // The content stays hidden for two frames and is then laid out at once. The destroy token ends
    // the waits together with the panel.
    _content->SetActive(false);
    co_await EndOfFrame(Owner()->DestroyToken());
    co_await EndOfFrame(Owner()->DestroyToken());
    _content->SetActive(true);
    _content->ForceLayout();
}

// Empty both when no group is selected and when the selected group has no current entry.
template <class Kind>
std::optional<typename Kind::Entry> DiffPresetsPanel<Kind>::CurrentPreset() const {
    return _currentGroupPanel ? _currentGroupPanel->Current() : std::nullopt;
}

// One element for each group in the list, empty where the group has no current entry, so callers
// must test each before use.
template <class Kind>
std::vector<std::optional<typename Kind::Entry>> DiffPresetsPanel<Kind>::ActivePresets() const {
    std::vector<std::optional<Entry>> entries;
    for (const Ref<GroupPanel>& group : _panels) {
        entries.push_back(group->Current());
    }
    return entries;
}

template <class Kind>
bool DiffPresetsPanel<Kind>::HasClothesChanges() const {
    return CharacterEditing::HasClothesChanges(*_releasedCharacter, *_currentCharacter);
}

template <class Kind>
bool DiffPresetsPanel<Kind>::HasAppearanceChanges() const {
    return CharacterEditing::HasAppearanceChanges(*_releasedCharacter, *_currentCharacter);
}

template <class Kind>
bool DiffPresetsPanel<Kind>::HasChanges() const {
    return HasClothesChanges() || HasAppearanceChanges();
}

template <class Kind>
void DiffPresetsPanel<Kind>::CleanPanels() {
    std::erase_if(_panels, [](const Ref<GroupPanel>& group) { return !group->Current(); });
}

template <class Kind>
void DiffPresetsPanel<Kind>::OnGroupPanelSelect(const Ref<GroupPanel>& group) {
    CleanPanels();
    _currentGroupPanel = group;
    // First all groups fall back to an outline, then the one of the chosen type gets the check
    // mark. The type is enough to identify it, as LoadPresets creates one group for each type.
    for (const Ref<GroupPanel>& each : _panels) {
        each->UpdateSelected(false);
    }
    for (const Ref<GroupPanel>& each : _panels) {
        if (each->Type() == group->Type()) {
            each->UpdateSelected(true);
        }
    }
    // Raised after the repaint, so the listener finds all groups in their new state when it asks
    // for ActivePresets.
    if (onSelect && group->Current()) {
        onSelect(*group->Current());
    }
}

template <class Kind>
void DiffPresetsPanel<Kind>::OnReturnButtonClick() {
    // Nothing changes before the user confirms; the second, empty action means that declining does
    // nothing.
    _dialogManager->template ShowModal<ConfirmKeeping>(_l10n->Message("#attention"), _l10n->Message("#rollbackChange"),
                                                       Action<>(Bind(this, &DiffPresetsPanel::OnConfirmReturn)),
                                                       Action<>());
}

template <class Kind>
void DiffPresetsPanel<Kind>::OnReturnAllButtonClick() {
    _dialogManager->template ShowModal<ConfirmKeeping>(
        _l10n->Message("#attention"), _l10n->Message("#rollbackAllChanges"),
        Action<>(Bind(this, &DiffPresetsPanel::OnConfirmReturnAll)), Action<>());
}

template <class Kind>
void DiffPresetsPanel<Kind>::OnConfirmReturn() {
    // Read at the time of the confirmation, not at the click on the button. Without a current
    // entry there is nothing to return and nothing is saved.
    const std::optional<Entry> entry = CurrentPreset();
    if (!entry) {
        return;
    }
    auto& list = ListOf(*_currentCharacter, Kind());
    // Three cases. A preset that exists just in the release is put back at the end of the list;
    // one with both sides is replaced in its place by the released preset; one that exists just in
    // the current record is removed. With released "coat" and current "coat" and "scarf",
    // returning "scarf" leaves "coat".
    if (!entry->CurrentPreset) {
        list.push_back(entry->ReleasedPreset);
    } else {
        // The search goes by name, and the first match is the one replaced or removed. If the name
        // is not in the list, the list stays as it is.
        const auto found = std::ranges::find_if(
            list, [&](const Ref<Preset>& preset) { return preset->Name == entry->CurrentPreset->Name; });
        if (found != list.end() && entry->ReleasedPreset) {
            *found = entry->ReleasedPreset;
        } else if (found != list.end()) {
            list.erase(found);
        }
    }
    // Recomputed after the edit and over both kinds: a returned coat does not make the character
    // released while its hair still differs.
    _currentCharacter->Released = !HasClothesChanges() && !HasAppearanceChanges();
    if (onSave) {
        onSave();
    }
}

template <class Kind>
void DiffPresetsPanel<Kind>::OnConfirmReturnAll() {
    // Replaces the list for all types, not just for the selected group. The list holds references,
    // so both records then point to the same preset objects.
    ListOf(*_currentCharacter, Kind()) = ListOf(*_releasedCharacter, Kind());
    // This kind has just become equal to the release, so the other kind alone decides.
    _currentCharacter->Released = !OtherChanges(*_releasedCharacter, *_currentCharacter, Kind());
    if (onSave) {
        onSave();
    }
}

template <class Kind>
void DiffChangesPanel<Kind>::Describe(Describer<DiffChangesPanel>& d) {
    using Self = DiffChangesPanel;
    d.Inject(&Self::_uiService, &Self::_characterService, &Self::_viewService, &Self::_customViewService,
             &Self::_dialogManager, &Self::_l10n);
    d.Bind("LeftPanel", &Self::_leftPanel);
    d.Bind("CurrentCharacterContainer", &Self::_currentCharacterContainer);
    d.Bind("ReleasedCharacterContainer", &Self::_releasedCharacterContainer);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

// The given character supplies the book and the id by which Open fetches both records; the
// comparison itself does not use its presets.
template <class Kind>
void DiffChangesPanel<Kind>::Init(Ref<Taleon::Character> character, Action<Ref<Taleon::Character>> onSave,
                                  Action<> onRollback) {
    _character = std::move(character);
    _onSave = std::move(onSave);
    _onRollback = std::move(onRollback);
    // Both containers get the same scale, so that the two figures can be compared by eye.
    ApplyViewScale(Owner(), {_currentCharacterContainer, _releasedCharacterContainer});
    Open().Forget();
}

template <class Kind>
Task<> DiffChangesPanel<Kind>::Open() {
    // Without a released record there is nothing to compare with, so the current one is not even
    // requested.
    _releasedCharacter =
        SameCharacter(co_await _characterService->GetReleasedByBook(_character->BookId), _character->CharacterId);
    if (!_releasedCharacter) {
        ShowAlert("#characterNotPublished");
        co_return;
    }
    _currentCharacter =
        SameCharacter(co_await _characterService->GetByBook(_character->BookId), _character->CharacterId);
    if (!_currentCharacter) {
        LoggerFactory::GetLogger(Kind::LOGGER)->Warn("the current character is not in its book");
        ShowAlert("#characterNotFound");
        co_return;
    }
    // Awaited before drawing, because the drawing collects its presets from the groups of this
    // panel.
    co_await LoadPresetPanel();
    RenderCharacterView();
}

template <class Kind>
void DiffChangesPanel<Kind>::ShowAlert(const QString& key) {
    // The action of the alert destroys the whole panel, which has nothing to show in either case
    // that leads here.
    _dialogManager->template ShowModal<Alert>(_l10n->Message(key),
                                              Action<>(Bind(this, &DiffChangesPanel::DestroyThis)));
}

template <class Kind>
void DiffChangesPanel<Kind>::DestroyThis() {
    // Goes without _onRollback, unlike the close button.
    Owner()->Destroy();
}

// Runs when the panel opens and again after a successful save, so the handlers are attached to
// each new presets panel.
template <class Kind>
Task<> DiffChangesPanel<Kind>::LoadPresetPanel() {
    Scene::ReleaseUnusedAssets();
    _presetPanel =
        co_await _uiService->template CreateAsync<PresetsPanel>(_leftPanel, _releasedCharacter, _currentCharacter);
    // Both handlers are in place before the rows load, since a row can be clicked while later ones
    // are still being created.
    _presetPanel->onSelect = Bind(this, &DiffChangesPanel::HandlePresetSelect);
    _presetPanel->onSave = Bind(this, [this] { HandlePresetSave().Forget(); });
    co_await _presetPanel->LoadPresets();
}

template <class Kind>
void DiffChangesPanel<Kind>::RenderCharacterView() {
    // A new drawing discards whatever the last one still builds.
    const int drawing = ++_drawing;
    // Emptied at once and not when the new views are ready, so a side without presets ends up
    // blank instead of keeping its former figure.
    SceneObjectExtension::RemoveChildren(_currentCharacterContainer);
    SceneObjectExtension::RemoveChildren(_releasedCharacterContainer);
    std::vector<Ref<Preset>> current;
    std::vector<Ref<Preset>> released;
    // Gathers the current entry of each group, so a figure wears the whole combination and not
    // just the last click. An entry with a single side goes to one figure alone, which makes an
    // added or missing preset visible.
    for (const std::optional<Entry>& entry : _presetPanel->ActivePresets()) {
        if (!entry) {
            continue;
        }
        if (entry->CurrentPreset) {
            current.push_back(entry->CurrentPreset);
        }
        if (entry->ReleasedPreset) {
            released.push_back(entry->ReleasedPreset);
        }
    }
    // Both builds carry the same number, so the next drawing makes the two of them outdated
    // together.
    BuildViewByPresets(current, _currentCharacter, _currentCharacterContainer, drawing).Forget();
    BuildViewByPresets(released, _releasedCharacter, _releasedCharacterContainer, drawing).Forget();
}

// The arguments are taken by value, because the task runs on after RenderCharacterView and its
// local lists have ended.
template <class Kind>
Task<> DiffChangesPanel<Kind>::BuildViewByPresets(std::vector<Ref<Preset>> presets, Ref<Taleon::Character> character,
                                                  Ref<SceneObject> container, int drawing) {
    if (presets.empty()) {
        co_return;
    }
    Ref<CharacterView> view;
    // A custom character is built from its model with no variant named; the collected presets do
    // not enter that view.
    if (character->IsCustom()) {
        view = co_await _customViewService->Build(character, ViewEmotionType::NEUTRAL, {}, true);
    } else {
        BuildInfo info = InfoOf(character, presets);
        info.IsPreview = true;
        view = co_await _viewService->Build(info);
    }
    // If drawing 3 began while this build of drawing 2 was running, 2 differs from 3 and the view
    // is destroyed. It has no parent yet, so it would otherwise be left over.
    if (drawing != _drawing || !container) {
        view->Owner()->Destroy();
        co_return;
    }
    view->Owner()->SetParent(container);
}

template <class Kind>
void DiffChangesPanel<Kind>::HandlePresetSelect(const Entry&) {
    // The entry is not needed, since the drawing asks all groups for their current one.
    RenderCharacterView();
}

// Chains the saves: with two quick returns, the second task waits for the first, so the server
// receives them in the order in which they were made.
template <class Kind>
Task<> DiffChangesPanel<Kind>::HandlePresetSave() {
    // A return waits for the save of the one before.
    _pendingSave = Save(_pendingSave);
    co_await _pendingSave;
}

template <class Kind>
Task<> DiffChangesPanel<Kind>::Save(Task<> previous) {
    try {
        // A failure of the earlier save must not stop this one, which sends the whole record
        // anyway.
        co_await previous;
    } catch (const std::exception&) {
        // Reported where it happened.
    }
    // The record is sent as it stands when its turn comes, so a save that had to wait also carries
    // returns confirmed in the meantime.
    const CharacterUpdateResult result = co_await _characterService->UpdateCharacter(_currentCharacter);
    if (!result.Succeed || !result.Result) {
        LoggerFactory::GetLogger(Kind::LOGGER)->Error("failed to save character");
        co_return;
    }
    // The same record is sent again by the next return, so it takes over the server's time and
    // flag now.
    _currentCharacter->UpdateTime = result.Result->UpdateTime;
    _currentCharacter->Released = result.Result->Released;
    if (_onSave) {
        _onSave(result.Result);
    }
    // The old panel still pairs the presets as they were before the return. A new one pairs them
    // afresh, and its groups start again at their defaults.
    _presetPanel->Owner()->Destroy();
    co_await LoadPresetPanel();
    RenderCharacterView();
}

template <class Kind>
void DiffChangesPanel<Kind>::OnCloseClick() {
    // Runs at each close through the button, whether or not something was returned.
    if (_onRollback) {
        _onRollback();
    }
    Owner()->Destroy();
}

// The bodies of the templates are in this source file, so other sources can link just against the
// kinds instantiated here. A new kind needs its own three lines.
template class DiffPresetGroupPanel<ClothesDiff>;
template class DiffPresetsPanel<ClothesDiff>;
template class DiffChangesPanel<ClothesDiff>;
template class DiffPresetGroupPanel<AppearanceDiff>;
template class DiffPresetsPanel<AppearanceDiff>;
template class DiffChangesPanel<AppearanceDiff>;

// The classes from here on add a template to the shared panel of their kind; behaviour and
// bindings come through Base.
void ClothesDiffPresetGroupPanel::Describe(Describer<ClothesDiffPresetGroupPanel>& d) {
    d.Template("UI/PersonEditor/pfClothesDiffPresetGroupPanel@main");
    d.Base<DiffPresetGroupPanel<ClothesDiff>>();
}

void ClothesDiffPresetsPanel::Describe(Describer<ClothesDiffPresetsPanel>& d) {
    d.Template("UI/PersonEditor/pfClothesPresetPanelComparisonChanges@main");
    d.Base<DiffPresetsPanel<ClothesDiff>>();
}

void ClothesDiffChangesPanel::Describe(Describer<ClothesDiffChangesPanel>& d) {
    d.Template("UI/PersonEditor/pfClothesComparisonChanges@main");
    d.Base<DiffChangesPanel<ClothesDiff>>();
}

void AppearanceDiffPresetGroupPanel::Describe(Describer<AppearanceDiffPresetGroupPanel>& d) {
    d.Template("UI/PersonEditor/pfAppearanceDiffPresetGroupPanel@main");
    d.Base<DiffPresetGroupPanel<AppearanceDiff>>();
}

void AppearanceDiffPresetsPanel::Describe(Describer<AppearanceDiffPresetsPanel>& d) {
    d.Template("UI/PersonEditor/pfAppearancePresetPanelComparisonChanges@main");
    d.Base<DiffPresetsPanel<AppearanceDiff>>();
}

void AppearanceDiffChangesPanel::Describe(Describer<AppearanceDiffChangesPanel>& d) {
    d.Template("UI/PersonEditor/pfAppearanceComparisonChanges@main");
    d.Base<DiffChangesPanel<AppearanceDiff>>();
}

} // namespace Taleon::Editor
