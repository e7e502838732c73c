/*
 * Sets a button's caption and passes its clicks on to the action given to Init, or drops them when
 * that action is empty.
 */
#include "game/common/SimpleButton.h"

namespace Taleon {

void SimpleButton::Describe(Describer<SimpleButton>& d) {
    d.Template("UI/Button/pfSimpleButton@embededsync");
    d.Bind("Text", &SimpleButton::_text);
    d.OnClick({}, &SimpleButton::OnClick);
    d.Created(&SimpleButton::Init);
}

void SimpleButton::Init(const QString& text, Action<> onClick) {
    _text->SetText(text);
    _onClick = std::move(onClick);
}

void SimpleButton::OnClick() {
    if (_onClick) {
        _onClick();
    }
}

} // namespace Taleon
