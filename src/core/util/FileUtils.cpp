#include "core/util/FileUtils.h"

#include "platform/base/Numbers.h"

#include <QBuffer>
#include <QSaveFile>

namespace Taleon {
namespace FileUtils {

void CreateDirectory(const QString& directory) {
    if (!QDir().mkpath(directory))
        throw IOException("Cannot create the folder " + directory);
}

void SaveFile(const QString& fileName, const QByteArray& bytes) {
    CreateDirectory(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IOException("Cannot write " + fileName + ": " + file.errorString());
}

void SaveFile(const QString& fileName, const QImage& texture) {
    QBuffer png;
    if (!texture.save(&png, "PNG"))
        throw IOException("Cannot encode the picture for " + fileName);
    SaveFile(fileName, png.data());
}

std::optional<QByteArray> LoadBinary(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException("Cannot read " + fileName + ": " + file.errorString());
    return file.readAll();
}

QImage LoadTexture(const QString& fileName) {
    return QImage::fromData(LoadBinary(fileName).value_or(QByteArray()));
}

bool IsConfinedPath(const QString& relativePath) {
    static const QRegularExpression ESCAPE(R"(^[/\\:]|^\w:|(^|[/\\])\.\.($|[/\\])|\x00)");
    return !relativePath.contains(ESCAPE);
}

} // namespace FileUtils

QString SystemUtils::NormalizePath(const QString& path) {
    if (path.isEmpty())
        return path;
    const QString local = path.startsWith("file:") ? QUrl(path).toLocalFile() : QUrl::fromPercentEncoding(path.toUtf8());
    return QDir::cleanPath(QDir::current().absoluteFilePath(local)).toLower();
}

float SizeUtils::ConvertByteToMbyte(float value, int round) {
    return static_cast<float>(Numbers::Round(double{value} / SystemUtils::BYTES_IN_MEGABYTES, round));
}

} // namespace Taleon
