#pragma once

#include "platform/async/Task.h"

namespace Taleon {

/// The store's review card inside the game, played by a stand-in.
namespace InAppReview {

/// Good for one launch.
struct ReviewInfo {};

/// Nothing on an error, and where there is no store.
Task<std::optional<ReviewInfo>> Request();
/// False on an error. The store never tells whether a review was left.
Task<bool> Launch(ReviewInfo info);

} // namespace InAppReview

} // namespace Taleon
