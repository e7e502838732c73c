#pragma once

#include "engine/characters/model/Presets.h"
#include "ui/Controller.h"

namespace Taleon {
class NumericInput;
} // namespace Taleon

namespace Taleon::Editor {

/// The shift and scale of one worn item, changed in place as the numbers change. Without an item the numbers show 0
/// and change nothing.
class PositionPanel : public Component {
public:
    static void Describe(Describer<PositionPanel>& d);
    void Init(Ref<CharactersTabItem> item, Action<> onChange);
    void UpdatePositionPanel(Ref<CharactersTabItem> item);

private:
    void UpdateNumericInput();
    void OnValueChanged();
    void OnResetButton();
    void OnCloseClick();

    Ref<NumericInput> _posX;
    Ref<NumericInput> _posY;
    Ref<NumericInput> _scaleX;
    Ref<NumericInput> _scaleY;
    Ref<CharactersTabItem> _item;
    Action<> _onChange;
    bool _filling = false;
};

class ClothesPositionPanel final : public PositionPanel {
public:
    static void Describe(Describer<ClothesPositionPanel>& d);
};

class AppearancePositionPanel final : public PositionPanel {
public:
    static void Describe(Describer<AppearancePositionPanel>& d);
};

} // namespace Taleon::Editor
