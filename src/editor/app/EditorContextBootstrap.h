#pragma once

#include "platform/scene/Component.h"

namespace Taleon {
class IoCContainer;
}

namespace Taleon::Editor {

/// Builds the editor's service container on its object, makes it the application's, and removes itself.
class EditorContextBootstrap final : public Component {
public:
    /// Registers the editor's modules: the game's, as the game groups them, and the editor's own, in one fixed order.
    static void Configure(IoCContainer& container);

private:
    void Awake() override;
};

} // namespace Taleon::Editor
