#pragma once

#include "core/ioc/Injection.h"
#include "game/store/dailypass/DailyPassModel.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;

/// Daily passes live on the server; every question but IsDailyPassEnabled goes there.
class DailyPassService : public Object {
public:
    static void Describe(Injections<DailyPassService>& d);

    Task<> Init();
    bool IsDailyPassEnabled() const { return _enabled; }

    /// Null for a book without a pass.
    Task<Ref<DailyPassModel>> GetDailyPass(int bookId);
    Task<std::vector<Ref<DailyPassModel>>> GetNotActivated();
    /// Binds the pass that was just bought to a book.
    Task<Ref<DailyPassModel>> UpdateBookId(int bookId);

private:
    Ref<GameApiClient> _api;
    bool _enabled = false;
};

} // namespace Taleon
