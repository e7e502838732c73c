#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include <deque>

namespace Taleon {

class ActorBubblePanel;
class UIService;

/// Two actor bubbles that take turns, so that one can slide out while the other already shows the next speaker.
class ActorBubbleHelper final : public Component {
public:
    Task<> InitActorBubbles(Ref<UIService> uiService, Action<bool> updateTapProperty, Ref<SceneObject> actorsContainer,
                            Ref<SceneObject> panelsContainer);

    /// The speaker's bubble, or null.
    const Ref<ActorBubblePanel>& Bubble() const { return _bubble; }
    /// Makes sure that there is a bubble without answers. Only a bubble that is newly taken is placed at `ballonPosY`.
    void UpdateCurrentActorBubble(int ballonPosY, bool needChangeActor);
    Task<> HideActorBubble();

private:
    std::deque<Ref<ActorBubblePanel>> _bubblesQueue;
    Ref<ActorBubblePanel> _bubble;
    Ref<SceneObject> _actorsContainer;
};

} // namespace Taleon
