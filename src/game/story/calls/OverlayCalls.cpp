/*
 * Opens and closes the overlays that lie over the story: the handlers read the call's parameters,
 * update the stage's state and controller, and have the overlay view build or close its panel.
 * Social overlays are recorded in the state when opened and cleared from it when closed, Instagram
 * aside. A phone call runs across several commands: creating it turns saving off, remembers the
 * wardrobe's lock and then locks it, and ending it undoes all of this, so the end command has to
 * follow the first one.
 */
#include "game/story/calls/OverlayCalls.h"

#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/OverlayInfo.h"
#include "game/story/overlays/OverlayView.h"

namespace Taleon {

using namespace InstructionType;

void OverlayCalls::BindCalls() {
    BindPhoneCalls();
    BindSocialCalls();
}

void OverlayCalls::BindPhoneCalls() {
    On(PHONE, [this](Call call) {
        // Nothing here calls Next, unlike PHONE_END, where OnImmediate does.
        _stage.State->DisableSave();
        _stage.Controller->HoldTaps();
        _stage.Overlays->CreateSmsPanel(call.GetString("title"));
    });
    OnImmediate(PHONE_END, [this](Call) {
        _stage.Overlays->CloseSmsPanel();
        _stage.State->EnableSave();
    });
    On(CALL_PHONE, [this](Call call) { CreateCallPhone(call); });
    OnHeld(CALL_PHONE_SHOW, Menu::FREE, [this](Call) { return ShowCallPhone(); });
    OnHeld(CALL_PHONE_HIDE, Menu::LOCKED, [this](Call) { return _stage.Overlays->HideCallPhonePanel(); });
    OnHeld(CALL_PHONE_END, Menu::FREE, [this](Call) { return CloseCallPhone(); });
}

void OverlayCalls::BindSocialCalls() {
    On(YOUTUBE, [this](Call call) { ShowYoutube(call); });
    On(TWITCH, [this](Call call) { ShowTwitch(call); });
    On(VIDEO_REC, [this](Call) {
        _stage.State->ChangeOverlay(VIDEO_REC);
        _stage.Overlays->CreateVideoRecPanel(true);
    });
    On(VIDEO_PLAYER, [this](Call call) {
        const OverlayInfo info(call.GetString("title"));
        _stage.State->ChangeOverlay(VIDEO_PLAYER, OverlayParameters(info));
        _stage.Overlays->CreateVideoPlayerPanel(info.Head, true);
    });
    On(INSTAGRAM, [this](Call call) {
        _stage.Overlays->CreateInstagramPanel(call.GetString("actor"), call.GetString("photo"), call.GetString("text"),
                                              call.GetInt("likes"));
    });
    OnClose(YOUTUBE_OFF, &OverlayView::CloseYoutube);
    OnClose(TWITCH_OFF, &OverlayView::CloseTwitch);
    OnClose(VIDEO_REC_OFF, &OverlayView::CloseVideoRecPanel);
    OnClose(VIDEO_PLAYER_OFF, &OverlayView::CloseVideoPlayerPanel);
}

void OverlayCalls::OnClose(const QString& command, void (OverlayView::*close)()) {
    // The view is looked up when the command runs, not when it is bound. The overlay is cleared
    // from the state before OnImmediate moves the story on.
    OnImmediate(command, [this, close](Call) {
        std::invoke(close, *_stage.Overlays.Lock());
        _stage.State->ClearOverlay();
    });
}

void OverlayCalls::CreateCallPhone(Call call) {
    const CallPhoneInfo info(call.GetString("left"), call.GetString("right"), call.GetString("background"),
                             call.GetBoolean("incoming"));
    // Read before the lock is taken below: read later, it would report the call's own lock, and
    // CloseCallPhone would leave a wardrobe locked that was open before.
    _cachedInventoryLock = _stage.Inventory->IsLocked();
    // The last save comes before the lock, so that a call which starts again finds the wardrobe as this one did.
    _stage.State->DisableSave();
    _stage.Controller->GeneralLockInventory();
    _stage.Controller->HoldTaps();
    _stage.State->ChangeOverlay(CALL_PHONE, OverlayParameters(info));
    _stage.Overlays->CreateCallPhonePanel(info);
}

Task<> OverlayCalls::ShowCallPhone() {
    co_await _stage.Overlays->ShowCallPhonePanel();
    // Locks again once the panel is up, without touching the remembered value, so CloseCallPhone
    // still restores what the call found, however often the panel was shown.
    _stage.Controller->GeneralLockInventory();
}

Task<> OverlayCalls::CloseCallPhone() {
    // Set up before the wait, so that saving, the overlay state and the wardrobe are restored even
    // when closing the panel throws.
    const Finally endCall(Bind(this, [this] {
        _stage.State->EnableSave();
        _stage.State->ClearOverlay();
        if (_cachedInventoryLock) {
            _stage.Controller->GeneralLockInventory();
        } else {
            _stage.Controller->GeneralUnlockInventory();
        }
    }));
    co_await _stage.Overlays->CloseCallPhonePanel();
}

void OverlayCalls::ShowYoutube(Call call) const {
    const QString actor = call.GetString("actor");
    const QString channel = call.GetString("channel");
    // Without a channel the actor's name stands in: actor "anna" and no channel give the channel
    // "anna".
    const YoutubeInfo info(actor, channel.isEmpty() ? actor : channel, call.GetString("title"), call.GetInt("likes"),
                           call.GetInt("dislikes"), call.GetInt("views"), call.GetBoolean("subscribed"),
                           call.GetInt("subscribers"));
    _stage.State->ChangeOverlay(YOUTUBE, OverlayParameters(info));
    _stage.Overlays->CreateYoutubePanel(info, true);
}

void OverlayCalls::ShowTwitch(Call call) const {
    const TwitchInfo info(call.GetString("actor"), call.GetString("title"), call.GetInt("views"),
                          call.GetInt("viewers"), call.GetBoolean("subscribed"));
    _stage.State->ChangeOverlay(TWITCH, OverlayParameters(info));
    _stage.Overlays->CreateTwitchPanel(info, true);
}

} // namespace Taleon
