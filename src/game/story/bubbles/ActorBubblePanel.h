#pragma once

#include "game/story/model/Phrase.h"
#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class Animator;
class AnswerList;
class CharacterView;
class Label;
class StoryContext;
class TextAnimationComponent;
class UILabel;

/// What an actor says or thinks: the figure, a bubble with its name, and under a question the answers. The hero comes
/// in from the left; everyone else comes from the right, mirrored.
class ActorBubblePanel final : public Component {
public:
    static void Describe(Describer<ActorBubblePanel>& d);
    /// `onAnimationComplete` is told false when a line begins, and true when the reader may go on from one that is not
    /// a question. The figure moves into `actorContainer`.
    void Init(Action<bool> onAnimationComplete, const Ref<SceneObject>& actorContainer);

    /// Also takes over from a running hide.
    void ChangePhrase(Phrase phrase);
    /// Slides out, and lets go of the figure.
    Task<> HideAll();
    /// Draws the actor anew, as it looks now.
    Task<> RenderCharacterView(QString actor);
    AnswerList& Answers() const { return *_answers; }
    void ClearChoicesButtons();
    bool IsThinking() const;

private:
    Task<> SwitchPhrase(Phrase phrase);
    void SlideIn();
    void PrepareBubble(const Phrase& phrase);
    Task<> InitActor(Phrase phrase);
    void RemoveActor();
    void StopSliding();
    /// False when a newer line or a hide has begun meanwhile.
    Task<bool> Pause(float seconds);
    float GetPanelPosition() const;
    float OffScreenPosition() const;

    Ref<StoryContext> _storyContext;

    Ref<Animator> _animator;
    Ref<SceneObject> _bubbleRect;
    Ref<SceneObject> _phraseRect;
    Ref<SceneObject> _thinkPhraseRect;
    Ref<UILabel> _title;
    Ref<Label> _description;
    Ref<Label> _fakeText;
    Ref<SceneObject> _actorPanel;
    Ref<SceneObject> _actorContainer;
    Ref<AnswerList> _answers;

    Ref<TextAnimationComponent> _textAnimation;
    Ref<CharacterView> _actorView;
    Action<bool> _onAnimationComplete;
    int _currentLinesCount = 0;
    int _request = 0;
    int _renderRequest = 0;
    bool _isHero = true;
};

} // namespace Taleon
