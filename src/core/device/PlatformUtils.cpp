/*
 * Answers questions about the platform, the data folder and installed applications, and derives
 * the test ad id. Platform checks rest on the runtime platform, with everything that is neither
 * Android nor iOS counted as standalone. The test id runs from the device id through ASCII bytes
 * and MD5 to upper case.
 */
#include "core/device/PlatformUtils.h"

#include "core/util/HashUtils.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"

#include <QStandardPaths>

namespace Taleon {

bool PlatformUtils::IsWindows() {
    // Standalone covers every desktop system, so the product type has to tell Windows from the
    // others.
    return Detect() == PlatformType::STANDALONE && QSysInfo::productType() == "windows";
}

bool PlatformUtils::IsIOS() {
    return Application::Platform() == RuntimePlatform::IOS;
}

bool PlatformUtils::IsAndroid() {
    return Application::Platform() == RuntimePlatform::ANDROID;
}

PlatformType PlatformUtils::Detect() {
    if (IsAndroid()) {
        return PlatformType::ANDROID;
    }
    return IsIOS() ? PlatformType::IOS : PlatformType::STANDALONE;
}

bool PermissionUtils::CanReadExternalStorage() {
    return QFileInfo(Application::PersistentDataPath()).isReadable();
}

bool PermissionUtils::CanWriteExternalStorage() {
    return QFileInfo(Application::PersistentDataPath()).isWritable();
}

void PermissionUtils::CheckPermissions() {
    if (CanReadExternalStorage() && CanWriteExternalStorage()) {
        return;
    }
    QFile folder(Application::PersistentDataPath());
    // The owner's bits are added to the present ones, so access for others stays unchanged.
    folder.setPermissions(folder.permissions() | QFile::ReadOwner | QFile::WriteOwner);
}

bool AppUtils::IsAppInstalled(const QString& packageCheckString) {
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, packageCheckString + ".desktop").isEmpty();
}

QString AdMobUtils::GetAndroidId() {
    return SystemInfo::DeviceUniqueIdentifier();
}

QByteArray AdMobUtils::GetASCIIBytes(const QString& text) {
    QByteArray bytes;
    // This goes by UTF-16 units, so "é1" becomes "?1", but an emoji stored as a surrogate pair
    // becomes two question marks.
    for (const QChar character : text) {
        bytes += character.unicode() < 128 ? character.toLatin1() : '?';
    }
    return bytes;
}

QString AdMobUtils::CalculateMD5Hash(const QString& text) {
    return HashUtils::MakeMd5(QString::fromLatin1(GetASCIIBytes(text)));
}

QString AdMobUtils::GetTestDeviceId() {
    return CalculateMD5Hash(GetAndroidId()).toUpper();
}

void ApplicationUtils::OpenSettings() {
    throw NotSupportedException("The application has no system settings page");
}

} // namespace Taleon
