#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

class CharacterDescriptorAccess;
class StoryContext;
struct StoryParams;

/// Loads what the wardrobe needs of a book's saved state, with the story's own start-up tasks, and removes itself.
/// The story context must be set up first.
class InventoryBootstrap final : public Component {
public:
    static void Describe(Injections<InventoryBootstrap>& d);

    /// Never fails. False after a logged error, and when the reader did not go ahead with the download.
    Task<bool> Load(Ref<StoryParams> storyParams);

private:
    void Awake() override;

    Ref<StoryContext> _storyContext;
    Ref<CharacterDescriptorAccess> _characterDescriptors;
};

} // namespace Taleon
