/*
 * Adapts the generic preset item tabs to appearance items and provides the row of emotion buttons.
 * The AppearanceItemKind specialisations answer the questions the shared templates ask: which tabs
 * exist, which are shown for a preset type, where they sit and which catalogue entries fill them.
 * The slot, panel and container classes add layout and the handling of optional types. Separately,
 * a click on an EmotionButton goes to EmotionsPanel, which moves the stroke and raises
 * OnEmotionChanged with the view's emotion type.
 */
#include "editor/characters/ui/appearances/AppearanceTabs.h"

#include "editor/base/ui/ToolHint.h"
#include "editor/characters/ui/common/PresetItemTabsImpl.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/descriptor/CharacterDescriptors.h"

namespace Taleon::Editor {
namespace {

// ContainerName looks types up with at(), which throws std::out_of_range for a missing key. A type
// that newly gets a tab therefore needs an entry here.
const std::map<AppearanceItemType, QString> CONTAINERS = {{AppearanceItemType::HAIR, "HairsContainer"},
                                                          {AppearanceItemType::FACE_SPECIAL, "FaceSpecialContainer"},
                                                          {AppearanceItemType::MAKEUP, "MakeupContainer"},
                                                          {AppearanceItemType::CUSTOM_FACE, "CustomFacesContainer"}};

// EmotionsPanel::Init creates its buttons in this order. The map that stores them sorts by enum
// value and cannot preserve it, and an emotion left out here gets no button.
constexpr std::array EMOTION_ORDER = {
    EmotionType::NEUTRAL, EmotionType::HAPPY,   EmotionType::SURPRISE, EmotionType::ANGRY,   EmotionType::CONTEMPT,
    EmotionType::FEAR,    EmotionType::SORROW,  EmotionType::CONFUSE,  EmotionType::DISGUST, EmotionType::CUSTOM1,
    EmotionType::CUSTOM2, EmotionType::CUSTOM3, EmotionType::CUSTOM4};

/// The name of an emotion, for the hint of its smiley.
QString EmotionHint(EmotionType emotion) {
    switch (emotion) {
    case EmotionType::NEUTRAL: return "#chEmotionNeutral";
    case EmotionType::ANGRY: return "#chEmotionAngry";
    case EmotionType::CONTEMPT: return "#chEmotionContempt";
    case EmotionType::DISGUST: return "#chEmotionDisgust";
    case EmotionType::FEAR: return "#chEmotionFear";
    case EmotionType::HAPPY: return "#chEmotionHappy";
    case EmotionType::SORROW: return "#chEmotionSorrow";
    case EmotionType::SURPRISE: return "#chEmotionSurprise";
    case EmotionType::CONFUSE: return "#chEmotionConfuse";
    case EmotionType::CUSTOM1: return "#chEmotionCustom1";
    case EmotionType::CUSTOM2: return "#chEmotionCustom2";
    case EmotionType::CUSTOM3: return "#chEmotionCustom3";
    case EmotionType::CUSTOM4: return "#chEmotionCustom4";
    }
    // Reached only by a value without a case above; the hint text is then empty.
    return {};
}

} // namespace

template <>
const AppearanceItemType AppearanceItemKind::FIRST_TAB = AppearanceItemType::CUSTOM_FACE;

template <>
std::vector<AppearanceItemType> AppearanceItemKind::TabTypes() {
    std::vector<AppearanceItemType> types;
    // Tabs keep the order of Values(); types that are not enabled for editing are dropped.
    std::ranges::copy_if(AppearanceItemTypeUtil::Values(), std::back_inserter(types),
                         &AppearanceItemTypeExtensions::IsEditEnabled);
    return types;
}

template <>
AppearanceItemType AppearanceItemKind::Parse(const QString& text) {
    return AppearanceItemTypeUtil::Parse(text);
}

template <>
QString AppearanceItemKind::ContainerName(ItemType type) {
    return CONTAINERS.at(type);
}

/// Of the types the preset's type holds, the face's own are edited here.
template <>
bool AppearanceItemKind::TabShown(AppearancePresetType presetType, ItemType type) {
    // Both tests must pass: a type held by the preset's type is still hidden when IsCustomFace
    // rejects it.
    const std::vector<AppearanceItemType> held = AppearancePresetTypeExtensions::GetItems(presetType);
    return std::ranges::count(held, type) > 0 && AppearanceItemTypeExtensions::IsCustomFace(type);
}

template <>
std::optional<AppearanceItemType> AppearanceItemKind::StartTab(AppearancePresetType presetType) {
    // HEAD and ALL fall to the default, which matches FIRST_TAB. Every path returns a type, so the
    // optional is never empty here.
    switch (presetType) {
    case AppearancePresetType::HAIR: return ItemType::HAIR;
    case AppearancePresetType::FACE_SPECIAL: return ItemType::FACE_SPECIAL;
    default: return ItemType::CUSTOM_FACE;
    }
}

template <>
std::vector<Ref<AppearanceItemMetaDescriptor>> AppearanceItemKind::FindEntries(const CharacterDescriptorAccess& access,
                                                                               const Taleon::Character& character,
                                                                               ItemType type, const Ref<Preset>&) {
    // The preset is ignored: the catalogue depends only on the character's type and the item type,
    // so switching between presets of one character does not change the entries.
    return access.FindAppearanceItems(character.CharacterType, type);
}

template <>
Ref<AppearanceItemMetaDescriptor> AppearanceItemKind::RequireEntry(const CharacterDescriptorAccess& access,
                                                                   const QString& id) {
    return access.RequireAppearanceItem(id);
}

template <>
float AppearanceItemKind::PreviewScale(ItemType type) {
    return AppearanceItemTypeExtensions::GetPreviewScale(type);
}

template <>
bool AppearanceItemKind::Premium(const Entry&) {
    // No appearance entry counts as premium, whatever its descriptor holds.
    return false;
}

template <>
bool AppearanceItemKind::ChoosesAnew(const Ref<Entry>&, const Ref<Preset>&) {
    return true;
}

// The instantiations must stay below the specialisations: C++ requires a specialisation to be
// declared before the first use that would instantiate the general version.
template class CatalogueItemSlot<AppearanceItemKind>;
template class PresetTabPanel<AppearanceItemKind>;
template class PresetTabContainer<AppearanceItemKind>;

void AppearanceItemSlot::Describe(Describer<AppearanceItemSlot>& d) {
    d.Template("UI/PersonEditor/pfAppearanceItemSlot@main");
    d.Base<CatalogueItemSlot<AppearanceItemKind>>();
}

void AppearanceTabPanel::Describe(Describer<AppearanceTabPanel>& d) {
    d.Template("UI/PersonEditor/pfTabPanel@main");
    d.Base<PresetTabPanel<AppearanceItemKind>>();
    d.Created(&AppearanceTabPanel::Init);
}

void AppearanceTabPanel::SetUpLayout() {
    // ContentPosX is half of ContentWidth, so the two should change together. Three cells with two
    // gaps take 3 * 133.5 + 2 * 4 = 408.5, which stays within the GridSize of 414; a fourth would
    // bring it to 546.
    ContentWidth = 470;
    ContentPosX = 235;
    GridSize = 414;
    // Values written directly to the view are scaled by its unit: with a unit of 2, the cell width
    // becomes 267 and the spacing 8.
    const float unit = Owner()->View().Read<float>("unit");
    _categoryContainer->View().Write("cellWidth", 133.5 * unit);
    _categoryContainer->View().Write("columnSpacing", 4 * unit);
}

void AppearanceTabPanel::StartPanel() {
    _undressButton->SetActive(false);
    // The qualified call runs exactly the CharactersTabPanel version, bypassing any override in
    // the class between.
    CharactersTabPanel::StartPanel();
}

void AppearanceTabPanel::RefreshSlots(bool) {
    // The flag is ignored, so a refresh is handled alike whether or not a selection caused it.
    ToRefresh();
}

void AppearanceTabPanel::InitSlots() {
    if (AppearanceItemTypeExtensions::IsOptional(_itemType)) {
        // The "none" slot of an optional type is added before the others because UpdateSlots
        // expects it at the front. It starts out marked when the preset has no item to show as
        // used.
        TryAddSlot(!PresetHasAnyItem(), nullptr).Forget();
    }
    InitSlotsOfType();
}

void AppearanceTabPanel::UpdateSlots() {
    UpdateSlotsWith([this](bool hasAny) {
        // The result tells UpdateSlotsWith whether the "none" slot was marked. That happens only
        // for an optional type with no used item, and the check for empty slots matters because
        // front() on an empty vector is undefined.
        if (AppearanceItemTypeExtensions::IsOptional(_itemType) && !hasAny && !_slots.empty()) {
            _slots.front()->UpdateUsed(true);
            return true;
        }
        return false;
    });
}

void AppearanceTabContainer::Describe(Describer<AppearanceTabContainer>& d) {
    d.Base<PresetTabContainer<AppearanceItemKind>>();
}

void EmotionButton::Describe(Describer<EmotionButton>& d) {
    using Self = EmotionButton;
    d.Template("UI/PersonEditor/pfEmotionButton@main");
    d.Bind("Stroke", &Self::_stroke);
    d.Bind("Text", &Self::_text);
    d.OnClick("", &Self::OnClick);
    d.Created(&Self::Init);
}

void EmotionButton::Init(EmotionType emotion, Action<EmotionType> onClick) {
    _emotion = emotion;
    _onClick = std::move(onClick);
    _text->RenderText(EmotionTypeUtils::GetSmile(emotion));
    // The hint component is optional; a button without one still shows its smiley and works.
    if (const Ref<ToolHint> hint = Owner()->GetComponent<ToolHint>()) {
        hint->SetText(EmotionHint(emotion));
    }
}

bool EmotionButton::StrokeVisible() const {
    // The stroke object itself holds the state, so there is no separate flag to keep in step.
    return _stroke->IsActiveSelf();
}

void EmotionButton::SetStrokeVisible(bool visible) {
    _stroke->SetActive(visible);
}

void EmotionButton::OnClick() {
    if (_onClick) {
        _onClick(_emotion);
    }
}

void EmotionsPanel::Describe(Describer<EmotionsPanel>& d) {
    d.Template("UI/PersonEditor/pfEmotionsPanel@main");
    d.Inject(&EmotionsPanel::_uiService);
    d.Created(&EmotionsPanel::Init);
}

Task<> EmotionsPanel::Init() {
    for (const EmotionType emotion : EMOTION_ORDER) {
        // Each button is awaited before the next is created, which keeps the order of
        // EMOTION_ORDER.
        const Ref<EmotionButton> button = co_await _uiService->CreateAsync<EmotionButton>(
            Owner(), emotion, Action<EmotionType>(Bind(this, &EmotionsPanel::OnButtonClick)));
        _buttons[emotion] = button;
        // NEUTRAL starts with the stroke because the editor dialog also starts with that emotion;
        // no event is needed to bring them together.
        button->SetStrokeVisible(emotion == EmotionType::NEUTRAL);
    }
}

void EmotionsPanel::OnButtonClick(EmotionType emotion) {
    // Going through all buttons clears the previous stroke without having to remember which it
    // was. Clicking the emotion already shown raises the event again, so listeners must cope with
    // a repeat.
    for (const auto& [each, button] : _buttons) {
        button->SetStrokeVisible(each == emotion);
    }
    OnEmotionChanged(EmotionTypeExtensions::ConvertToView(emotion));
}

} // namespace Taleon::Editor
