/*
 * Ties four number fields to the placement of one worn item in both directions. A change in a
 * field writes all four numbers into the item and then tells the owner, while a refill from the
 * item is kept silent by `_filling`.
 */
#include "editor/characters/ui/common/PositionPanel.h"

#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

void PositionPanel::Describe(Describer<PositionPanel>& d) {
    using Self = PositionPanel;
    d.Bind("PosXInput", &Self::_posX);
    d.Bind("PosYInput", &Self::_posY);
    d.Bind("ScaleXInput", &Self::_scaleX);
    d.Bind("ScaleYInput", &Self::_scaleY);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.OnClick("ResetButton", &Self::OnResetButton);
    d.Created(&Self::Init);
}

// Only the template differs between the two forms; each must hold the inputs and buttons that the
// base binds by name.
void ClothesPositionPanel::Describe(Describer<ClothesPositionPanel>& d) {
    d.Template("UI/PersonEditor/pfClothesPositionScalePanel@main");
    d.Base<PositionPanel>();
}

void AppearancePositionPanel::Describe(Describer<AppearancePositionPanel>& d) {
    d.Template("UI/PersonEditor/pfAppearancePositionScalePanel@main");
    d.Base<PositionPanel>();
}

void PositionPanel::Init(Ref<CharactersTabItem> item, Action<> onChange) {
    _item = std::move(item);
    _onChange = std::move(onChange);
    UpdateNumericInput();
    // Subscribed once, here: UpdatePositionPanel only swaps the item, so a change is not reported
    // several times.
    for (const Ref<NumericInput>& input : {_posX, _posY, _scaleX, _scaleY}) {
        input->OnValueChange.Subscribe(this, [this](int) { OnValueChanged(); });
    }
}

void PositionPanel::UpdatePositionPanel(Ref<CharactersTabItem> item) {
    _item = std::move(item);
    UpdateNumericInput();
}

void PositionPanel::UpdateNumericInput() {
    // Setting a number raises its event; a refill is no change.
    _filling = true;
    // Without the flag, filling this field would already write the other three, which still show
    // the previous item's numbers, into the new item.
    _posX->SetValue(_item ? _item->PosX : 0);
    _posY->SetValue(_item ? _item->PosY : 0);
    _scaleX->SetValue(_item ? _item->ScaleX : 0);
    _scaleY->SetValue(_item ? _item->ScaleY : 0);
    _filling = false;
}

void PositionPanel::OnValueChanged() {
    if (_filling || !_item) {
        return;
    }
    _item->PosX = _posX->Value();
    _item->PosY = _posY->Value();
    _item->ScaleX = _scaleX->Value();
    _item->ScaleY = _scaleY->Value();
    if (_onChange) {
        _onChange();
    }
}

void PositionPanel::OnResetButton() {
    if (!_item) {
        return;
    }
    _item->PosX = _item->PosY = _item->ScaleX = _item->ScaleY = 0;
    if (_onChange) {
        _onChange();
    }
    // Refilled under the flag, so the owner hears of one change and not of four more.
    UpdateNumericInput();
}

void PositionPanel::OnCloseClick() {
    Owner()->Destroy();
}

} // namespace Taleon::Editor
