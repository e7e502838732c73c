#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// A pill in a row of tabs. It never selects itself: its owner does.
class CustomTab : public Component {
public:
    static void Describe(Describer<CustomTab>& d);

    void Init(const QString& title);
    void Select() { SetSelected(true); }
    void UnSelect() { SetSelected(false); }
    bool IsSelected() const { return _selected->IsActiveSelf(); }
    /// Either may be empty; each kind of tab calls one of them.
    void ClickCallback(Action<QString> onClickName, Action<> onClick);

protected:
    Action<QString> _onClickName;
    Action<> _onClick;
    QString _name;

private:
    void SetSelected(bool selected);

    Ref<SceneObject> _selected;
    Ref<SceneObject> _notSelected;
    Ref<UILabel> _label;
};

/// A genre's tab, which reports its name.
class LibraryTab final : public CustomTab {
public:
    static void Describe(Describer<LibraryTab>& d);

private:
    void OnGenreClick();
};

/// A book's tab.
class GalleryTab final : public CustomTab {
public:
    static void Describe(Describer<GalleryTab>& d);

private:
    void OnBookClick();
};

} // namespace Taleon
