#pragma once

#include "platform/async/Task.h"
#include "platform/base/Enums.h"

namespace Taleon {

enum class TrackingStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };
ENUM_TABLE(TrackingStatus, NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED)

/// The stand-in for the permission to track that iOS asks for.
class AdTrackingService final : public Object {
public:
    /// The stored setting that holds the name of the answer.
    static constexpr auto STATUS_KEY = "standInTrackingStatus";

    /// Asks the user the first time, and repeats their answer afterwards. Other platforms have no such permission.
    Task<TrackingStatus> RequestPermission();
};

} // namespace Taleon
