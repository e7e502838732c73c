#pragma once

#include "api/Routes.h"

namespace Taleon::Standin {

/// The web store's page for "productId" and "userId". Its links come back with an "action", and the page that answers
/// them holds the message for the game.
std::string PaymentPage(Call& call, Handler pay);

} // namespace Taleon::Standin
