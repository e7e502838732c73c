#include "platform/device/SystemInfo.h"

#include "platform/device/Application.h"
#include "platform/storage/KeyValueFile.h"
#include <QNetworkInterface>
#include <QThread>
#include <QUuid>
#include <unistd.h>

namespace Taleon {

namespace SystemInfo {

QString DeviceUniqueIdentifier() {
    static KeyValueFile file("device.json");
    if (!Application::Options().DeviceId.isEmpty()) {
        return Application::Options().DeviceId;
    }
    if (!file.Get("id")) {
        file.Set("id", QUuid::createUuid().toString(QUuid::Id128));
    }
    return *file.Get("id");
}

QString DeviceModel() {
    return QSysInfo::productType() + " " + QSysInfo::currentCpuArchitecture();
}

QString DeviceName() {
    return QSysInfo::machineHostName();
}

QString OperatingSystem() {
    return QSysInfo::prettyProductName();
}

QString ProcessorType() {
    return QSysInfo::currentCpuArchitecture();
}

int ProcessorCount() {
    return QThread::idealThreadCount();
}

int SystemMemoryMb() {
    return int(qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) >> 20);
}

qint64 ResidentMemoryBytes() {
    QFile pages("/proc/self/statm");
    return pages.open(QIODevice::ReadOnly) ? pages.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE)
                                           : 0;
}

QString GraphicsDeviceName() {
    return QQuickWindow::sceneGraphBackend() == "software" ? "Software renderer" : "Hardware renderer";
}

QString LanguageCode() {
    return LocaleName().section('_', 0, 0);
}

QString LocaleName() {
    return QLocale::system().language() == QLocale::C ? "en_US" : QLocale::system().name();
}

bool IsNetworkReachable() {
    // Loopback counts: the local server is reached through it.
    return !QNetworkInterface::allAddresses().isEmpty();
}

} // namespace SystemInfo

} // namespace Taleon
