#pragma once

#include <QByteArray>
#include <QString>

/// The name conversions of the wire format.
namespace Taleon::Net::StringExtensions {

QString Capitalize(QString text);
QString Uncapitalize(QString text);
/// "maxValue" and "MaxValue" give "MAX_VALUE".
QString CamelCaseToUnderscore(const QString& text);
/// "MAX_VALUE" gives "MaxValue".
QString UnderscoreToCamelCase(const QString& text);
/// Throws ProtocolError for an odd length or a character that is no hexadecimal digit.
QByteArray HexToByteArray(const QString& hex);

} // namespace Taleon::Net::StringExtensions
