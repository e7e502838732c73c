/*
 * Parses hexadecimal text strictly.
 */
#include "netclient/util/StringExtensions.h"

#include "netclient/util/Errors.h"

namespace Taleon::Net::StringExtensions {

QByteArray HexToByteArray(const QString& hex) {
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    // fromHex skips bad characters and pads an odd length, so encoding back exposes them: "abc"
    // returns as "0abc".
    if (hex.compare(QLatin1String(bytes.toHex()), Qt::CaseInsensitive) != 0) {
        throw ProtocolError("not a sequence of hexadecimal bytes");
    }
    return bytes;
}

} // namespace Taleon::Net::StringExtensions
