#pragma once

#include "ui/Controller.h"

namespace Taleon {

class FortuneWheelService;
class MainMenuService;

/// Leads from the gift centre to the wheel, with its prizes and free spin fetched anew.
class FortuneWheelBanner final : public Component {
public:
    static void Describe(Describer<FortuneWheelBanner>& d);

private:
    Task<> OnClick();

    Ref<DialogManager> _dialogs;
    Ref<FortuneWheelService> _wheelService;
    Ref<MainMenuService> _mainMenu;
};

} // namespace Taleon
