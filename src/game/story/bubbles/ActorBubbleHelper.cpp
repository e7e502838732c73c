/*
 * Rotates a small pool of bubbles between a queue and the current slot. `InitActorBubbles` has to
 * finish before the first update, which takes the queue's front without testing for an empty
 * queue.
 */
#include "game/story/bubbles/ActorBubbleHelper.h"

#include "game/story/bubbles/ActorBubblePanel.h"
#include "game/story/bubbles/BubbleMetrics.h"
#include "ui/UIService.h"

namespace Taleon {

Task<> ActorBubbleHelper::InitActorBubbles(Ref<UIService> uiService, Action<bool> updateTapProperty,
                                           Ref<SceneObject> actorsContainer, Ref<SceneObject> panelsContainer) {
    constexpr int ACTOR_BUBBLES_COUNT = 2;
    _actorsContainer = actorsContainer;
    for (int made = 0; made < ACTOR_BUBBLES_COUNT; ++made) {
        _bubblesQueue.push_back(
            co_await uiService->CreateAsync<ActorBubblePanel>(panelsContainer, updateTapProperty, actorsContainer));
    }
}

void ActorBubbleHelper::UpdateCurrentActorBubble(int ballonPosY, bool needChangeActor) {
    if (needChangeActor) {
        // The swap happens at once and only the animation runs on: with A shown and B queued, A
        // goes to the back and B is taken below.
        HideActorBubble().Forget();
    }
    if (!_bubble) {
        _bubble = _bubblesQueue.front();
        _bubblesQueue.pop_front();
        BubbleMetrics::ShiftBallonPos(_bubble->Owner(), ballonPosY, _actorsContainer);
    }
    _bubble->ClearChoicesButtons();
}

Task<> ActorBubbleHelper::HideActorBubble() {
    if (!_bubble) {
        return {};
    }
    _bubblesQueue.push_back(std::exchange(_bubble, nullptr));
    return _bubblesQueue.back()->HideAll();
}

} // namespace Taleon
