/*
 * Shows one party's lines in a phone call as a bubble that slides in from off screen, changes with
 * each line and finally slides out. Init has to run first, since it stores the callback and the
 * text component that the other methods use. ChangeActor and HideAll share `_line`, through which
 * a newer call stops the line still under way.
 */
#include "game/story/overlays/PhoneActorBubblePanel.h"

#include "game/story/bubbles/TextAnimationComponent.h"
#include "platform/animation/Tween.h"

namespace Taleon {

namespace {

constexpr auto OPEN = "anOpen";
constexpr auto CLOSE = "anClose";
constexpr float TEXT_DURATION = 0.2F;
constexpr float ACTOR_SHOW_DURATION = 0.25F;
constexpr float BUBBLE_MOVE_DURATION = 0.4F;
constexpr float BUBBLE_SHOW_DURATION = 0.316F;
constexpr float OFF_SCREEN = 1200;

} // namespace

void PhoneActorBubblePanel::Describe(Describer<PhoneActorBubblePanel>& d) {
    using Self = PhoneActorBubblePanel;
    d.Template("UI/Panel/Stage/pfPhoneActorBubblePanel@embededsync");
    d.Bind("Title", &Self::_title);
    d.Bind("Description", &Self::_description);
    d.Bind(&Self::_animator);
    d.Created(&Self::Init);
}

void PhoneActorBubblePanel::Init(Action<bool> onAnimationComplete, bool isLeft) {
    _onAnimationComplete = std::move(onAnimationComplete);
    _isLeft = isLeft;
    _textAnimation = Owner()->AddComponent<TextAnimationComponent>();
    Owner()->View().Write("mirrored", !isLeft);
    Owner()->SetAnchoredPosition({HiddenPosition(), 0});
    _onAnimationComplete(false);
}

float PhoneActorBubblePanel::HiddenPosition() const {
    return _isLeft ? -OFF_SCREEN : OFF_SCREEN;
}

Task<> PhoneActorBubblePanel::ChangeActor(QString text, QString actorName, bool isActorChanged, bool isThinking) {
    // The new source is in place before the old one is cancelled, and being linked to DestroyToken
    // it also ends with the panel.
    std::exchange(_line, CancellationSource::Linked({DestroyToken()})).Cancel();
    const CancellationToken token = _line.Token();
    _onAnimationComplete(false);
    _textAnimation->HideTextImages();
    // Compared before InitActor overwrites `_isThinking`. When the same actor goes from speech to
    // thought, the bubble closes for 0.316 s, opens for 0.316 s, and only then shows its text.
    const bool reopens = !isActorChanged && isThinking != _isThinking;
    if (reopens) {
        _animator->Play(CLOSE);
        co_await Delay(BUBBLE_SHOW_DURATION, token);
    }
    InitActor(actorName, isThinking);
    if (isActorChanged || reopens) {
        _animator->Play(OPEN);
    }
    if (isActorChanged) {
        Tweens::AnchorPosX(Owner(), 0, BUBBLE_MOVE_DURATION);
    }
    co_await Delay(isActorChanged ? BUBBLE_MOVE_DURATION : reopens ? BUBBLE_SHOW_DURATION : TEXT_DURATION, token);
    co_await _textAnimation->ShowText(_description, text);
    // ShowText takes no token, so a line replaced meanwhile is stopped here, before it could allow
    // taps during its successor.
    token.ThrowIfCancellationRequested();
    _onAnimationComplete(true);
}

void PhoneActorBubblePanel::InitActor(const QString& actorName, bool isThinking) {
    _isThinking = isThinking;
    _title->RenderText(actorName);
    _description->SetItalic(isThinking);
    Owner()->View().Write("thinking", isThinking);
}

Task<> PhoneActorBubblePanel::HideAll() {
    _line.Cancel();
    _textAnimation->HideTextImages();
    _animator->Play(CLOSE);
    // The slide starts 0.25 s after the close animation and lasts 0.4 s, so the owner is destroyed
    // after about 0.65 s.
    co_await Tweens::AnchorPosX(Owner(), HiddenPosition(), BUBBLE_MOVE_DURATION).SetDelay(ACTOR_SHOW_DURATION);
    Owner()->Destroy();
}

} // namespace Taleon
