#pragma once

#include "ui/Controller.h"

namespace Taleon {

class TextAnimationComponent;

/// What one party of a call says or thinks. It slides in from its side, and grows with a long line.
class PhoneActorBubblePanel final : public Component {
public:
    static void Describe(Describer<PhoneActorBubblePanel>& d);
    /// `onAnimationComplete` is told when the reader may tap on, and when not.
    void Init(Action<bool> onAnimationComplete, bool isLeft);

    Task<> ChangeActor(QString text, QString actorName, bool isActorChanged, bool isThinking);
    /// Slides out, and then removes itself.
    Task<> HideAll();

private:
    void InitActor(const QString& actorName, bool isThinking);
    float HiddenPosition() const;

    Ref<UILabel> _title;
    Ref<Label> _description;
    Ref<Animator> _animator;
    Ref<TextAnimationComponent> _textAnimation;
    Action<bool> _onAnimationComplete;
    CancellationSource _line;
    bool _isLeft = true;
    bool _isThinking = false;
};

} // namespace Taleon
