/*
 * Creates the home panels in one container and keeps them in the order in which they were shown.
 * `Init` must finish before `Show`, which uses the container and the tab bar.
 */
#include "game/home/bars/HomePanelManager.h"

#include "core/ioc/AppContext.h"
#include "game/home/bars/HomeDownPanel.h"

namespace Taleon {

void HomePanelManager::Describe(Injections<HomePanelManager>& d) {
    d.Inject(&HomePanelManager::_screenStructure, &HomePanelManager::_ui);
}

void HomePanelManager::Awake() {
    AppContext::Inject(*this);
}

Task<> HomePanelManager::Init(Ref<HomeDownPanel> downPanel) {
    // The reference is weak because the tab bar holds this manager with a strong one.
    _downPanel = downPanel;
    _panelsContainer = co_await _ui->CreateWithoutControllerAsync("UI/Panel/Home/pfPanelsContainer@embededsync");
    _screenStructure->AttachToSafeArea(_panelsContainer);
}

Task<Ref<Component>> HomePanelManager::Show(ControllerType controller) {
    const QString& templateName = controller.Binding().Declaration.TemplateName;
    const Ref<Component> panel =
        co_await _ui->CreateAsync(UiModel::Create(controller).Container(_panelsContainer).Name(templateName));
    if (const Ref<SceneObject> tabBar = DownPanel()->Owner(); !tabBar->IsActiveSelf()) {
        // A bar 120 high gives a lower offset of -120, which stretches the panel down over the
        // bar's place.
        panel->Owner()->SetOffsets({0, -tabBar->Height()}, {0, 0});
    }
    _panels.push_back(panel->Owner());
    co_return panel;
}

void HomePanelManager::Hide(const Ref<SceneObject>& panel) {
    // A panel that is unknown or already hidden is ignored, so a second call does not destroy it
    // again.
    if (std::erase(_panels, panel) == 0) {
        return;
    }
    if (const auto destroyable = panel->GetComponent<IDestroyablePanel>()) {
        destroyable->Destroy();
    } else {
        panel->Destroy();
    }
}

Ref<HomeDownPanel> HomePanelManager::DownPanel() const {
    return _downPanel.Lock();
}

} // namespace Taleon
