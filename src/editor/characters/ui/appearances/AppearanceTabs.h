#pragma once

#include "editor/characters/ui/common/CharactersTabPanel.h"
#include "engine/characters/model/EmotionType.h"
#include "engine/characters/model/Presets.h"
#include "ui/forms/Elements.h"

namespace Taleon {
struct AppearanceItemMetaDescriptor;
} // namespace Taleon

namespace Taleon::Editor {

class ItemSlot;

/// One catalogue item in a grid of the appearance editor; without an entry it stands for "none" of an optional type.
class AppearanceItemSlot final : public IDialogItemSlot {
public:
    static void Describe(Describer<AppearanceItemSlot>& d);
    void Init(bool used, Ref<AppearanceItemMetaDescriptor> entry, Action<Ref<IDialogItemSlot>> onClick);

    Ref<CategorisedDescriptor> MetaDescriptor() const override;
    void UpdateUsed(bool used) override;

private:
    void Start() override;
    Task<> LoadPreview();
    void OnClick();

    Ref<ResourceService> _resourceService;
    Ref<ItemSlot> _slot;
    Ref<UILabel> _itemId;
    bool _used = false;
    Ref<AppearanceItemMetaDescriptor> _entry;
    Action<Ref<IDialogItemSlot>> _onClick;
};

/// The grid of one appearance item type. Its slots are marked again, not rebuilt, when its tab is chosen.
class AppearanceTabPanel final : public CharactersTabPanel {
public:
    using ItemCallback = Action<Ref<AppearanceItemMetaDescriptor>, bool>;

    static void Describe(Describer<AppearanceTabPanel>& d);
    void Init(Ref<AppearancePreset> preset, AppearanceItemType itemType, Ref<Taleon::Character> character,
              ItemCallback callback);
    void UpdatePreset(Ref<AppearancePreset> preset);

    void RefreshSlots(bool isSelectEvent) override;

private:
    void InitSlots() override;
    void StartPanel() override;
    void UpdateSlots() override;
    std::vector<Ref<CategorisedDescriptor>> FindMetaDescriptorItems() const override;
    Ref<CategorisedDescriptor> RequireItem(const QString& id) const override;
    void FireCallback(bool isReset, bool byUser) override;
    Task<Ref<IDialogItemSlot>> AddSlot(bool used, Ref<CategorisedDescriptor> descriptor) override;
    bool HasPreset() const override { return bool(_preset); }
    bool PresetContainsItem(const QString& id) const override;
    bool PresetHasAnyItem() const override;
    QString PresetItemId() const override;

    Ref<AppearancePreset> _preset;
    AppearanceItemType _itemType = AppearanceItemType::BODY;
    ItemCallback _callback;
};

/// The tab strip of the appearance editor and a grid for each type that can be edited.
class AppearanceTabContainer final : public Component {
public:
    static constexpr auto PATH = "AppearanceTabContainer";

    static void Describe(Describer<AppearanceTabContainer>& d);
    void Init(Ref<Taleon::Character> character, Ref<AppearancePreset> preset, Action<AppearanceItemType> onSelectTab);
    void UpdateWithPreset(Ref<AppearancePreset> preset);

    static QString TabName(AppearanceItemType type);
    static AppearanceItemType TypeOfTab(const QString& tabName);

    Event<AppearanceItemType, Ref<AppearanceItem>, bool> onSelect;

private:
    Task<> AddTab(AppearanceItemType type);
    void SelectTab(const QString& tabName);
    void OnTabSelected(const QString& tabName);
    void OnAppearanceItemSelect(AppearanceItemType type, const Ref<AppearanceItemMetaDescriptor>& entry, bool byUser);

    Ref<UIService> _uiService;
    Ref<Elements::TabGroup> _tabs;
    std::map<AppearanceItemType, Ref<SceneObject>> _containers;
    std::map<AppearanceItemType, Ref<SceneObject>> _tabItems;
    std::map<AppearanceItemType, Ref<AppearanceTabPanel>> _panels;
    Ref<Taleon::Character> _character;
    Ref<AppearancePreset> _preset;
    Action<AppearanceItemType> _onSelectTab;
    QString _lastSelectedTab;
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
