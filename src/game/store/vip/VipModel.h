#pragma once

#include "core/events/GameEvent.h"
#include "core/util/TimeUtils.h"
#include "platform/base/Members.h"

namespace Taleon {

enum class VipStatusType { NOT_ACTIVATED, NOT_COLLECTED_REWARD, COLLECTED_REWARD };

/// The player's VIP record. It goes stale by the clock alone, so ask it anew each time.
struct VipModel {
    /// From when the next daily award may be taken.
    int AwardTime = 0;
    int FinishTime = 0;

    bool HasVip() const { return TimeUtils::Now() < FinishTime; }

    VipStatusType Status() const {
        if (!HasVip()) {
            return VipStatusType::NOT_ACTIVATED;
        }
        return TimeUtils::Now() < AwardTime ? VipStatusType::COLLECTED_REWARD : VipStatusType::NOT_COLLECTED_REWARD;
    }

    static constexpr auto FIELDS = Fields(FIELD(AwardTime), FIELD(FinishTime));
};

struct VipAwardResponse {
    int Award = 0;
    bool Success = false;
    Ref<VipModel> Vip;

    static constexpr auto FIELDS = Fields(FIELD(Award), FIELD(Success), FIELD(Vip));
};

/// A fresh record has come from the server.
struct VipChangedEvent : GameEvent {
    static constexpr auto NAME = "vipChangedEvent";

    explicit VipChangedEvent(Ref<VipModel> vip) : GameEvent(NAME), Vip(std::move(vip)) {}

    Ref<VipModel> Vip;
};

} // namespace Taleon
