#pragma once

#include <exception>

namespace Taleon {

class ApiException;

/// What an answer means for a request that changes the player's record on the server (a save, a finish, an award, a
/// spin, a purchase, a gift, a promo code...). Every caller of such a request asks here, and nowhere else, whether
/// to count it done, to drop it, or to keep it and send it again.
enum class RequestFate {
    /// The server has carried it out.
    DONE,
    /// The server has refused it as it stands, and would refuse it again at every try: it is dropped, and the reader
    /// is told that it did not go through.
    REFUSED,
    /// Not carried out as far as this device knows, or carried out with its answer lost: no answer came, the server
    /// was busy or failing (a 5xx, with the server's internal error code or without any), the login that it needs is
    /// to be renewed, or the server takes nothing from this version of the game. It is kept and sent again; a server
    /// that acted on it answers the resend without acting twice.
    NOT_YET,
};

RequestFate FateOf(const ApiException& failure);
/// DONE for no failure; that of the request failure that another failure wraps; NOT_YET for any other failure, which
/// tells nothing of what the server did.
RequestFate FateOf(const std::exception_ptr& failure);

} // namespace Taleon
