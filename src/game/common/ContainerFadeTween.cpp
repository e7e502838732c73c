/*
 * Fades the graphics under a target and switches the target on or off to match. Fade stops the
 * previous run, then either sets the alphas at once or starts a tween for each graphic. Both ways
 * end in Finish, which deactivates a hidden target and reports completion.
 */
#include "game/common/ContainerFadeTween.h"

#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

Ref<ContainerFadeTween> ContainerFadeTween::Create(Ref<SceneObject> target, Callback onComplete) {
    return New<ContainerFadeTween>(std::move(target), std::move(onComplete));
}

ContainerFadeTween::ContainerFadeTween(Ref<SceneObject> target, Callback onComplete)
    : _target(std::move(target)), _onComplete(std::move(onComplete)) {}

void ContainerFadeTween::Fade(bool visible, float fadeTime) {
    Kill();
    // A target that fades in is active from the start; one that fades out stays active until
    // Finish.
    if (visible) {
        _target->SetActive(true);
    }
    // The limit is the smallest positive float, so 0 is immediate while 0.001 still makes tweens.
    const bool immediate = std::abs(fadeTime) <= std::numeric_limits<float>::denorm_min();
    const float alpha = visible ? 1 : 0;
    for (const auto& graphic : _target->GetComponentsInChildren<Graphic>()) {
        if (immediate) {
            graphic->SetAlpha(alpha);
        } else {
            _tweens.push_back(Tweens::FadeGraphic(graphic, alpha, fadeTime));
        }
    }
    // Buttons switch at the start, so a container on its way out no longer reacts.
    for (const auto& button : _target->GetComponentsInChildren<Button>()) {
        button->SetEnabled(visible);
    }
    if (immediate) {
        Finish(visible);
    } else {
        // The fade finishes also when whoever started it has not kept this object.
        const auto finish = [self = Ref(this), visible] { self->Finish(visible); };
        // This tween changes nothing and serves as the clock, so completion comes even without
        // graphics.
        _tweens.push_back(Tweens::Value(_target.Get(), 0, 1, fadeTime, [](float) {}).OnComplete(finish));
    }
}

void ContainerFadeTween::Finish(bool visible) {
    if (!visible) {
        _target->SetActive(false);
    }
    if (_onComplete) {
        _onComplete(*this);
    }
}

void ContainerFadeTween::Kill() {
    for (const Tween& tween : std::exchange(_tweens, {})) {
        tween.Kill();
    }
}

} // namespace Taleon
