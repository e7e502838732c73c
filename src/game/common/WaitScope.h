#pragma once

#include "game/common/DialogManagerHelper.h"
#include "game/common/WaitDialog.h"

namespace Taleon {

/// Shows the wait dialog until it goes out of scope, however the coroutine that holds it ends.
class WaitScope {
public:
    explicit WaitScope(const Ref<DialogManager>& dialogs)
        : _hide([dialogs, wait = DialogManagerHelper::ShowAndGetLoading(dialogs)] {
              if (dialogs) {
                  DialogManagerHelper::HideLoading(dialogs, wait);
              }
          }) {}

private:
    Finally _hide;
};

} // namespace Taleon
