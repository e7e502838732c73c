#pragma once

#include "editor/characters/ui/common/PresetItemTabs.h"
#include "engine/characters/model/EmotionType.h"
#include "engine/characters/model/Presets.h"

namespace Taleon {
struct AppearanceItemMetaDescriptor;
} // namespace Taleon

namespace Taleon::Editor {

class AppearanceItemSlot;
class AppearanceTabPanel;

/// The appearance side of the preset item tabs.
using AppearanceItemKind = PresetItemKind<AppearanceItemMetaDescriptor, AppearancePreset, AppearanceItem,
                                          AppearanceItemType, AppearanceItemSlot, AppearanceTabPanel>;

/// One catalogue item in a grid of the appearance editor; without an entry it stands for "none" of an optional type.
class AppearanceItemSlot final : public CatalogueItemSlot<AppearanceItemKind> {
public:
    static void Describe(Describer<AppearanceItemSlot>& d);
};

/// The grid of one appearance item type. Its slots are marked again, not rebuilt, when its tab is chosen.
class AppearanceTabPanel final : public PresetTabPanel<AppearanceItemKind> {
public:
    static void Describe(Describer<AppearanceTabPanel>& d);

    void RefreshSlots(bool isSelectEvent) override;
    void OnTabChosen() override { UpdateSelectedItems(); }

private:
    void SetUpLayout() override;
    void InitSlots() override;
    void StartPanel() override;
    void UpdateSlots() override;
};

/// The tab strip of the appearance editor and a grid for each type that can be edited.
class AppearanceTabContainer final : public PresetTabContainer<AppearanceItemKind> {
public:
    static constexpr auto PATH = "AppearanceTabContainer";

    static void Describe(Describer<AppearanceTabContainer>& d);
};

/// One emotion's button: its smiley, and a stroke while it is the one shown.
class EmotionButton final : public Component {
public:
    static void Describe(Describer<EmotionButton>& d);
    void Init(EmotionType emotion, Action<EmotionType> onClick);
    bool StrokeVisible() const;
    void SetStrokeVisible(bool visible);

private:
    void OnClick();

    Ref<SceneObject> _stroke;
    Ref<UILabel> _text;
    EmotionType _emotion = EmotionType::NEUTRAL;
    Action<EmotionType> _onClick;
};

/// The thirteen emotions the face can show; the character itself keeps none of them.
class EmotionsPanel final : public Component {
public:
    static void Describe(Describer<EmotionsPanel>& d);
    Task<> Init();

    Event<ViewEmotionType> OnEmotionChanged;

private:
    void OnButtonClick(EmotionType emotion);

    Ref<UIService> _uiService;
    std::map<EmotionType, Ref<EmotionButton>> _buttons;
};

} // namespace Taleon::Editor
