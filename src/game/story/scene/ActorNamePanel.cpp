/*
 * Lets the reader type an actor's name and checks it when the button or the keyboard submits it.
 * An acceptable name hides the panel and goes out with the actor; another one raises an event and
 * leaves the panel open. The dialog about wrong names plays its closing animation before it is
 * destroyed.
 */
#include "game/story/scene/ActorNamePanel.h"

#include "game/story/model/ActorNames.h"
#include "ui/Controller.h"

namespace Taleon {

void ActorNamePanel::Describe(Describer<ActorNamePanel>& d) {
    d.Template("UI/Panel/Stage/pfActorNamePanel@embededsync");
    d.Bind("TitleText", &ActorNamePanel::_titleText);
    d.Bind("StandaloneInput", &ActorNamePanel::_input);
    d.OnClick("OkButton", &ActorNamePanel::OnOk);
    d.OnStateComplete("unfold", &ActorNamePanel::OnOpened);
    d.Created(&ActorNamePanel::Init);
}

void ActorNamePanel::Init(const QString& actorName, const QString& actorBookName) {
    constexpr int MAX_CHARACTERS = 18;
    _actor = actorName;
    _defaultName = actorBookName;
    if (actorName != ActorNames::HERO) {
        _titleText->SetText("#titleChoosingActorName");
    }
    // A longer default raises the limit, so that it fits whole: 22 characters give 22, while 5
    // give 18.
    _input->SetCharacterLimit(std::max(MAX_CHARACTERS, int(actorBookName.size())));
    _input->SetText(actorBookName);
    _input->SetPlaceholder(actorBookName);
    _input->OnSubmit.Subscribe(this, &ActorNamePanel::OnOk);
}

void ActorNamePanel::OnOpened() {
    // On a phone, the focus brings up the keyboard.
    _input->SetFocused(true);
}

void ActorNamePanel::OnOk() {
    static const QRegularExpression NAME_RULE("^[а-яА-Яa-zA-Z0-9 ]+$");
    // Emptiness is tested before trimming: a field of spaces does not become the default, but
    // trims to nothing and fails the rule.
    const QString name = (_input->Text().isEmpty() ? _defaultName : _input->Text()).trimmed();
    _input->SetFocused(false);
    if (NAME_RULE.match(name).hasMatch()) {
        Owner()->SetActive(false);
        OnSelectActor(_actor, name);
    } else {
        OnWrongActorName();
    }
}

void WrongActorNameDialog::Describe(Describer<WrongActorNameDialog>& d) {
    d.Template("UI/Dialog/Stage/Actor/pfWrongActorNameDialog@embededsync");
    d.Bind(&WrongActorNameDialog::_animator);
    d.OnClick("OkButton", &WrongActorNameDialog::OnOkClick);
    d.OnStateComplete("close", &WrongActorNameDialog::OnCloseAnimationFinished);
}

void WrongActorNameDialog::OnOkClick() {
    // Stops further clicks while the closing animation runs.
    Owner()->SetInteractable(false);
    _animator->SetTrigger("Close");
}

void WrongActorNameDialog::OnCloseAnimationFinished() {
    Owner()->Destroy();
}

} // namespace Taleon
