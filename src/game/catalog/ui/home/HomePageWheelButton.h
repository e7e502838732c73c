#pragma once

#include "ui/Controller.h"

namespace Taleon {

class FortuneWheelService;
class MainMenuService;

/// Floats over the home page and leads to the wheel of fortune.
class HomePageWheelButton final : public Component {
public:
    static void Describe(Describer<HomePageWheelButton>& d);

private:
    Task<> OnClick();

    Ref<FortuneWheelService> _fortuneWheelService;
    Ref<DialogManager> _dialogs;
    Ref<MainMenuService> _mainMenuService;
};

} // namespace Taleon
