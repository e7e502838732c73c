/*
 * Plays an actor's lines: `ChangePhrase` measures the text and starts `SwitchPhrase`, which slides
 * the bubble in, reopens it or keeps it, then shows the text while the figure is built alongside.
 * Since these coroutines overlap, two counters tell them when they are outdated. `_request` rises
 * with each line and each hide, and `_renderRequest` with each figure build and removal. A
 * coroutine compares its remembered number after a wait and gives up if it differs.
 */
#include "game/story/bubbles/ActorBubblePanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "engine/characters/view/CharacterView.h"
#include "game/story/bubbles/BubbleMetrics.h"
#include "game/story/bubbles/TextAnimationComponent.h"
#include "game/story/choices/AnswerList.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/model/CharacterBuildView.h"
#include "game/story/model/StoryCharacter.h"
#include "platform/animation/Tween.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

constexpr auto OPEN = "anOpen";
constexpr auto CLOSE = "anClose";
constexpr auto OPEN_ACTOR = "anOpenActor";
constexpr auto CLOSE_ACTOR = "anCloseActor";
constexpr auto OPEN_THOUGHT = "anOpenThought";
constexpr auto CLOSE_THOUGHT = "anCloseThought";

constexpr float TEXT_DURATION = 0.2F;
constexpr float ACTOR_SHOW_DURATION = 0.25F;
constexpr float BUBBLE_MOVE_DURATION = 0.4F;
constexpr float BUBBLE_SHOW_DURATION = 0.316F;
constexpr float CHANGE_EMOTION_DURATION = 0.2F;

constexpr int MAX_TEXT_LINES = 5;
constexpr float OFF_SCREEN_POSITION = 1200;
constexpr float STANDART_SCREEN_WIDTH = 1080;
/// The room between a figure's middle and its side of the screen.
constexpr float ACTOR_WIDTH_BY_CENTER = 395;
constexpr float HERO_WIDTH_BY_CENTER = 350;

/// A bubble's height for a short and for a normal text.
struct GradationValue {
    float Small;
    float Big;

    float For(int lines) const {
        // Five lines give exactly `Big`, 402 for a phrase. Each line fewer takes one line height
        // off, until the count falls to `MIN_TEXT_LINES`, where `Small` applies.
        return lines <= BubbleMetrics::MIN_TEXT_LINES
                   ? Small
                   : Big + float((lines - MAX_TEXT_LINES) * BubbleMetrics::TEXT_LINE_HEIGHT);
    }
};
constexpr GradationValue PHRASE{268, 402};
constexpr GradationValue THINK{421.47F, 554};

} // namespace

void ActorBubblePanel::Describe(Describer<ActorBubblePanel>& d) {
    d.Template("UI/Panel/Stage/pfActorBubblePanel@embededsync");
    d.Inject(&ActorBubblePanel::_storyContext);
    d.Bind(&ActorBubblePanel::_animator);
    d.Bind("Bubble", &ActorBubblePanel::_bubbleRect);
    d.Bind("Phrase", &ActorBubblePanel::_phraseRect);
    d.Bind("ThinkPhrase", &ActorBubblePanel::_thinkPhraseRect);
    d.Bind("Title", &ActorBubblePanel::_title);
    d.Bind("Description", &ActorBubblePanel::_description);
    d.Bind("FakeText", &ActorBubblePanel::_fakeText);
    d.Bind("ActorPanel", &ActorBubblePanel::_actorPanel);
    d.Bind("ActorContainer", &ActorBubblePanel::_actorContainer);
    d.BindController("BubblesContainer", &ActorBubblePanel::_answers);
    d.Created(&ActorBubblePanel::Init);
}

void ActorBubblePanel::Init(Action<bool> onAnimationComplete, const Ref<SceneObject>& actorContainer) {
    _onAnimationComplete = std::move(onAnimationComplete);
    // The figure's panel leaves the bubble's own hierarchy, so showing, hiding and sliding have to
    // be done for both parts. `GetPanelPosition` reads the scale of this new parent.
    _actorPanel->SetParent(actorContainer);
    _textAnimation = Owner()->AddComponent<TextAnimationComponent>();
    _onAnimationComplete(false);
}

void ActorBubblePanel::ChangePhrase(Phrase phrase) {
    // Outdates the waits of the previous line or of a running hide.
    ++_request;
    _isHero = phrase.IsHero;
    // Set before the lines are counted, since italic text can break differently.
    _fakeText->SetItalic(phrase.IsThinking);
    const int lines = BubbleMetrics::CountLines(*_fakeText, phrase.Text, MAX_TEXT_LINES);
    // Stores the new count and compares it with the old one. It starts at 0, so a first line of
    // three rows counts as changed, and another three-row line after it does not.
    phrase.IsCountLinesChanged = std::exchange(_currentLinesCount, lines) != lines;
    _onAnimationComplete(false);
    _textAnimation->InitTextImages(lines);
    SwitchPhrase(std::move(phrase)).Forget();
}

Task<> ActorBubblePanel::SwitchPhrase(Phrase phrase) {
    const int request = _request;
    float pause = TEXT_DURATION;
    if (phrase.CanShowBubble) {
        SlideIn();
        // The pause matches the slide, so the text starts once the bubble has arrived.
        pause = BUBBLE_MOVE_DURATION;
    } else if (IsThinking() != phrase.IsThinking || phrase.IsCountLinesChanged) {
        // `IsThinking` still describes the old bubble here, because `PrepareBubble` has not run
        // yet. A change between speech and thought plays the general close; a mere change of
        // height plays the close of the current kind.
        _animator->Play(IsThinking() != phrase.IsThinking ? CLOSE : IsThinking() ? CLOSE_THOUGHT : CLOSE_ACTOR);
        if (!co_await Pause(BUBBLE_SHOW_DURATION)) {
            co_return;
        }
        _animator->Play(phrase.IsThinking ? OPEN_THOUGHT : OPEN_ACTOR);
        pause = BUBBLE_SHOW_DURATION;
    }
    // Comes after the closing pause, so the old bubble keeps its size and shape while it closes.
    PrepareBubble(phrase);
    // Not awaited, so a figure that is slow to build does not hold up the text.
    InitActor(phrase).Forget();
    if (!co_await Pause(pause)) {
        co_return;
    }
    co_await _textAnimation->ShowText(_description, phrase.Text, Bind(_answers.Get(), &AnswerList::ShowOptions));
    // A newer line may have begun while the text was appearing, and this one must not release the
    // reader's tap for it. A question never reports true here; its answers are shown by the
    // callback above.
    if (!phrase.IsChoice && request == _request) {
        _onAnimationComplete(true);
    }
}

void ActorBubblePanel::SlideIn() {
    // Ends the slides of an earlier hide, which would pull the parts out again.
    StopSliding();
    // The figure of a hide that was cut short is somebody else's.
    RemoveActor();
    for (const Ref<SceneObject>& part : {_bubbleRect, _actorPanel}) {
        part->SetAnchoredPosition({OffScreenPosition(), part->AnchoredPosition().Y});
        part->SetActive(true);
    }
    _actorPanel->SetAsLastSibling();
    Tweens::AnchorPosX(_actorPanel, GetPanelPosition(), BUBBLE_MOVE_DURATION).SetEase(Ease::OUT_CUBIC);
    Tweens::AnchorPosX(_bubbleRect, 0, BUBBLE_MOVE_DURATION).SetEase(Ease::OUT_CUBIC);
    _animator->Play(OPEN);
}

void ActorBubblePanel::PrepareBubble(const Phrase& phrase) {
    _phraseRect->SetHeight(PHRASE.For(_currentLinesCount));
    _thinkPhraseRect->SetHeight(THINK.For(_currentLinesCount));
    _phraseRect->SetActive(!phrase.IsThinking);
    _thinkPhraseRect->SetActive(phrase.IsThinking);
    _title->RenderText(phrase.ActorName);
    _description->SetItalic(phrase.IsThinking);
    // The negative scale turns the figure around for everyone but the hero.
    _actorPanel->SetLocalScale({phrase.IsHero ? 1 : -1, 1});
    Owner()->View().Write("mirrored", !phrase.IsHero);
}

Task<> ActorBubblePanel::InitActor(Phrase phrase) {
    // `SlideIn` has dropped the figure, so a bubble that comes in gets a new one even if the
    // phrase does not ask for it.
    if (phrase.NeedRerenderActor || !_actorView) {
        co_await RenderCharacterView(phrase.Actor);
    }
    // Reached only if the build was not outdated, as that one throws. An empty emotion leaves the
    // face as it was drawn.
    if (!phrase.Emotion.isEmpty() && _actorView) {
        _storyContext->CharacterService()->ChangeEmotion(phrase.Actor, EmotionTypeUtils::ValueOf(phrase.Emotion),
                                                         _actorView, CHANGE_EMOTION_DURATION);
    }
}

Task<> ActorBubblePanel::RenderCharacterView(QString actor) {
    // If a second call comes while the first still builds, the numbers are 1 and 2, say; the first
    // then finds 2, destroys its view and throws, whichever build ends first.
    const int request = ++_renderRequest;
    const auto characters = _storyContext->CharacterService();
    const auto character = characters->GetCharacter(actor);
    const Ref<CharacterView> view = co_await characters->BuildView(
        CharacterBuildView::CurrentLook(actor, character ? character->State->Emotion : EmotionType::NEUTRAL));
    if (request != _renderRequest || IsDestroyed()) {
        view->Owner()->Destroy();
        throw OperationCanceledException("The figure is no longer wanted");
    }
    // The old figure stays in view until the new one is ready, then the two are swapped without a
    // wait between them.
    RemoveActor();
    _actorView = view;
    view->Owner()->SetParent(_actorContainer);
}

Task<> ActorBubblePanel::HideAll() {
    const int request = ++_request;
    _textAnimation->HideTextImages();
    _animator->Play(CLOSE);
    if (!co_await Pause(ACTOR_SHOW_DURATION)) {
        co_return;
    }
    StopSliding();
    Tweens::AnchorPosX(_bubbleRect, OffScreenPosition(), BUBBLE_MOVE_DURATION);
    co_await Tweens::AnchorPosX(_actorPanel, OffScreenPosition(), BUBBLE_MOVE_DURATION);
    // A line that began during the slide has taken the bubble over, and its figure and parts must
    // stay.
    if (request == _request) {
        RemoveActor();
        _bubbleRect->SetActive(false);
        _actorPanel->SetActive(false);
    }
}

void ActorBubblePanel::RemoveActor() {
    // Outdates a build that is still running, which would otherwise put its figure into the
    // emptied container.
    ++_renderRequest;
    _actorView = nullptr;
    TransformExtensions::RemoveAllChildren(_actorContainer);
}

void ActorBubblePanel::StopSliding() {
    Tween::KillAll(_bubbleRect.Get());
    Tween::KillAll(_actorPanel.Get());
}

void ActorBubblePanel::ClearChoicesButtons() {
    _answers->Clear();
}

bool ActorBubblePanel::IsThinking() const {
    return _thinkPhraseRect->IsActiveSelf();
}

Task<bool> ActorBubblePanel::Pause(float seconds) {
    const int request = _request;
    co_await Delay(seconds, DestroyToken());
    co_return request == _request;
}

float ActorBubblePanel::GetPanelPosition() const {
    // Half the screen's width in the parent's units. At scale 1 that is 540, which places the hero
    // at -190 and the others at 145. At 1.5 it is 360, giving -10 and 0, as the clamp keeps a
    // figure from crossing the middle.
    const float halfScreen = STANDART_SCREEN_WIDTH / (2 * _actorPanel->Parent()->LocalScale().Y);
    return _isHero ? -std::max(halfScreen - HERO_WIDTH_BY_CENTER, 0.0F)
                   : std::max(halfScreen - ACTOR_WIDTH_BY_CENTER, 0.0F);
}

float ActorBubblePanel::OffScreenPosition() const {
    // A screen that is wider than the design has its edges further out.
    const float distance = OFF_SCREEN_POSITION + std::max(Owner()->Width() - STANDART_SCREEN_WIDTH, 0.0F) / 2;
    return _isHero ? -distance : distance;
}

} // namespace Taleon
