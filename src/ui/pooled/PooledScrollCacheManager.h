#pragma once

#include "ui/UIService.h"
#include "ui/pooled/PooledScrollItems.h"
#include <typeindex>

namespace Taleon {

/// Loads the panel template of each class of view model, and keeps the panels that are not in use. It lives on the
/// scroll's content.
class PooledScrollCacheManager final : public Component {
public:
    static void Describe(Injections<PooledScrollCacheManager>& d);

    void Register(const std::type_info& viewModelType, ControllerType panelType, InitParameters initParams);
    /// Null, with a warning, when the class has no template.
    Ref<PooledScrollItemPanel> GetOrCreateItem(const std::type_info& viewModelType);
    void FreeItem(const std::type_info& viewModelType, const Ref<PooledScrollItemPanel>& panel);
    Vector2 GetInitialSize(const std::type_info& viewModelType);
    bool Loading() const { return _loading > 0; }

    Event<> OnLoadComplete;

private:
    struct Pool {
        ControllerType PanelType;
        InitParameters InitParams;
        Ref<ObjectTemplate> Template;
        Vector2 InitialSize;
        std::vector<Ref<PooledScrollItemPanel>> Free;
    };

    void Awake() override;
    Task<> LoadTemplateAsync(std::type_index viewModelType);
    Pool* FindLoadedPool(const std::type_info& viewModelType);

    Ref<ResourceService> _resourceService;
    Ref<UIService> _uiService;
    std::map<std::type_index, Pool> _pools;
    int _loading = 0;
};

} // namespace Taleon
