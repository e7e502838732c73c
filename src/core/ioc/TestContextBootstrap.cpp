/*
 * Collects an optional configuration step and scene object, then Boot puts a container on the
 * object and enters the APP scope.
 */
#include "core/ioc/TestContextBootstrap.h"

#include "core/ioc/AppContext.h"

namespace Taleon {

TestContextBootstrap& TestContextBootstrap::SetConfigure(OnConfigure configure) {
    _configure = std::move(configure);
    return *this;
}

TestContextBootstrap& TestContextBootstrap::SetGameObject(Ref<SceneObject> sceneObject) {
    _sceneObject = std::move(sceneObject);
    return *this;
}

Ref<IoCContainer> TestContextBootstrap::Boot() const {
    const auto container = (_sceneObject ? _sceneObject : SceneObject::Create("_app_"))->AddComponent<IoCContainer>();
    // Set before the configure step, so that code called there can already reach the container
    // through AppContext.
    AppContext::SetContainer(container);
    if (_configure) {
        _configure(*container);
    }
    // The configure step may have entered the scope itself.
    if (!container->IsScopeEntered(ScopeType::APP)) {
        container->EnterScope(ScopeType::APP);
    }
    return container;
}

} // namespace Taleon
