#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

/// The server knows a platform by this number.
enum class PlatformType { ANDROID, IOS, STANDALONE };
ENUM_TABLE(PlatformType, ANDROID, IOS, STANDALONE)

namespace PlatformUtils {

bool IsWindows();
bool IsIOS();
bool IsAndroid();
PlatformType Detect();

} // namespace PlatformUtils

namespace PermissionUtils {

bool CanReadExternalStorage();
bool CanWriteExternalStorage();
/// Asks for access to the data folder, as far as it is missing.
void CheckPermissions();

} // namespace PermissionUtils

namespace AppUtils {

/// Whether the system has a launcher for the application with this package name.
bool IsAppInstalled(const QString& packageCheckString);

} // namespace AppUtils

namespace AdMobUtils {

QString GetAndroidId();
/// Characters outside ASCII become question marks.
QByteArray GetASCIIBytes(const QString& text);
QString CalculateMD5Hash(const QString& text);
/// The id under which this device is registered to get test ads.
QString GetTestDeviceId();

} // namespace AdMobUtils

namespace ApplicationUtils {

/// There is no settings page to open: throws `NotSupportedException`.
[[noreturn]] void OpenSettings();

} // namespace ApplicationUtils
} // namespace Taleon
