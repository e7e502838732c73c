#pragma once

#include "core/ioc/Injection.h"

namespace Taleon {

class GameConfig;

/// Tells whether a download fits on the device and leaves the configured reserve. Sizes are in megabytes.
class CheckMemoryService : public Object {
public:
    static void Describe(Injections<CheckMemoryService>& d);
    static float ConvertSizeToMb(qint64 bytes);

    /// How much is missing; zero or less when it fits.
    float CalculateEnoughSize(float downloadSize) const;
    bool IsEnoughMemory(float downloadSize) const { return CalculateEnoughSize(downloadSize) <= 0; }
    static float GetFreeSpaceInMb();

private:
    Ref<GameConfig> _gameConfig;
};

} // namespace Taleon
