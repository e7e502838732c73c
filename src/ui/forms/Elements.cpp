/*
 * Connects the toggles, panels and images of form templates. A toggle change reaches its TabItem,
 * which shows or hides the content, swaps the images and, when turned on, raises OnSelected;
 * TabGroup passes that on as OnTabSelected. ScrollView, Card and Button look their parts up from
 * the settings at each call.
 */
#include "ui/forms/Elements.h"

#include "platform/scene/TemplateSettings.h"
#include "ui/text/UILabel.h"

namespace Taleon {

namespace Elements {
namespace {

template <class... Types>
bool RegisterAll() {
    // The fold stops at the first Register that returns false.
    return (ComponentFactory::Register("Elements." + ShortTypeName<Types>(), [] { return New<Types>(); }) && ...);
}

// The initialiser runs the registration during static initialisation.
const bool ARE_REGISTERED = RegisterAll<TabItem, TabGroup, EditorToggleGroup, ScrollView, Card, Button>();

} // namespace

Ref<Toggle> TabItem::GetToggle() const {
    return Owner()->GetComponent<Toggle>();
}

void TabItem::Awake() {
    // Applies the initial state to the content without raising OnSelected.
    ShowContent(GetToggle()->IsOn());
    GetToggle()->OnValueChanged.Subscribe(this, &TabItem::OnToggled);
}

void TabItem::OnToggled(bool value) {
    ShowContent(value);
    // The images are opposites: on gives checkedImage alpha 1 and background 0, off the reverse.
    for (const auto& [setting, shown] : {std::pair("checkedImage", value), std::pair("background", !value)}) {
        if (const auto image = ComponentSetting<Image>(*this, setting)) {
            image->SetAlpha(shown ? 1 : 0);
        }
    }
    if (value) {
        OnSelected(Name());
    }
}

void TabItem::ShowContent(bool shown) const {
    const Ref<SceneObject> content = ObjectSetting(*this, "content");
    // A faded panel stays active, so it must also stop being interactable, and it moves to the
    // first place among its siblings.
    if (content && Settings().Read<bool>("fadesContent")) {
        content->SetAlpha(shown ? 1 : 0);
        content->SetInteractable(shown);
        shown ? content->SetAsLastSibling() : content->SetAsFirstSibling();
    } else if (content) {
        content->SetActive(shown);
    }
}

void TabGroup::Awake() {
    Owner()->AddComponent<ToggleGroup>();
    // Gathered once, so ToggleTabByName knows just the items present now and ignores other names.
    _tabItems = Owner()->GetComponentsInChildren<TabItem>();
    for (const Ref<TabItem>& item : _tabItems) {
        item->OnSelected.Subscribe(this, [this](const QString& name) { OnTabSelected(name); });
    }
}

void TabGroup::ToggleTabByName(const QString& tabName) {
    if (const auto item = std::ranges::find(_tabItems, tabName, &TabItem::Name); item != _tabItems.end()) {
        (*item)->GetToggle()->SetIsOn(true);
    }
}

void EditorToggleGroup::Awake() {
    Owner()->AddComponent<ToggleGroup>();
}

Ref<SceneObject> ScrollView::ContantGrid() const {
    return ObjectSetting(*this, "contantGrid");
}

Ref<Image> Card::Image() const {
    // Qualified because Image names the method inside Card.
    return ComponentSetting<Taleon::Image>(*this, "image");
}

Ref<UILabel> Button::Text() const {
    return ComponentSetting<UILabel>(*this, "text");
}

Ref<Image> Button::ButtonImage() const {
    return ComponentSetting<Image>(*this, "buttonImage");
}

Ref<Image> Button::HighlightedImage() const {
    return ComponentSetting<Image>(*this, "highlightedImage");
}

} // namespace Elements

} // namespace Taleon
