#pragma once

#include "game/story/calls/ScriptCalls.h"

namespace Taleon {

/// The commands for the chat, the video call and the social overlays. An open overlay is kept in the state, except
/// that nothing is saved during a chat or a call: a chapter that is left then starts it again.
class OverlayCalls final : public ScriptCalls {
public:
    using ScriptCalls::ScriptCalls;

    void BindCalls() override;

private:
    void BindPhoneCalls();
    void BindSocialCalls();
    /// Binds the command that closes an overlay at once.
    void OnClose(const QString& command, void (OverlayView::*close)());
    void CreateCallPhone(Call call);
    Task<> ShowCallPhone();
    Task<> CloseCallPhone();
    void ShowYoutube(Call call) const;
    void ShowTwitch(Call call) const;

    /// The wardrobe's general lock as the call found it.
    bool _cachedInventoryLock = false;
};

} // namespace Taleon
