/*
 * Turns scene commands into changes of the background, the effects and the texts shown over the
 * scene. Handlers read their parameters and, where the change has to last, update the story state
 * as well as the view. The background, camera, zoom and shake commands return tasks that the
 * command is held for, while the immediate ones move on when their handler returns. The item
 * dialog is started without waiting for it, with taps held first.
 */
#include "game/story/calls/SceneCalls.h"

#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "engine/state/StoredKeys.h"
#include "game/story/background/BackgroundPanel.h"
#include "game/story/choices/ChoiceView.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/BackgroundShaker.h"
#include "game/story/model/MetaBackground.h"
#include "game/story/scene/StoryView.h"
#include "game/story/scene/VisualView.h"
#include "platform/animation/Animator.h"
#include "platform/async/FrameClock.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryController");
constexpr float HIDE_BUBBLES_DURATION = 0.8F;
// Marks a pan that the script leaves out; given pans are compared with it too, so -1 cannot stand
// for a position.
constexpr int NOT_GIVEN = -1;
/// A zoom cuts away this percentage of the picture, so something has to be left.
constexpr int MAX_ZOOM_SCALE = 99;

int ReadPan(const CallParameters& call, const QString& name) {
    // Only the upper end is limited: 150 becomes 100, and a missing value stays -1.
    return std::min(call.GetInt(name, NOT_GIVEN), 100);
}

Ref<ZoomModel> ReadPreZoom(const CallParameters& call) {
    if (!call.GetBoolean("prezoom")) {
        return nullptr;
    }
    const auto aim = [&](const QString& name) { return std::clamp(call.GetInt(name), -100, 100); };
    // The last two arguments are the time and the reset flag, in the order that ZoomBackground
    // fills them: a time of 0 and no reset.
    return New<ZoomModel>(aim("zoomx"), aim("zoomy"), std::min(call.GetInt("zoomscale"), MAX_ZOOM_SCALE), 0, false);
}

QString WithoutSpaces(const CallParameters& call, const QString& name) {
    return call.GetString(name).remove(' ');
}

} // namespace

void SceneCalls::BindCalls() {
    BindBackgroundCalls();
    BindForegroundCalls();
}

void SceneCalls::BindBackgroundCalls() {
    using namespace InstructionType;
    OnPlayed(BACKGROUND, Menu::LOCKED, [this](Call call) { return ChangeBackground(ReadBackground(call)); });
    OnPlayed(CAMERA, Menu::LOCKED, [this](Call call) {
        return MoveBackground(call.GetInt("pan"), call.GetInt("duration"), call.GetBoolean("outfade"));
    });
    OnPlayed(ZOOM, Menu::LOCKED, [this](Call call) { return ZoomBackground(call); });
    OnPlayed(BACKGROUND_SHAKE, Menu::FREE, [this](Call call) { return ShakeBackground(call); });
    OnImmediate(BLUR, [this](Call call) {
        const bool isOn = call.GetString("value") == "on";
        _stage.State->ChangeBlur(isOn);
        _stage.View->Blur(isOn);
    });
    OnImmediate(PLAY_ANIM, [this](Call call) { PlayAnim(WithoutSpaces(call, "anim")); });
    OnImmediate(SWITCH_ANIM, [this](Call call) {
        // Only the state changes here; unlike PLAY_ANIM, this handler plays nothing on the picture
        // in view.
        _stage.State->ChangeBackgroundAnimationState(WithoutSpaces(call, "name"), WithoutSpaces(call, "anim"));
    });
    OnImmediate(VIDBACK_SETTINGS, [this](Call call) {
        ChangeVideoBackgroundSettings(call.GetBoolean("loop"), IntegerIn(call, "lockTime"));
    });
}

void SceneCalls::BindForegroundCalls() {
    using namespace InstructionType;
    OnImmediate(EFFECT, [this](Call call) { ChangeEffect(call.GetString("effect")); });
    OnImmediate(NOTICE, [this](Call call) { _stage.Visuals->ShowNotice(call.GetString("text")); });
    On(SYSTEM, [this](Call call) {
        _stage.View->ShowSystemText(call.GetString("title"), call.GetString("text"), call.GetString("align"));
        _stage.Controller->LastTextFromStory = call.GetString("title") + '\n' + call.GetString("text");
    });
    On(ITEM, [this](Call call) { ShowItemDialog(call); });
    On(SHOW_AD, [this](Call) {
        _stage.Controller->CanTap = false;
        _stage.Visuals->ShowAd();
    });
    On(NEW_AD,
       [this](Call call) { _stage.Visuals->ShowExternalAd(call.GetBoolean("newbe"), call.GetString("category")); });
}

void SceneCalls::ShowItemDialog(Call call) const {
    const QString item = call.GetString("id");
    if (item.isEmpty()) {
        // This command is bound with On, so without an item to show the story has to be moved on
        // here.
        _stage.Engine->Next();
        return;
    }
    _stage.Controller->HoldTaps();
    _stage.Choices->ShowItemDialog(item, call.GetString("title"), call.GetString("name"), call.GetString("button"))
        .Forget();
}

Ref<MetaBackground> SceneCalls::ReadBackground(Call call) const {
    const QString name = call.GetString("name");
    const int in = ReadPan(call, "in");
    const int pan = ReadPan(call, "pan");
    const QString animation = StoredKeys::Get(_stage.State->State()->BackAnimations, name, "");
    // A missing pan takes the value of in: an in of 30 without a pan gives 30 for both, which
    // ChangeBackground treats as no movement.
    const auto background = New<MetaBackground>(name, in, pan == NOT_GIVEN ? in : pan, ReadPan(call, "out"),
                                                call.GetString("todo"), ReadPreZoom(call), animation);
    background->AddShownElements(call.GetString("shown"));
    background->AddHiddenElements(call.GetString("hidden"));
    return background;
}

Task<> SceneCalls::ChangeBackground(Ref<MetaBackground> background) {
    try {
        // Taken from the state before it is replaced, because it belongs to the background that is
        // leaving.
        const int out = _stage.State->State()->BackgroundOut;
        if (out != NOT_GIVEN && !_stage.Engine->IsPlayToOption) {
            co_await _stage.View->MoveBackroundOut(out, false);
        }
        // Compared again after the change: an unchanged count means that the state took in nothing
        // new from this background.
        const std::uint64_t changes = _stage.State->State()->Changes;
        _stage.State->ChangeBackground(*background);
        // The picture that the screen shows already, as it stands, has nothing to play: a loop of it leaves the reader
        // no fade to wait for.
        if (out == NOT_GIVEN && _stage.State->State()->Changes == changes && !background->PreZoom &&
            (background->In == NOT_GIVEN || background->In == background->Pan) &&
            _stage.View->BackgroundPanel()->GetBackground()) {
            co_return;
        }
        co_return co_await _stage.View->ChangeBackground(background);
    } catch (const Exception& e) {
        if (IsDestroyed()) {
            co_return;
        }
        LOG->Error("ChangeBackground failed. Background name '" + background->Name + "'", e);
    }
    // Reached only after a logged failure, since both ways through the try block return. It stands
    // outside the catch because C++ does not allow co_await inside a handler.
    co_await _stage.View->HideCurrentBackground();
}

Task<> SceneCalls::MoveBackground(int pan, int durationMsec, bool fadeOut) {
    _stage.Controller->GeneralLockInventory();
    // Releases the inventory lock however the coroutine ends, by finishing or by an exception.
    const Finally unlock(Bind(this, [this] { _stage.Controller->GeneralUnlockInventory(); }));
    _stage.View->DestroyPanels(true);
    _stage.State->ChangeCamera(pan);
    co_await _stage.View->MoveBackround(pan, durationMsec, fadeOut);
}

// The parameters come by value, so the coroutine keeps its own copy across its waits.
Task<> SceneCalls::ZoomBackground(CallParameters call) {
    const auto zoom =
        New<ZoomModel>(call.GetInt("posX"), call.GetInt("posY"), std::min(call.GetInt("scale"), MAX_ZOOM_SCALE),
                       call.GetInt("time"), call.GetBoolean("reset"));
    _stage.View->HideBubbles();
    // Gives the bubbles time to go before the picture moves; the token ties the wait to this
    // object's life.
    co_await Delay(HIDE_BUBBLES_DURATION, DestroyToken());
    const Ref<ZoomStateModel> reached = co_await _stage.View->ZoomBackground(zoom);
    // What is stored is the zoom that the view reports after the movement, not the one that was
    // asked for, so nothing is recorded if the view throws.
    _stage.State->ChangeZoom(reached);
}

Task<> SceneCalls::ShakeBackground(CallParameters call) {
    const BackgroundShaker shaker(call.GetString("type"), call.GetBoolean("hideActor"), call.GetInt("duration"),
                                  call.GetInt("forceX"), call.GetInt("forceY"), call.GetInt("vibrato"),
                                  call.GetInt("random"), call.GetBoolean("fadeOut"));
    if (shaker.HideActor) {
        _stage.View->HideBubbles();
        co_await Delay(HIDE_BUBBLES_DURATION, DestroyToken());
    }
    co_await _stage.View->ShakeBackground(shaker);
}

void SceneCalls::PlayAnim(const QString& anim) const {
    const Ref<SceneObject> background = _stage.View->BackgroundPanel()->GetBackground();
    // Without a background, an Animator on it or an animation name, neither the state nor the
    // picture changes.
    if (const Ref<Animator> animator = background ? background->GetComponent<Animator>() : nullptr;
        animator && !anim.isEmpty()) {
        _stage.State->ChangeBackgroundAnimationState(anim);
        animator->Play(anim);
    }
}

void SceneCalls::ChangeVideoBackgroundSettings(bool loop, int lockTime) const {
    _stage.State->ChangeVideoBackgroundSettings(loop, lockTime);
    // The view is told only about the loop; lockTime goes to the state alone.
    _stage.View->BackgroundPanel()->UpdateVideoBackgroundSettings(loop);
}

void SceneCalls::ChangeEffect(const QString& effect) const {
    if (effect.isEmpty()) {
        return;
    }
    // The running effect is hidden before the new value is looked at, so a new effect replaces the
    // old one and OFF needs no step of its own in the view. OFF is stored as an empty string,
    // while an empty parameter never gets this far and leaves the effect running.
    _stage.Visuals->HideEffect();
    _stage.State->ChangeEffect(effect == OFF ? "" : effect);
    if (effect != OFF) {
        _stage.Visuals->ShowEffect(effect);
    }
}

} // namespace Taleon
