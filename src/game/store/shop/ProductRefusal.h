#pragma once

#include "game/store/diamondshop/ProductModels.h"
#include "platform/async/Task.h"

namespace Taleon {

class DialogManager;

/// Tells the reader why an answer or an item was not sold. `NONE` stands for a request that failed, whose `failure`
/// names the cause: a server out of reach, busy or failing, where the purchase may have been made all the same, which
/// the reader is told too. It ends when an alert has been closed, and at once for the other dialogs.
Task<> ExplainProductRefusal(const Ref<DialogManager>& dialogs, ProductFailStatus status, int playerId,
                             const QString& product, int price, const std::exception_ptr& failure = nullptr);

} // namespace Taleon
