#include "core/util/HashUtils.h"

#include <QCryptographicHash>

#include "platform/base/Exception.h"

namespace Taleon::HashUtils {
namespace {

QByteArray FileDigest(const QString& filePath, QCryptographicHash::Algorithm algorithm) {
    QFile file(filePath);
    QCryptographicHash hash(algorithm);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        throw IOException("Cannot read " + filePath + ": " + file.errorString());
    }
    return hash.result();
}

} // namespace

QString MakeMd5(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString MakeFileMd5(const QString& filePath) {
    return QString::fromLatin1(FileDigest(filePath, QCryptographicHash::Md5).toHex());
}

QString MakeFileSha1(const QString& filePath) {
    return QString::fromLatin1(FileDigest(filePath, QCryptographicHash::Sha1));
}

} // namespace Taleon::HashUtils
