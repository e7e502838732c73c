#pragma once

#include "core/logging/IPellarLogger.h"
#include "platform/base/Ref.h"

/// Hands out named loggers; safe during static initialisation:
///     const auto LOG = LoggerFactory::GetLogger("BookService");
namespace Taleon::LoggerFactory {

Ref<IPellarLogger> GetLogger(const QString& name);
Ref<IPellarLogger> GetLogger(const std::type_info& type);

template <class T>
Ref<IPellarLogger> GetLogger() {
    return GetLogger(typeid(T));
}

} // namespace Taleon::LoggerFactory
