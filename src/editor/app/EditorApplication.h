#pragma once

#include "core/ioc/Injection.h"
#include "platform/scene/Component.h"

namespace Taleon {
class ResourcePackManager;
class ScreenManager;
} // namespace Taleon

namespace Taleon::Editor {

/// The first thing to wake in the editor's one scene: it builds the service container, opens the login screen and logs
/// the failures that nobody caught. It lives until the editor quits.
class EditorApplication final : public Component {
public:
    static constexpr auto SCENE_NAME = "Editor";

    static void Describe(Injections<EditorApplication>& d);

    /// What the program does once its window is open.
    static void Launch();

    /// The handlers of failures that reached nobody. They log, and tell the author of a failed request.
    static void HandleException(const std::exception_ptr& failure);
    static void HandlePromiseException(const std::exception_ptr& failure);
    static void HandleAwaitableException(const std::exception_ptr& failure);

private:
    void Awake() override;
    void InitApp();

    Ref<ScreenManager> _screenManager;
    Ref<ResourcePackManager> _packManager;
};

} // namespace Taleon::Editor
