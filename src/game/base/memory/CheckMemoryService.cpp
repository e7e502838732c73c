/*
 * Weighs the free space on the device against the configured reserve plus the size of a download.
 */
#include "game/base/memory/CheckMemoryService.h"

#include "core/util/FileUtils.h"
#include "game/base/config/GameConfig.h"

namespace Taleon {

void CheckMemoryService::Describe(Injections<CheckMemoryService>& d) {
    d.Inject(&CheckMemoryService::_gameConfig);
}

float CheckMemoryService::ConvertSizeToMb(qint64 bytes) {
    return float(bytes) / float(SystemUtils::BYTES_IN_MEGABYTES);
}

float CheckMemoryService::CalculateEnoughSize(float downloadSize) const {
    // With a reserve of 100, a download of 50 and 120 free, 30 is missing; with 200 free the
    // result is -50, so the download fits.
    return float(_gameConfig->MinFreeSpace()) + downloadSize - GetFreeSpaceInMb();
}

std::optional<float> CheckMemoryService::Shortfall(float downloadSize) const {
    // An empty download yields nothing even when the reserve itself is already short.
    if (downloadSize <= 0) {
        return std::nullopt;
    }
    const float missing = CalculateEnoughSize(downloadSize);
    return missing > 0 ? std::optional(missing) : std::nullopt;
}

float CheckMemoryService::GetFreeSpaceInMb() {
    return ConvertSizeToMb(FileUtils::GetFreeSpace());
}

} // namespace Taleon
