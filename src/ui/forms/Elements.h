#pragma once

#include "platform/scene/Controls.h"

namespace Taleon {

class Image;
class UILabel;

/// The structural parts of forms. Templates attach them as "Elements.TabGroup" and so on.
namespace Elements {

/// A tab over the toggle beside it. Settings: `name`, `content`, `background`, `checkedImage`, and `fadesContent` to
/// keep the content active and only make it unseen.
class TabItem final : public Component {
public:
    QString Name() const { return Settings().Read<QString>("name"); }
    Ref<Toggle> GetToggle() const;

    Event<QString> OnSelected;

private:
    void Awake() override;
    void OnToggled(bool value);
    void ShowContent(bool shown) const;
};

/// Keeps one of the tab items below it selected.
class TabGroup final : public Component {
public:
    void ToggleTabByName(const QString& tabName);

    Event<QString> OnTabSelected;

private:
    void Awake() override;

    std::vector<Ref<TabItem>> _tabItems;
};

/// Lets only one of the toggles below it be on.
class EditorToggleGroup final : public Component {
    void Awake() override;
};

/// These hand parts of a template to code; each part is the setting of the same name.
class ScrollView final : public Component {
public:
    Ref<SceneObject> ContantGrid() const;
};

class Card final : public Component {
public:
    Ref<Taleon::Image> Image() const;
};

class Button final : public Component {
public:
    Ref<UILabel> Text() const;
    Ref<Image> ButtonImage() const;
    Ref<Image> HighlightedImage() const;
};

} // namespace Elements

} // namespace Taleon
