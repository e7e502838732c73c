#pragma once

#include "ui/Controller.h"

namespace Taleon {

class HomeDownPanel;

/// A home panel that removes itself, in place of being destroyed by the manager.
class IDestroyablePanel {
public:
    virtual ~IDestroyablePanel() = default;
    virtual void Destroy() = 0;
};

/// The stack of panels between the home screen's bars. The last one shown is the current one.
class HomePanelManager final : public Component {
public:
    static void Describe(Injections<HomePanelManager>& d);

    Task<> Init(Ref<HomeDownPanel> downPanel);
    /// Earlier panels stay. One that is shown while the tab bar is hidden takes the bar's room too.
    Task<Ref<Component>> Show(ControllerType controller);
    void Hide(const Ref<SceneObject>& panel);
    void HideCurrent() { Hide(CurrentPanel()); }
    Ref<SceneObject> CurrentPanel() const { return _panels.empty() ? nullptr : _panels.back(); }
    bool IsCurrentOverlay() const { return _panels.size() > 1; }
    Ref<HomeDownPanel> DownPanel() const;

private:
    void Awake() override;

    Ref<ScreenStructureManager> _screenStructure;
    Ref<UIService> _ui;
    WeakRef<HomeDownPanel> _downPanel;
    Ref<SceneObject> _panelsContainer;
    std::vector<Ref<SceneObject>> _panels;
};

} // namespace Taleon
