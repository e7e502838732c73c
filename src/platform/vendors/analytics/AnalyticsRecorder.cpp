#include "platform/vendors/analytics/AnalyticsRecorder.h"

#include "platform/device/Application.h"

namespace Taleon {

namespace {

constexpr qint64 MAX_BYTES = 1 << 20;

QString Path() {
    return Application::PersistentDataPath() + '/' + AnalyticsRecorder::FILE_NAME;
}

} // namespace

void AnalyticsRecorder::Append(const Entry& entry) {
    QFile file(Path());
    if (file.open(file.size() < MAX_BYTES ? QIODevice::Append : QIODevice::WriteOnly)) {
        file.write(JsonRules::ToText(entry).toUtf8() + '\n');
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
