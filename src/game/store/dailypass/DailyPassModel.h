#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"

namespace Taleon {

enum class DailyPassStatus { NOT_ACTIVATED, ACTIVATED, RELEASED, EXPIRED, NOT_INITED };
ENUM_TABLE(DailyPassStatus, NOT_ACTIVATED, ACTIVATED, RELEASED, EXPIRED, NOT_INITED)

/// A period of free reading in one book.
struct DailyPassModel {
    int Id = 0;
    int PlayerId = 0;
    int BookId = 0;
    DailyPassStatus Status = DailyPassStatus::NOT_ACTIVATED;
    int CreationTime = 0;
    /// Seconds of free reading left.
    int ActivatedTimeRemaining = 0;
    /// Seconds left to activate it.
    int ExpirationTimeRemaining = 0;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(PlayerId), FIELD(BookId), FIELD(Status), FIELD(CreationTime),
                                          FIELD(ActivatedTimeRemaining), FIELD(ExpirationTimeRemaining));
};

/// A daily pass as an award describes it.
struct DailyPassInfo {
    int BookId = 0;
    /// In seconds.
    int ShelfLife = 0;

    static constexpr auto FIELDS = Fields(FIELD(BookId), FIELD(ShelfLife));
};

} // namespace Taleon
