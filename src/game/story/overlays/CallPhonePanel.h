#pragma once

#include "game/story/model/CharacterBuildView.h"
#include "game/story/model/OverlayInfo.h"
#include "ui/Controller.h"

namespace Taleon {

class CharacterView;
class StoryContext;
class StoryView;

/// A call: first the caller's card, then a split screen with each party on a background of its own.
class CallPhonePanel final : public Component {
public:
    /// In seconds: how long the card rings and the screen splits.
    static constexpr float OPENING_DURATION = 3.45F;

    static void Describe(Describer<CallPhonePanel>& d);
    void Init(const CallPhoneInfo& phoneInfo, const Ref<StoryView>& storyView);

    /// Each is complete when its animation is. A closed panel removes itself.
    Task<> CloseCallphone();
    Task<> ShowCallphone();
    Task<> HideCallphone();

    void ChangeEmotion(const QString& actor, EmotionType emotion) const;
    bool IsLeftActor(const QString& actor) const { return actor == _leftActor; }
    const Ref<SceneObject>& BubbleContainer() const { return _bubbleContainer; }

private:
    void OnDestroy() override;
    QString GetActorBackground(const QString& wanted) const;
    Task<> CreateMembers(QString actorBackground);
    Task<Ref<CharacterView>> CreateCharacter(QString actor, bool showCurrentEmotion, Ref<SceneObject> align);
    Task<> CreateBackground(Ref<SceneObject> container, QString backgroundName);
    Task<> Animate(QString trigger, QString state);

    Ref<UIService> _uiService;
    Ref<StoryContext> _storyContext;
    Ref<Animator> _animator;
    Ref<SceneObject> _bubbleContainer;
    Ref<SceneObject> _leftBackgroundContainer;
    Ref<SceneObject> _rightBackgroundContainer;
    Ref<SceneObject> _leftActorAlign;
    Ref<SceneObject> _rightActorAlign;
    Ref<Image> _avatar;
    Ref<UILabel> _goalActorName;
    Ref<UILabel> _titleText;
    Ref<UILabel> _actionText;
    WeakRef<StoryView> _storyView;
    QString _leftActor;
    QString _rightActor;
    Ref<CharacterView> _leftActorView;
    Ref<CharacterView> _rightActorView;
};

} // namespace Taleon
