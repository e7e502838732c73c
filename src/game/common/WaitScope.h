#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class DialogManager;
class WaitDialog;

/// Shows the wait dialog until it goes out of scope, however the coroutine that holds it ends.
class WaitScope {
public:
    explicit WaitScope(Ref<DialogManager> dialogs);
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
    ~WaitScope();

private:
    Ref<DialogManager> _dialogs;
    Ref<WaitDialog> _wait;
};

} // namespace Taleon
