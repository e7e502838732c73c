/*
 * Puts each story line into the actor's, the narrator's or the system's bubble and sends the other
 * bubbles away. ChangeActor notes whether the speaker differs and whether the line is a thought,
 * and ChangeText reads both notes along with the actor held in the story state. The showing
 * methods close the tap gate, start hiding the old bubbles without waiting for them, pause for
 * CHANGE_ACTOR_DELAY and then fill the new bubble. The narrator's and the system's panels are made
 * on first need and filled again afterwards.
 */
#include "core/util/StringExtensions.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/state/StoredKeys.h"
#include "game/story/bubbles/ActorBubbleHelper.h"
#include "game/story/bubbles/ActorBubblePanel.h"
#include "game/story/bubbles/BaseBubblePanel.h"
#include "game/story/bubbles/BubbleMetrics.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/ActorNames.h"
#include "game/story/overlays/OverlayView.h"
#include "game/story/player/StoryController.h"
#include "game/story/scene/StoryView.h"
#include "platform/async/FrameClock.h"
#include "ui/Controller.h"

namespace Taleon {

// The part of StoryView that puts lines on the screen: who speaks, in which bubble, and after which pause.

const QString& StoryView::CurrentActor() const {
    return _storyState->Actor;
}

QString StoryView::Hero() const {
    return ActorNames::OrHero(_storyState->AltHero);
}

void StoryView::ChangeActor(const QString& actor) {
    // Has to be asked before the state takes the new actor: NeedChangeActor compares with
    // CurrentActor(), and after the update both sides would name the same speaker.
    _needChangeActor = NeedChangeActor(actor);
    _isThinking = actor == ActorNames::THINK;
    // A thought is stored under the hero's own name, so from here on `_isThinking` alone tells it
    // from spoken words.
    _storyContext->StoryStateService()->ChangeActor(_isThinking ? Hero() : actor);
}

// Thoughts count as the hero's speech. If "ann" plays the hero, going from "ann" to THINK compares
// "ann" with "ann" and gives false, so the bubble stays. With no current actor, or after the
// narrator, there is no speaker to change from and the answer is false too.
bool StoryView::NeedChangeActor(const QString& actor) const {
    const auto speaker = [this](const QString& name) { return name == ActorNames::THINK ? Hero() : name; };
    const QString& current = CurrentActor();
    return !current.isEmpty() && current != ActorNames::AUTHOR && speaker(current) != speaker(actor);
}

bool StoryView::NeedRenderActor() const {
    // May be empty when no instruction has been recorded; it is tested below before it is
    // dereferenced, and the answer is then false.
    const auto last = _storyController->LastTypeInstruction;
    // Any instruction but a line may have changed the actor's look.
    return !CurrentActor().isEmpty() && CurrentActor() != ActorNames::AUTHOR && last &&
           (*last != typeid(TextInstruction) || _needChangeActor);
}

Task<> StoryView::ChangeText(QString text, QString emotion) {
    UpdateTapProperty(false);
    // A line that comes before any speaker has been set belongs to the narrator.
    if (CurrentActor().isEmpty()) {
        _storyContext->StoryStateService()->ChangeActor(ActorNames::AUTHOR);
    }
    // Names go in first, so that ShownPart works on the display names and not on the "#actor"
    // marks.
    text = BubbleMetrics::ShownPart(ReplaceActorsName(text));
    DestroyPanels(false);
    if (CurrentActor() == ActorNames::AUTHOR) {
        co_await ShowAuthorText(text);
        co_return;
    }
    // During a phone call the overlay shows the words itself, without the pause and without
    // touching the bubbles below.
    if (_overlayView->IsCallPhoneVisible()) {
        co_await _overlayView->ChangeCallPhoneActorText(text, emotion, _isThinking);
        co_return;
    }
    HideAuthorBubble().Forget();
    HideSystemBubble().Forget();
    co_await Delay(CHANGE_ACTOR_DELAY, DestroyToken());
    co_await ChangeActorText(text, emotion, _isThinking, false);
}

Task<> StoryView::ChangeActorText(QString text, QString emotion, bool isThinking, bool isChoice) {
    const bool hasBubble = bool(ActorPanel());
    // An old bubble is sent away only if there is one and the speaker differs; the same speaker's
    // next line reuses the bubble.
    const bool hideOld = _needChangeActor && hasBubble;
    const auto characters = _storyContext->CharacterService();
    // Built before `_needChangeActor` is cleared, because NeedRenderActor still reads that flag.
    const Phrase phrase{
        .Actor = CurrentActor(),
        .IsHero = characters->IsHero(CurrentActor()),
        .Text = BubbleMetrics::ShownPart(text),
        .ActorName = characters->GetActorName(CurrentActor()),
        .Emotion = emotion,
        .CanShowBubble = hideOld || !hasBubble,
        .IsThinking = isThinking,
        .IsChoice = isChoice,
        .NeedRerenderActor = hasBubble && NeedRenderActor(),
    };
    _needChangeActor = false;
    if (!hasBubble) {
        DestroyPanels(true);
    }
    const Ref<CharacterState> speaker = StoredKeys::Get(_storyState->Characters, phrase.Actor);
    _actorBubbleHelper->UpdateCurrentActorBubble(speaker ? speaker->BallonPosY : 0, hideOld);
    // When ChangeText leads here, this pause adds to its own: a new speaker waits 0.15 + 0.15 =
    // 0.3 seconds, the same speaker 0.15.
    if (hideOld) {
        co_await Delay(CHANGE_ACTOR_DELAY, DestroyToken());
    }
    // Asked for again, since the bubble seen at the top may have been replaced by the update or
    // have gone during the pause.
    if (const auto bubble = ActorPanel()) {
        bubble->ChangePhrase(phrase);
    }
}

Task<> StoryView::ShowAuthorText(QString text) {
    HideActorBubble().Forget();
    HideSystemBubble().Forget();
    co_await Delay(CHANGE_ACTOR_DELAY, DestroyToken());
    if (!_authorPanel) {
        DestroyPanels(true);
        co_await MakeAuthorPanel();
    }
    _authorPanel->ChangeText(text);
    BubbleMetrics::ShiftBallonPos(_authorPanel->Owner(), _storyState->AuthorBallonPosY, _actorsContainer);
}

Task<> StoryView::MakeAuthorPanelAhead() {
    co_await RoomForPiece(DestroyToken());
    // A narrator's line may have made the panel during the wait.
    if (!_authorPanel) {
        co_await MakeAuthorPanel();
    }
}

Task<> StoryView::MakeAuthorPanel() {
    // The task is kept, not just its result: `_authorPanel` stays null until creation ends, so a
    // line arriving meanwhile would otherwise start a second panel. Both callers await the same
    // task.
    if (!_authorPanelMade) {
        _authorPanelMade = CreateAuthorPanel();
    }
    return *_authorPanelMade;
}

Task<> StoryView::CreateAuthorPanel() {
    _authorPanel = co_await _uiService->CreateAsync<AuthorBubblePanel>(_panelsContainer,
                                                                       Bind(this, &StoryView::UpdateTapProperty));
}

// Leaves the current actor and the change flag alone, so the next spoken line is still compared
// with the last speaker. "#actor" marks in the text are not replaced here.
Task<> StoryView::ShowSystemText(QString title, QString text, QString align) {
    text = BubbleMetrics::ShownPart(text);
    UpdateTapProperty(false);
    HideActorBubble().Forget();
    HideAuthorBubble().Forget();
    co_await Delay(CHANGE_ACTOR_DELAY, DestroyToken());
    if (!_systemPanel) {
        DestroyPanels(true);
        _systemPanel = co_await _uiService->CreateAsync<SystemBubblePanel>(_panelsContainer,
                                                                           Bind(this, &StoryView::UpdateTapProperty));
    }
    _systemPanel->ChangeText(text);
    _systemPanel->SetTitle(title);
    _systemPanel->SetAlign(align);
}

Task<> StoryView::HideBubbles() {
    // All three start hiding before the wait begins, so they leave together and not one after
    // another.
    return WhenAll({HideActorBubble(), HideAuthorBubble(), HideSystemBubble()});
}

Task<> StoryView::HideActorBubble() {
    _overlayView->HideCallPhoneActorBubble();
    return _actorBubbleHelper ? _actorBubbleHelper->HideActorBubble() : Task<>();
}

Task<> StoryView::HideAuthorBubble() {
    return _authorPanel ? _authorPanel->Hide() : Task<>();
}

Task<> StoryView::HideSystemBubble() {
    return _systemPanel ? _systemPanel->Hide() : Task<>();
}

Ref<ActorBubblePanel> StoryView::ActorPanel() const {
    return _actorBubbleHelper ? _actorBubbleHelper->Bubble() : nullptr;
}

bool StoryView::HasActiveBubble() const {
    // An actor's bubble counts by being there, but the other two panels are kept for reuse after
    // hiding and must be asked whether they are visible.
    return ActorPanel() || (_systemPanel && _systemPanel->IsVisible()) || (_authorPanel && _authorPanel->IsVisible());
}

Task<> StoryView::RerenderCurrentActor() {
    return ActorPanel() ? ActorPanel()->RenderCharacterView(CurrentActor()) : Task<>();
}

QString StoryView::ReplaceActorsName(QString text) const {
    if (!text.contains('#')) {
        return text;
    }
    auto characters = _storyContext->CharacterService()->Characters().Values();
    // Longer names first, or "#ann" would be found in "#anna".
    std::ranges::stable_sort(characters, std::greater(),
                             [](const Ref<Character>& character) { return character->Name.size(); });
    for (const Ref<Character>& character : characters) {
        // A null name leaves the "#actor" mark in the text as it was written.
        if (const QString name = GetReplasementName(*character); !name.isNull()) {
            text.replace('#' + character->Name, StringExtension::Capitalize(name));
        }
    }
    return text;
}

QString StoryView::GetReplasementName(const Character& character) const {
    const auto characters = _storyContext->CharacterService();
    const QString chosen = characters->IsHero(character.Name)
                               ? characters->GetHeroNameVariable(true)
                               : _storyContext->StoryStateService()->GetActorName(character.Name);
    // The reader's choice wins over the book's name. A null BookName is passed on as null, which
    // ReplaceActorsName relies on.
    return chosen.isEmpty() ? character.BookName : chosen;
}

} // namespace Taleon
