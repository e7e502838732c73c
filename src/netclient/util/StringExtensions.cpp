#include "netclient/util/StringExtensions.h"

#include "netclient/util/Errors.h"

namespace Taleon::Net::StringExtensions {

QString Capitalize(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

QString Uncapitalize(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toLower();
    }
    return text;
}

QString CamelCaseToUnderscore(const QString& text) {
    QString result;
    for (const QChar character : text) {
        if (character.isUpper() && !result.isEmpty()) {
            result += '_';
        }
        result += character.toUpper();
    }
    return result;
}

QString UnderscoreToCamelCase(const QString& text) {
    const QString lower = Capitalize(text.toLower());
    QString result;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const bool startsWord = lower[i] == '_' && i + 1 < lower.size();
        result += startsWord ? lower[++i].toUpper() : lower[i];
    }
    return result;
}

QByteArray HexToByteArray(const QString& hex) {
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    if (hex.compare(QLatin1String(bytes.toHex()), Qt::CaseInsensitive) != 0) {
        throw ProtocolError("not a sequence of hexadecimal bytes");
    }
    return bytes;
}

} // namespace Taleon::Net::StringExtensions
