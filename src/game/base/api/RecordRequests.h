#pragma once

#include <QStringList>

namespace Taleon {

/// The paths of the requests that change the player's record on the server: a save, a finish, an award, a rating, a
/// spin, a purchase, a gift, a code, an exchange, a key. Each is built with `ApiRequest::Builder::ActOnce`, so that a
/// server that acted on one and lost its answer answers its resend as it did the first time, and acts once; its caller
/// reads a failure by `FateOf`, tells the reader that a request not yet answered may have gone through, and reads
/// the balance again. The hub sends none of them without its key, and no other request with one.
const QStringList& RecordRequestPaths();

} // namespace Taleon
