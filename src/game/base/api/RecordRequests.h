#pragma once

#include <QStringList>

namespace Taleon {

/// The paths of the requests that change the player's record on the server: a save, a chapter opened, a finish, an
/// award, a rating, a spin, a purchase, a gift, a code, an exchange, a key, a task counted, a setting, an
/// administrator's change. Each is built with `ApiRequest::Builder::ActOnce`, so that a server that acted on one and
/// lost its answer answers its resend as it did the first time, and acts once; its caller reads a failure by `FateOf`,
/// tells the reader, where it tells anything, that a request not yet answered may have gone through, and reads the
/// balance again. The hub sends none of them without its key, and no other request with one.
const QStringList& RecordRequestPaths();

/// Every path that the game sends through its hub, by endpoint, the paths above among them. The hub sends no other, so
/// that a request added to an endpoint is added here, where the tests find whether it changes the record. The sign-ins
/// and the ad views, which go through the core client, and the web store's own server are not here.
const QStringList& GameRequestPaths();

} // namespace Taleon
