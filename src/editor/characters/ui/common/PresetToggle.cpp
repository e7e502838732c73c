/*
 * Keeps a row's toggle and its drawn look in step. Toggle events and the panels that repaint their
 * rows meet in UpdateSelect, which draws the look first and then, for a switch-on that is not
 * silent, raises OnPresetSelected. Panels that answer that event by repainting have to pass
 * silent, or the event would come straight back to them.
 */
#include "editor/characters/ui/common/PresetToggle.h"

#include "platform/device/Application.h"
#include "platform/scene/Sprite.h"

namespace Taleon::Editor {

const QColor PresetToggle::DEFAULT_COLOR(84, 84, 84, 255);
const QColor PresetToggle::SELECT_COLOR(255, 255, 255, 255);

void PresetToggle::Describe(Describer<PresetToggle>& d) {
    using Self = PresetToggle;
    d.Template("UI/PersonEditor/pfPresetToggle@main");
    d.Bind("Label", &Self::_text);
    d.Bind(&Self::_toggle);
    d.Bind("Icon", &Self::_icon);
    d.Bind("Checkmark", &Self::_checkmark);
    d.Bind("Code", &Self::_code);
    d.Bind("Stroke", &Self::_stroke);
    d.OnClick("Icon", &Self::OnIconClick);
    d.Created(&Self::Init);
}

void PresetToggle::Init(const QString& presetName, const QString& code, Ref<ToggleGroup>, Ref<Sprite> icon) {
    _toggle->OnValueChanged.Subscribe(this, &PresetToggle::OnSelect);
    _toggle->OnClickedWhileOn.Subscribe(this, &PresetToggle::OnClickedWhileOn);
    UpdateName(presetName);
    UpdateCode(code);
    if (icon) {
        _icon->SetSprite(icon);
    }
    _icon->Owner()->SetActive(bool(icon));
    UpdateSelect(SelectType::NONE, true);
}

void PresetToggle::OnSelect(bool on) {
    UpdateSelect(on ? SelectType::SELECT : SelectType::NONE, false);
}

void PresetToggle::OnClickedWhileOn() {
    // The current preset of another group stays on in its own group: a click on it chooses that group.
    if (_look != SelectType::SELECT) {
        // An outlined row already has its toggle on, so a click on it brings no change of value
        // and the selection has to be reported from here.
        UpdateSelect(SelectType::SELECT, false);
    }
}

void PresetToggle::UpdateSelect(SelectType type, bool silent) {
    _look = type;
    _checkmark->SetActive(type == SelectType::SELECT);
    _stroke->SetActive(type == SelectType::ACTIVE);
    Owner()->View().Write("look", int(type));
    // A row whose colour carries a meaning, such as the difference colours of the diff panels,
    // opts out of this repaint. Direct calls of UpdateTextColor ignore the flag.
    if (!_notRepaintText) {
        UpdateTextColor(type == SelectType::SELECT ? SELECT_COLOR : DEFAULT_COLOR);
    }
    // NONE changes the look alone: the toggle keeps its own state and nothing is reported.
    if (type == SelectType::NONE) {
        return;
    }
    if (silent) {
        _toggle->SetIsOnWithoutNotify(true);
        return;
    }
    _toggle->SetIsOn(true);
    OnPresetSelected(_presetName);
}

void PresetToggle::SetDefault(bool value) {
    Owner()->View().Write("isDefault", value);
}

void PresetToggle::UpdateName(const QString& presetName) {
    _presetName = presetName;
    _text->RenderText(presetName);
}

void PresetToggle::UpdateCode(const QString& code) {
    _code->RenderText(code);
}

void PresetToggle::UpdateTextColor(const QColor& color) {
    _text->SetColor(color);
    _code->SetColor(color);
    _icon->SetColor(color);
}

void PresetToggle::SetNotRepaintText(bool value) {
    _notRepaintText = value;
    Owner()->View().Write("keepsColours", value);
}

void PresetToggle::OnIconClick() {
    Application::SetClipboard(_presetName);
}

} // namespace Taleon::Editor
