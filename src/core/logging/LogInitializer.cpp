/*
 * Makes an id of 32 hexadecimal digits unless one is stored already, then sets the stored id as a
 * global log property.
 */
#include "core/logging/LogInitializer.h"

#include "core/logging/LoggerConfigurator.h"
#include "platform/storage/StoredSettings.h"

#include <QUuid>

namespace Taleon {

void LogInitializer::InitLog() {
    constexpr auto KEY = "uaid";
    if (!StoredSettings::HasKey(KEY)) {
        StoredSettings::SetString(KEY, QUuid::createUuid().toString(QUuid::Id128));
    }
    LoggerConfigurator::AddParam(KEY, StoredSettings::GetString(KEY));
}

} // namespace Taleon
