#pragma once

#include "platform/animation/Tween.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// Fades every graphic below a container in or out, and switches its buttons and the container itself with them.
class ContainerFadeTween final : public Object {
public:
    using Callback = Action<ContainerFadeTween&>;

    static Ref<ContainerFadeTween> Create(Ref<SceneObject> target, Callback onComplete = {});
    ContainerFadeTween(Ref<SceneObject> target, Callback onComplete);

    /// With a time of zero, everything has happened when these return.
    void FadeIn(float fadeTime) { Fade(true, fadeTime); }
    void FadeOut(float fadeTime) { Fade(false, fadeTime); }
    /// Stops a fade where it is, without its callback.
    void Kill();

private:
    void Fade(bool visible, float fadeTime);
    void Finish(bool visible);

    Ref<SceneObject> _target;
    Callback _onComplete;
    std::vector<Tween> _tweens;
};

} // namespace Taleon
