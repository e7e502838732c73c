#pragma once

#include "platform/async/Task.h"
#include "platform/base/Ref.h"

namespace Taleon {

class DialogManager;

/// Tells the reader why the server did not take a request, in the words of `TroubleWords`.
namespace RequestFailure {

/// The text key of a sentence that names the cause, for a message that goes on to say what became of the request.
QString CauseOf(const std::exception_ptr& failure);

/// For a request that nobody else answers for: the connection error dialog while the server is out of reach (none more
/// while one is open), and an alert titled with what the server did otherwise.
void Show(const Ref<DialogManager>& dialogs, const std::exception_ptr& failure);

/// An alert with this title whose message names the cause and then what was kept: "#giftKept" (nothing, for what was
/// dropped). It completes once the alert has closed.
Task<> ShowKept(Ref<DialogManager> dialogs, QString title, const std::exception_ptr& failure, const QString& keptKey);

/// For a request that changes the record and has no answer yet, which the server may have carried out all the same:
/// an alert titled with what the server did, whose message names the cause and then what may have become of the
/// request ("#taskMaybeTaken"). It completes once the alert has closed.
Task<> ShowMaybeDone(Ref<DialogManager> dialogs, const std::exception_ptr& failure, const QString& maybeKey);

} // namespace RequestFailure

} // namespace Taleon
