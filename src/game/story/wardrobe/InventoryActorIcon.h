#pragma once

#include "game/story/model/InventoryIconMeta.h"
#include "ui/Controller.h"

namespace Taleon {

class StoryContext;

/// An actor's head in the wardrobe. A tap on it asks to dress that actor, unless their wardrobe is locked.
class InventoryActorIcon final : public Component {
public:
    static void Describe(Describer<InventoryActorIcon>& d);

    void Init(InventoryIconMeta meta);
    void SetTapped(bool tapped);
    /// Draws the actor as they are dressed now.
    void RenderCharacterAvatar();

private:
    void OnClickAvatar();

    Ref<StoryContext> _storyContext;
    Ref<SceneObject> _disabledIcon;
    Ref<Image> _avatar;
    InventoryIconMeta _meta;
};

} // namespace Taleon
