#pragma once

#include "core/api/ApiException.h"

namespace Taleon {

/// The one place where what the server did with a request (no answer, busy, failing, refusing, taking nothing from this
/// version) becomes the words that a reader is shown, for every dialog, banner and line that tells why a request did
/// not go through. Each function gives a text key.
namespace TroubleWords {

/// A dialog's title: "No connection", "The server is busy".
QString Title(ServerTrouble trouble);
/// A sentence that names the cause, for a message that goes on to say what became of the request.
QString Cause(ServerTrouble trouble);
/// The same for a request that changes the record, which the server may have carried out before its answer was lost:
/// it says nothing of whether the request was taken.
QString Unanswered(ServerTrouble trouble);
/// The banner while requests are being sent again: "Reconnecting…".
QString Retrying(ServerTrouble trouble);
/// The start's loading line, which the count of the resends follows: "The server is busy (3)".
QString Line(ServerTrouble trouble);

/// That of a failed request, or of the request failure that a start-up failure wraps; none for any other failure.
std::optional<ServerTrouble> Of(const std::exception_ptr& failure);

} // namespace TroubleWords

} // namespace Taleon
