/*
 * Describes the device and the process from Qt, sysconf and the kernel's files under /proc and
 * /sys. Several answers have a fallback for when their first source is missing. Processor fields
 * are read once and shared by the functions that need them, while the identifier is the one value
 * that is created here and written to a file.
 */
#include "platform/device/SystemInfo.h"

#include "platform/device/Application.h"
#include "platform/storage/KeyValueFile.h"
#include <QFile>
#include <QNetworkInterface>
#include <QTextStream>
#include <QThread>
#include <QUuid>
#include <unistd.h>

namespace Taleon {

namespace {

/// The first value of each field of the kernel's processor list; empty where the system has none.
const QHash<QString, QString>& CpuInfo() {
    // Runs on the first call only, so a changing field such as the clock speed stays as it was
    // then.
    static const QHash<QString, QString> fields = [] {
        QHash<QString, QString> found;
        QFile file("/proc/cpuinfo");
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            return found;
        }
        QTextStream lines(&file);
        // Tests for null rather than empty, because blank lines separate the processors and must
        // not end the loop.
        for (QString line = lines.readLine(); !line.isNull(); line = lines.readLine()) {
            const qsizetype colon = line.indexOf(':');
            const QString name = line.left(colon).trimmed();
            // Skips lines without a colon and keeps the first processor's value when later ones
            // repeat the field.
            if (colon > 0 && !found.contains(name)) {
                found.insert(name, line.mid(colon + 1).trimmed());
            }
        }
        return found;
    }();
    return fields;
}

} // namespace

namespace SystemInfo {

// An identifier from the launch options wins and is not stored. Otherwise the file's is used, and
// a missing one is made first, as 32 hexadecimal digits without braces or hyphens.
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
    const QString model = CpuInfo().value("model name");
    return model.isEmpty() ? QSysInfo::currentCpuArchitecture() : model;
}

// The kernel gives the highest frequency in kilohertz: 3600000 becomes 3600. Where that cannot be
// read, the processor list's own figure is rounded, and 0 means that neither is known.
int ProcessorFrequencyMhz() {
    QFile highest("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    bool known = false;
    if (highest.open(QIODevice::ReadOnly)) {
        const int kilohertz = highest.readAll().trimmed().toInt(&known);
        if (known) {
            return kilohertz / 1000;
        }
    }
    return qRound(CpuInfo().value("cpu MHz").toDouble());
}

int ProcessorCount() {
    return QThread::idealThreadCount();
}

int SystemMemoryMb() {
    // Widened to 64 bits before multiplying, then shifted from bytes to mebibytes: 4194304 pages
    // of 4096 bytes give 16384.
    return int(qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) >> 20);
}

qint64 ResidentMemoryBytes() {
    QFile pages("/proc/self/statm");
    // The second field counts resident pages: 1200 pages of 4096 bytes give 4915200. A missing
    // field counts as 0.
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
    // The C locale names no language or country, so it is replaced; LanguageCode then gives "en".
    return QLocale::system().language() == QLocale::C ? "en_US" : QLocale::system().name();
}

bool IsNetworkReachable() {
    // Loopback counts: the local server is reached through it.
    return !QNetworkInterface::allAddresses().isEmpty();
}

} // namespace SystemInfo

} // namespace Taleon
