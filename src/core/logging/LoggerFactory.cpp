/*
 * Makes a new logger at each call, with the strip setting of that moment. Targets are looked up at
 * each write, so loggers made before a configuration still follow its rules.
 */
#include "core/logging/LoggerFactory.h"

#include "core/logging/FrameworkLogger.h"
#include "core/logging/LoggerConfigurator.h"
#include "platform/base/TypeName.h"

namespace Taleon::LoggerFactory {

Ref<IPellarLogger> GetLogger(const QString& name) {
    if (LoggerConfigurator::ActiveLogger != LoggerType::FRAMEWORK) {
        return New<NullLogger>();
    }
    return New<FrameworkLogger>(name, LoggerConfigurator::StripStackTrace);
}

Ref<IPellarLogger> GetLogger(const std::type_info& type) {
    return GetLogger(ShortTypeName(TypeNameOf(type)));
}

} // namespace Taleon::LoggerFactory
