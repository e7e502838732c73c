#pragma once

#include "platform/base/Enums.h"

namespace pugi {
class xml_node;
} // namespace pugi

namespace Taleon {

enum class LoggerType { FRAMEWORK };
ENUM_TABLE(LoggerType, FRAMEWORK)

/// The global switches of logging.
namespace LoggerConfigurator {

inline LoggerType ActiveLogger = LoggerType::FRAMEWORK;
/// Read when a logger is made; loggers made earlier keep their own.
inline bool StripStackTrace = true;

/// The first configuration that the application reads: a "config" document with the logger settings.
QString BuiltInXml();

/// Installs the document's "framework" section (see `LogRouter::Install`). False when it is missing, empty or
/// without a target.
bool Configure(const pugi::xml_node& xml, LoggerType loggerType);
/// Sets a property that every later record carries.
void AddParam(const QString& key, const QString& value);

} // namespace LoggerConfigurator
} // namespace Taleon
