#pragma once

#include "platform/json/Json.h"

namespace Taleon {

/// Where the stand-ins of the analytics services put what they are given: a file in the data folder, one JSON object a
/// line. Nothing leaves the device.
namespace AnalyticsRecorder {

constexpr auto FILE_NAME = "standin-analytics.jsonl";

struct Entry {
    QString Service;
    QString Name;
    JsonValue Data;

    static constexpr auto FIELDS = Fields(FIELD(Service), FIELD(Name), FIELD(Data));
};

/// A file that has grown large is begun anew.
void Append(const Entry& entry);
/// Oldest first.
std::vector<Entry> Read(const QString& service);

} // namespace AnalyticsRecorder

} // namespace Taleon
