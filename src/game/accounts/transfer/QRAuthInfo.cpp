/*
 * Packs an account's id, login and password into one text and reads them back. The account is
 * written as labelled words, encoded in Base64 and reversed; reading undoes these steps in the
 * opposite order, so both directions must change together.
 */
#include "game/accounts/transfer/QRAuthInfo.h"

namespace Taleon {

namespace {

QString EncodeInfo(const QString& plain) {
    QByteArray base64 = plain.toUtf8().toBase64();
    // Any padding moves to the front: "ID" encodes to "SUQ=", which becomes "=QUS".
    std::ranges::reverse(base64);
    return QString::fromLatin1(base64);
}

QString DecodeInfo(const QString& text) {
    QByteArray base64 = text.toUtf8();
    std::ranges::reverse(base64);
    // Without this option Qt skips invalid characters and returns some bytes anyway, so a foreign
    // code would not be recognised here.
    const auto bytes = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) {
        throw FormatException("The input is not a valid Base-64 string.");
    }
    return QString::fromUtf8(*bytes);
}

/// Keys and values alternate, so a value that looks like a key is not taken for one.
QString GetKeyInfo(const QStringList& words, const QString& key) {
    // The trailing space of the format leaves an empty seventh word, which has no partner and is
    // never read as a key.
    for (int index = 0; index + 1 < words.size(); index += 2) {
        if (words[index] == key) {
            return words[index + 1];
        }
    }
    return {};
}

} // namespace

QRAuthInfo::QRAuthInfo(const Ref<Taleon::AuthUser>& user) {
    if (user) {
        _qrInfo = EncodeInfo(QString("ID %1 LOGIN %2 PASSWORD %3 ").arg(user->Id, user->Login, user->Password));
    }
}

QRAuthInfo::QRAuthInfo(const QString& text) : _qrInfo(text) {
    const QStringList words = DecodeInfo(text).split(' ');
    const Taleon::AuthUser user{GetKeyInfo(words, "ID"), GetKeyInfo(words, "LOGIN"), GetKeyInfo(words, "PASSWORD")};
    if (!user.Id.isEmpty() && !user.Login.isEmpty() && !user.Password.isEmpty()) {
        _authUser = New<Taleon::AuthUser>(user);
    }
}

} // namespace Taleon
