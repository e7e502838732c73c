#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/store/dailypass/DailyPassModel.h"

namespace Taleon {

/// The player's daily passes. No failure here raises the error event.
class DailyPassEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<bool> IsEnabled();
    Task<Ref<DailyPassModel>> GetDailyPass(int bookId);
    Task<std::vector<Ref<DailyPassModel>>> GetNotActivated();
    Task<Ref<DailyPassModel>> UpdateBookId(int bookId);
};

} // namespace Taleon
