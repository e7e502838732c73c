#include "core/util/FileUtils.h"

#include "platform/base/Numbers.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"

#include <QBuffer>

namespace Taleon {
namespace FileUtils {

qint64 GetFreeSpace() {
    return Files::FreeSpace(Application::PersistentDataPath());
}

bool ClearOldFiles(const QString& directory, int keepFileCount, qint64 fineFreeSpace) {
    CreateDirectory(directory);
    const QFileInfoList newestFirst = QDir(directory).entryInfoList(QDir::Files | QDir::Hidden, QDir::Time);
    for (const QFileInfoList& files : {newestFirst.mid(keepFileCount), newestFirst.mid(0, keepFileCount)}) {
        if (GetFreeSpace() >= fineFreeSpace) {
            return true;
        }
        for (const QFileInfo& file : files) {
            if (!QFile::remove(file.filePath())) {
                throw IOException("Cannot delete " + file.filePath());
            }
        }
    }
    return GetFreeSpace() >= fineFreeSpace;
}

void CreateDirectory(const QString& directory) {
    if (!QDir().mkpath(directory)) {
        throw IOException("Cannot create the folder " + directory);
    }
}

void SaveFile(const QString& fileName, const QByteArray& bytes) {
    Files::WriteAll(fileName, bytes);
}

void SaveFile(const QString& fileName, const QImage& texture) {
    QBuffer png;
    if (!texture.save(&png, "PNG")) {
        throw IOException("Cannot encode the picture for " + fileName);
    }
    SaveFile(fileName, png.data());
}

std::optional<QByteArray> LoadBinary(const QString& fileName) {
    return QFileInfo(fileName).isFile() ? std::optional(Files::ReadAll(fileName)) : std::nullopt;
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
    if (path.isEmpty()) {
        return path;
    }
    const QString local =
        path.startsWith("file:") ? QUrl(path).toLocalFile() : QUrl::fromPercentEncoding(path.toUtf8());
    return QDir::cleanPath(QDir::current().absoluteFilePath(local)).toLower();
}

float SizeUtils::ConvertByteToMbyte(float value, int round) {
    return static_cast<float>(Numbers::Round(double{value} / SystemUtils::BYTES_IN_MEGABYTES, round));
}

} // namespace Taleon
