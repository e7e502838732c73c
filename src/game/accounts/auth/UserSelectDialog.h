#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// Lets a tester pick the account of the test login. The caller hides it.
class UserSelectDialog : public Component {
public:
    static void Describe(Describer<UserSelectDialog>& d);
    void Init(Action<QString> callback) { _callback = std::move(callback); }

private:
    template <int Number>
    void OnUserButtonClick() {
        _callback(QString::number(Number));
    }
    void OnDeviceIdButtonClick();

    Action<QString> _callback;
};

} // namespace Taleon
