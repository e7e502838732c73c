#pragma once

#include "core/ioc/Injection.h"

#include <optional>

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
    /// The megabytes missing for a download; nothing when there is nothing to download or it fits.
    std::optional<float> Shortfall(float downloadSize) const;
    static float GetFreeSpaceInMb();

private:
    Ref<GameConfig> _gameConfig;
};

} // namespace Taleon
