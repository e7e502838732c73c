/*
 * Runs the call overlay from the card to the split screen. `Init` fills the card, starts the
 * opening animation and leaves `CreateMembers` to build the two characters and then their
 * backgrounds while it plays. The public show, hide and close tasks each set a trigger and wait
 * until the animator has played the matching state to its end. While a half shows a video the
 * stage's own background is hidden, and the panel's destruction brings it back.
 */
#include "game/story/overlays/CallPhonePanel.h"

#include "engine/characters/view/CharacterView.h"
#include "engine/state/StoredKeys.h"
#include "game/story/background/BackgroundPanel.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/MetaBackground.h"
#include "game/story/scene/AvatarPicture.h"
#include "game/story/scene/StoryView.h"

namespace Taleon {

namespace {

constexpr auto CLOSED = "anClosed";
constexpr auto SHOWED = "anShow";
constexpr auto HIDED = "anHide";
constexpr float CHANGE_EMOTION_DURATION = 0.2F;
constexpr float HIDE_BUBBLES_DURATION = 0.8F;

} // namespace

void CallPhonePanel::Describe(Describer<CallPhonePanel>& d) {
    using Self = CallPhonePanel;
    d.Template("UI/Panel/Stage/pfCallPhonePanel@embededsync");
    d.Inject(&Self::_uiService, &Self::_storyContext);
    d.Bind(&Self::_animator);
    d.Bind("BubbleContainer", &Self::_bubbleContainer);
    d.Bind("LeftBackground", &Self::_leftBackgroundContainer);
    d.Bind("RightBackground", &Self::_rightBackgroundContainer);
    d.Bind("LeftActor", &Self::_leftActorAlign);
    d.Bind("RightActor", &Self::_rightActorAlign);
    d.Bind("AvatarPanel", &Self::_avatar);
    d.Bind("GoalActorName", &Self::_goalActorName);
    d.Bind("TitleText", &Self::_titleText);
    d.Bind("ActionText", &Self::_actionText);
    // These are the states that `Animate` waits for.
    for (const char* state : {CLOSED, SHOWED, HIDED}) {
        d.Awaits(state);
    }
    d.Created(&Self::Init);
}

void CallPhonePanel::Init(const CallPhoneInfo& phoneInfo, const Ref<StoryView>& storyView) {
    _storyView = storyView;
    _leftActor = phoneInfo.LeftActor;
    _rightActor = phoneInfo.RightActor;
    const auto characters = _storyContext->CharacterService();
    // The card belongs to the right actor. When that actor is unknown, its texts and picture are
    // left alone and the view is told that there is no card.
    const bool hasCard = bool(characters->GetCharacter(_rightActor));
    Owner()->View().Write("hasCard", hasCard);
    if (hasCard) {
        _titleText->SetText(phoneInfo.IsIncoming ? "#inCall" : "#outCall");
        _actionText->SetText(phoneInfo.IsIncoming ? "#callConnection" : "#dialNumber");
        _goalActorName->RenderText(characters->GetActorName(_rightActor));
        ShowAvatarPicture(characters, _rightActor, _avatar);
    }
    const float scale = storyView->ActorScale();
    _leftActorAlign->SetLocalScale({scale, scale});
    // The negative width mirrors the right actor: a scale of 0.8 gives (-0.8, 0.8), so the two
    // face opposite ways.
    _rightActorAlign->SetLocalScale({-scale, scale});
    // Not awaited, so the opening animation starts without waiting for the characters. Until they
    // are built the two views are null, which `ChangeEmotion` allows for.
    CreateMembers(GetActorBackground(phoneInfo.Background));
    _animator->SetTrigger("Open");
}

QString CallPhonePanel::GetActorBackground(const QString& wanted) const {
    // Only one video plays at a time.
    const QString& current = _storyContext->StoryStateService()->GetCurrentBackground();
    // The left half repeats the stage's current background. If that is a video and the wanted one
    // is too, the right half gets an empty name; if just one of them is a video, the wanted name
    // stays.
    return _storyView->IsVideoBackground(wanted) && _storyView->IsVideoBackground(current) ? QString() : wanted;
}

Task<> CallPhonePanel::CreateMembers(QString actorBackground) {
    // The characters are built one after the other. The right one starts neutral, the left one
    // with the emotion that the state holds for it.
    _rightActorView = co_await CreateCharacter(_rightActor, false, _rightActorAlign);
    _leftActorView = co_await CreateCharacter(_leftActor, true, _leftActorAlign);
    // The halves have their size once the panel has its parent.
    co_await NextFrame(DestroyToken());
    // Read after the waits, so the left half takes the background that is current by now.
    const QString current = _storyContext->StoryStateService()->GetCurrentBackground();
    // The stage would otherwise play behind the panel together with a half. `OnDestroy` shows it
    // again.
    if (_storyView->IsVideoBackground(current) || _storyView->IsVideoBackground(actorBackground)) {
        _storyView->BackgroundPanel()->Hide();
    }
    // Neither half is awaited, so the second does not wait for the first to load.
    CreateBackground(_rightBackgroundContainer, actorBackground);
    CreateBackground(_leftBackgroundContainer, current);
}

Task<Ref<CharacterView>> CallPhonePanel::CreateCharacter(QString actor, bool showCurrentEmotion,
                                                         Ref<SceneObject> align) {
    // The panel may be destroyed while the other character is being built; this stops before more
    // work is started.
    DestroyToken().ThrowIfCancellationRequested();
    const Ref<StoryCharacter> character = _storyContext->CharacterService()->GetCharacter(actor);
    if (!character) {
        co_return nullptr;
    }
    const EmotionType emotion = showCurrentEmotion ? character->State->Emotion : EmotionType::NEUTRAL;
    const Ref<CharacterView> view =
        co_await _storyContext->CharacterService()->BuildView(CharacterBuildView::CurrentLook(actor, emotion));
    // Without a holder to put it in, the finished view is destroyed and not left loose in the
    // scene.
    align ? view->Owner()->SetParent(align) : view->Owner()->Destroy();
    co_return view;
}

Task<> CallPhonePanel::CreateBackground(Ref<SceneObject> container, QString backgroundName) {
    const auto panel = co_await _uiService->CreateAsync<BackgroundPanel>(container);
    const StoryState& state = *_storyContext->StoryStateService()->State();
    const auto meta =
        _storyView->ResolveBackground(New<MetaBackground>(backgroundName, BackgroundDisplayType::MOVE, 0));
    meta->AddHiddenElements(StoredKeys::Get(state.HiddenBackElements, state.Background));
    meta->AddShownElements(StoredKeys::Get(state.ShownBackElements, state.Background));
    co_await panel->Init(meta, false, container, nullptr, nullptr);
}

// Both texts are taken by value, because the wait goes on after callers such as `HideCallphone`
// have returned and their temporaries are gone.
Task<> CallPhonePanel::Animate(QString trigger, QString state) {
    _animator->SetTrigger(trigger);
    // Right after the trigger the animator can still be in the former state, played to its end.
    // Comparing the name as well keeps the wait from ending too early.
    co_await WaitUntil([&] { return _animator->CurrentStateName() == state && _animator->NormalizedTime() >= 1; },
                       DestroyToken());
}

Task<> CallPhonePanel::CloseCallphone() {
    co_await Animate("Close", CLOSED);
    Owner()->Destroy();
}

Task<> CallPhonePanel::ShowCallphone() {
    // Gives the bubbles 0.8 seconds to go away before the panel comes back.
    co_await Delay(HIDE_BUBBLES_DURATION, DestroyToken());
    co_await Animate("Show", SHOWED);
}

Task<> CallPhonePanel::HideCallphone() {
    return Animate("Hide", HIDED);
}

void CallPhonePanel::ChangeEmotion(const QString& actor, EmotionType emotion) const {
    // An actor other than the right one is taken for the left. Nothing happens while the view is
    // null.
    if (const Ref<CharacterView>& view = actor == _rightActor ? _rightActorView : _leftActorView) {
        _storyContext->CharacterService()->ChangeEmotion(actor, emotion, view, CHANGE_EMOTION_DURATION);
    }
}

void CallPhonePanel::OnDestroy() {
    // The story view is held weakly and may be gone already when the whole scene is torn down.
    if (_storyView && _storyView->BackgroundPanel()) {
        _storyView->BackgroundPanel()->Show();
    }
}

} // namespace Taleon
