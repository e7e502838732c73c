/*
 * Gathers the device facts into one record and names the screen's aspect ratio. Collect asks the
 * system, screen and permission helpers once each time it is called and keeps nothing between
 * calls. The ratio is worked out from the same screen size that goes into the record.
 */
#include "core/device/DeviceInfo.h"

#include "core/device/PlatformUtils.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/scene/Scene.h"

namespace Taleon {

// The facts that the system does not tell, those of the graphics adapter, stay empty.
DeviceInfo DeviceInfo::Collect() {
    const Rect safeArea = Screen::SafeArea();
    // Designated initialisers must follow the order of the fields in the struct, and a field left
    // out keeps the default given there.
    return {.DeviceModel = SystemInfo::DeviceModel(),
            .DeviceName = SystemInfo::DeviceName(),
            .DeviceType = EnumXmlName(Application::Platform()),
            .DeviceUniqueIdentifier = SystemInfo::DeviceUniqueIdentifier(),
            .GraphicsDeviceName = SystemInfo::GraphicsDeviceName(),
            .SystemMemorySize = SystemInfo::SystemMemoryMb(),
            .ScreenWidth = Screen::Width(),
            .ScreenHeight = Screen::Height(),
            .ScreenSafeAreaWidth = static_cast<int>(safeArea.Width),
            .ScreenSafeAreaHeight = static_cast<int>(safeArea.Height),
            .OperatingSystem = SystemInfo::OperatingSystem(),
            .ProcessorCount = SystemInfo::ProcessorCount(),
            .ProcessorFrequency = SystemInfo::ProcessorFrequencyMhz(),
            .ProcessorType = SystemInfo::ProcessorType(),
            .AspectRatio = AspectRatioUtils::GetAspectRatio(Screen::Width(), Screen::Height()),
            .Network = SystemInfo::IsNetworkReachable() ? "wifi" : "carrier",
            .Dpi = Screen::Dpi(),
            .CanReadExternalStorage = PermissionUtils::CanReadExternalStorage(),
            .CanWriteExternalStorage = PermissionUtils::CanWriteExternalStorage()};
}

QString AspectRatioUtils::GetAspectRatio(int width, int height) {
    constexpr float EPSILON = 0.0001F;
    constexpr std::pair<float, const char*> RATIOS[] = {
        {0.5F, "1x2"},    {0.5625F, "9x16"}, {0.625F, "10x16"}, {0.6667F, "2x3"}, {0.75F, "3x4"},
        {1.3334F, "4x3"}, {1.7778F, "16x9"}, {1.5F, "3x2"},     {1.6F, "16x10"},  {2.0F, "2x1"}};
    // The ratio must match within the tolerance; the nearest name is not taken. 1080 by 1920 is
    // 0.5625 and gives "9x16", while 1366 by 768 is about 1.7786, too far from 1.7778, and gives
    // "unknown". A height of zero divides to infinity or NaN, which matches no entry.
    for (const auto& [ratio, name] : RATIOS) {
        if (std::abs(float(width) / float(height) - ratio) <= EPSILON) {
            return name;
        }
    }
    return UNKNOWN;
}

} // namespace Taleon
