/*
 * Keeps a pool for each registered class of view model: the panel type, its loaded template, the
 * size of a fresh panel and the panels now free. Register starts a load without awaiting it, and
 * OnLoadComplete tells when no load is left running. A panel goes out through GetOrCreateItem and
 * back through FreeItem, to be reused rather than destroyed. Register and GetOrCreateItem need the
 * services that Awake injects.
 */
#include "ui/pooled/PooledScrollCacheManager.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "platform/scene/Asset.h"
#include "resources/ResourceService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("PooledScrollCacheManager");

QString NameOf(const std::type_info& type) {
    return ShortTypeName(TypeNameOf(type));
}

} // namespace

void PooledScrollCacheManager::Describe(Injections<PooledScrollCacheManager>& d) {
    d.Inject(&PooledScrollCacheManager::_resourceService, &PooledScrollCacheManager::_uiService);
}

void PooledScrollCacheManager::Awake() {
    AppContext::Inject(*this);
}

void PooledScrollCacheManager::Register(const std::type_info& viewModelType, ControllerType panelType,
                                        InitParameters initParams) {
    // View models and panels pair one to one: a second registration of either class is dropped
    // with a warning, and the first stays.
    if (_pools.contains(viewModelType)) {
        LOG->Warn("Pooled viewModelType already registered, class=" + NameOf(viewModelType));
    } else if (std::ranges::any_of(_pools, [&](const auto& entry) { return entry.second.PanelType == panelType; })) {
        LOG->Warn("Pooled panelType already registered, class=" + NameOf(viewModelType));
    } else {
        _pools[viewModelType] = {panelType, std::move(initParams)};
        LoadTemplateAsync(viewModelType);
    }
}

Task<> PooledScrollCacheManager::LoadTemplateAsync(std::type_index viewModelType) {
    // The reference stays good across the co_await because std::map does not move its elements
    // when others are added.
    Pool& pool = _pools[viewModelType];
    const QString templateName = pool.PanelType.Binding().Declaration.TemplateName;
    if (templateName.isEmpty()) {
        LOG->Warn("Incorrect panel type. MustBe UIController, class=" + pool.PanelType.Name());
        co_return;
    }
    {
        // The block lowers the count before the check below; otherwise this load would still count
        // itself, and the event would not come.
        ++_loading;
        const Finally loaded([this] { --_loading; });
        pool.Template = co_await _resourceService->LoadTemplate(templateName);
    }
    // The size is read from a throwaway instance, so that the layout can place items before they
    // have a panel.
    const Ref<SceneObject> sample = pool.Template->Instantiate();
    pool.InitialSize = sample->SizeDelta();
    sample->DestroyImmediate();
    if (!Loading()) {
        OnLoadComplete();
    }
}

PooledScrollCacheManager::Pool* PooledScrollCacheManager::FindLoadedPool(const std::type_info& viewModelType) {
    const auto found = _pools.find(viewModelType);
    if (found == _pools.end()) {
        LOG->Warn("Unsupported viewModelType. Type=" + NameOf(viewModelType));
    } else if (!found->second.Template) {
        LOG->Warn("No panel template for viewModelType. Type=" + NameOf(viewModelType));
    } else {
        return &found->second;
    }
    return nullptr;
}

Vector2 PooledScrollCacheManager::GetInitialSize(const std::type_info& viewModelType) {
    const Pool* pool = FindLoadedPool(viewModelType);
    return pool ? pool->InitialSize : Vector2();
}

Ref<PooledScrollItemPanel> PooledScrollCacheManager::GetOrCreateItem(const std::type_info& viewModelType) {
    if (Loading()) {
        LOG->Warn("Try to create items while panel loaded");
    }
    Pool* pool = FindLoadedPool(viewModelType);
    if (!pool) {
        return nullptr;
    }
    if (pool->Free.empty()) {
        const Ref<SceneObject> object = pool->Template->Instantiate(Owner());
        object->SetAnchors({0, 1}, {0, 1});
        object->SetPivot({0, 1});
        return _uiService->AttachController(pool->PanelType, object, pool->InitParams).As<PooledScrollItemPanel>();
    }
    // A reused panel still holds its former view model, so the caller has to configure it again.
    const Ref<PooledScrollItemPanel> panel = pool->Free.back();
    pool->Free.pop_back();
    panel->Owner()->SetActive(true);
    return panel;
}

// Needs the type that was given to GetOrCreateItem: the panel joins that type's free list
// unchecked, and would otherwise be handed out later for the wrong models.
void PooledScrollCacheManager::FreeItem(const std::type_info& viewModelType, const Ref<PooledScrollItemPanel>& panel) {
    panel->Owner()->SetActive(false);
    _pools[viewModelType].Free.push_back(panel);
}

} // namespace Taleon
