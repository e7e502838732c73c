#pragma once

#include "game/story/calls/ScriptCalls.h"

namespace Taleon {

struct MetaBackground;

/// The commands for the background and the camera, for effects, and for what is shown over the scene.
class SceneCalls final : public ScriptCalls {
public:
    using ScriptCalls::ScriptCalls;

    void BindCalls() override;

private:
    void BindBackgroundCalls();
    void BindForegroundCalls();
    Ref<MetaBackground> ReadBackground(Call call) const;
    Task<> ChangeBackground(Ref<MetaBackground> background);
    Task<> MoveBackground(int pan, int durationMsec, bool fadeOut);
    Task<> ZoomBackground(CallParameters call);
    Task<> ShakeBackground(CallParameters call);
    void PlayAnim(const QString& anim) const;
    void ChangeVideoBackgroundSettings(bool loop, int lockTime) const;
    void ChangeEffect(const QString& effect) const;
    void ShowItemDialog(Call call) const;
};

} // namespace Taleon
