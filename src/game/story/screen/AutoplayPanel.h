#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// The administrators' buttons that play a chapter by itself.
class AutoplayPanel final : public Component {
public:
    static void Describe(Describer<AutoplayPanel>& d);

private:
    void OnAutoplayNormalClick();
    void OnAutoplayFastClick();
    void OnAutoplayPauseClick();
    void OnAutoplayToOptionClick();

    Ref<Image> _optionButtonImage;
    Ref<Image> _optionCrossIconImage;
    bool _isAutoplayToOption = false;
};

} // namespace Taleon
