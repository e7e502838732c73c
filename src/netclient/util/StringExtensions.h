#pragma once

#include "core/util/StringExtensions.h"
#include <QByteArray>
#include <QString>

/// The name conversions of the wire format.
namespace Taleon::Net::StringExtensions {

using StringExtension::Capitalize;
using StringExtension::Uncapitalize;
/// "maxValue" and "MaxValue" give "MAX_VALUE".
using StringExtension::CamelCaseToUnderscore;
/// "MAX_VALUE" gives "MaxValue".
using StringExtension::UnderscoreToCamelCase;
/// Throws ProtocolError for an odd length or a character that is no hexadecimal digit.
QByteArray HexToByteArray(const QString& hex);

} // namespace Taleon::Net::StringExtensions
