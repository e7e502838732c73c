#pragma once

#include "game/books/model/HomePanelType.h"
#include "platform/animation/Tween.h"
#include "ui/Controller.h"

namespace Taleon {

class HomePanelManager;
class MainMenuService;

/// The tab bar. It slides from one home panel to the next, for its tabs and for whoever asks `MainMenuService`.
/// The shop and the wheel have no tab, and lead back to the last panel that has one.
class HomeDownPanel final : public Component {
public:
    static void Describe(Describer<HomeDownPanel>& d);
    void Init(Ref<HomePanelManager> panelManager);

    /// False during a slide.
    bool CanTap() const { return _canTap; }
    void Show();
    void Hide();

    /// A switch has made `HOME` the current panel.
    Event<> OnHomeEntered;

private:
    void OnTab(HomePanelType panelType);
    Task<> SwitchPanel(HomePanelType panelType, bool withAnimation);
    Task<> CreatePanel(HomePanelType panelType);
    /// `direction` is -1 when the panels move to the left.
    Task<> ShowPanelAnimation(Ref<SceneObject> previousPanel, float direction);
    void SelectCurrentTab();
    void OnCloseShopPanel();

    Ref<MainMenuService> _mainMenu;
    Ref<HomePanelManager> _panelManager;
    std::map<HomePanelType, Ref<Toggle>> _tabs;
    HomePanelType _currentPanelType = HomePanelType::HOME;
    HomePanelType _previousPanelType = HomePanelType::HOME;
    bool _canTap = true;
    Tween _fade;
};

} // namespace Taleon
