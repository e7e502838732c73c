#pragma once

#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Builds a container without an application around it, and makes it the run's.
class TestContextBootstrap {
public:
    using OnConfigure = Action<IoCContainer&>;

    static TestContextBootstrap Create() { return {}; }

    TestContextBootstrap& SetConfigure(OnConfigure configure);
    /// Without one, Boot makes an object of its own.
    TestContextBootstrap& SetGameObject(Ref<SceneObject> sceneObject);
    Ref<IoCContainer> Boot() const;

private:
    OnConfigure _configure;
    Ref<SceneObject> _sceneObject;
};

} // namespace Taleon
