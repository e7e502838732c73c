#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// A dialog as the game writes them: it answers once its closing animation has run.
class Question : public Component {
public:
    static void Describe(Describer<Question>& d) {
        d.Template("UI/pfTestQuestion@embededsync").Fog(DARK_FOG);
        d.Inject(&Question::_dialogs);
        d.Bind("Message", &Question::_message);
        d.OnClick("YesButton", &Question::OnYes);
        d.OnClick("NoButton", &Question::Close);
        d.OnStateComplete("close", &Question::OnClosed);
        d.Created(&Question::Init);
    }

    void Init(const QString& message, Action<bool> onAnswer) {
        if (message == "fail") {
            throw ArgumentException("bad message");
        }
        _message->SetText(message);
        _onAnswer = std::move(onAnswer);
    }

    QString Message() const { return _message->Text(); }
    void Close() { _dialogs->Hide(this); }

private:
    void OnYes() {
        _confirmed = true;
        Close();
    }
    void OnClosed() {
        if (_onAnswer) {
            _onAnswer(_confirmed);
        }
    }

    Ref<DialogManager> _dialogs;
    Ref<UILabel> _message;
    Action<bool> _onAnswer;
    bool _confirmed = false;
};

/// Its template arrives in a later frame, and it has no animator and no fog of its own.
class SlowTile : public Component {
public:
    static void Describe(Describer<SlowTile>& d) {
        d.Template("UI/pfTestTile@embeded");
        d.Bind("Caption", &SlowTile::Caption);
        d.Created(&SlowTile::Init);
    }

    void Init(int number) { Caption->SetText(QString::number(number)); }

    Ref<TextBinding> Caption;
};

} // namespace Taleon
