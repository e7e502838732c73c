/*
 * Writes entries as lines of JSON to one file that the services share, and finds those of one
 * service by reading the file through from the start.
 */
#include "platform/vendors/analytics/AnalyticsRecorder.h"

#include "platform/device/Application.h"
#include "platform/storage/Files.h"

namespace Taleon {

namespace {

constexpr qint64 MAX_BYTES = 1 << 20;

QString Path() {
    return Application::PersistentDataPath() + '/' + AnalyticsRecorder::FILE_NAME;
}

} // namespace

void AnalyticsRecorder::Append(const Entry& entry) {
    const QByteArray line = JsonRules::ToText(entry).toUtf8() + '\n';
    try {
        // A missing file has size 0 and so is appended to. The size is taken before the write, so
        // the last line may carry the file past 1 MiB; the next entry then replaces the whole
        // content.
        if (QFileInfo(Path()).size() < MAX_BYTES) {
            Files::AppendWhole(Path(), line);
        } else {
            Files::WriteAll(Path(), line);
        }
    } catch (const IOException&) {
        // The entry is dropped, as a service does one it cannot send; the lines before it stay whole.
    }
}

std::vector<AnalyticsRecorder::Entry> AnalyticsRecorder::Read(const QString& service) {
    std::vector<Entry> entries;
    QFile file(Path());
    for (const bool opened = file.open(QIODevice::ReadOnly); opened && !file.atEnd();) {
        if (auto entry = JsonRules::FromText<Entry>(file.readLine()); entry.Service == service) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

} // namespace Taleon
