#pragma once

#include "platform/base/Event.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class AdvancedAnimator;
class InputField;
class UILabel;

/// Asks the reader to name the hero or another actor.
class ActorNamePanel final : public Component {
public:
    /// With the actor and an acceptable name. It is raised once.
    Event<QString, QString> OnSelectActor;
    Event<> OnWrongActorName;

    static void Describe(Describer<ActorNamePanel>& d);
    /// `actorBookName` is offered, and also stands for an empty field.
    void Init(const QString& actorName, const QString& actorBookName);

private:
    void OnOpened();
    void OnOk();

    Ref<UILabel> _titleText;
    Ref<InputField> _input;
    QString _actor;
    QString _defaultName;
};

/// Tells the reader which names are acceptable, and destroys itself when it has closed.
class WrongActorNameDialog final : public Component {
public:
    static void Describe(Describer<WrongActorNameDialog>& d);

private:
    void OnOkClick();
    void OnCloseAnimationFinished();

    Ref<AdvancedAnimator> _animator;
};

} // namespace Taleon
