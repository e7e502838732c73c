#include "core/util/ArchiveUtils.h"

#include "core/util/FileUtils.h"
#include "platform/base/Exception.h"

namespace Taleon::ArchiveUtils {
namespace {

constexpr qint64 BLOCK_SIZE = 512;
constexpr qsizetype NAME_LENGTH = 100;
constexpr qsizetype SIZE_OFFSET = 124;
constexpr qsizetype SIZE_LENGTH = 12;

QString ReadField(const QByteArray& header, qsizetype offset, qsizetype length) {
    QString text;
    for (const char byte : header.mid(offset, length)) {
        text += static_cast<uchar>(byte) < 128 ? QLatin1Char(byte) : QLatin1Char('?');
    }
    while (text.startsWith(QChar::Null)) {
        text.remove(0, 1);
    }
    while (text.endsWith(QChar::Null)) {
        text.chop(1);
    }
    return text;
}

qint64 ReadSize(const QByteArray& header) {
    const QString digits = ReadField(header, SIZE_OFFSET, SIZE_LENGTH).trimmed().section(u' ', 0, 0);
    if (digits.isEmpty() || !std::ranges::all_of(digits, [](QChar digit) { return digit >= u'0' && digit <= u'7'; })) {
        throw FormatException("The file size read from the TAR archive is not a valid octal number.");
    }
    return digits.toLongLong(nullptr, 8);
}

void WriteEntry(const QString& outputDir, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(outputDir).filePath(name);
    if (name.endsWith(u'/')) {
        FileUtils::CreateDirectory(path);
    } else {
        FileUtils::SaveFile(path, bytes);
    }
}

} // namespace

void ExtractTar(QIODevice& stream, const QString& outputDir, const std::function<void(const QString&)>& onEntry,
                const QSet<QString>& ignored) {
    while (true) {
        const QByteArray header = stream.read(BLOCK_SIZE);
        const QString name = ReadField(header, 0, NAME_LENGTH);
        if (name.trimmed().isEmpty()) {
            return;
        }
        const qint64 size = ReadSize(header);
        if (!FileUtils::IsConfinedPath(name)) {
            throw FormatException("The TAR entry lies outside the output folder: " + name);
        }
        if (header.size() < BLOCK_SIZE || size > stream.bytesAvailable()) {
            throw FormatException("The TAR archive ends inside the entry " + name);
        }

        if (ignored.contains(name)) {
            stream.skip(size);
        } else {
            WriteEntry(outputDir, name, stream.read(size));
        }
        if (onEntry) {
            onEntry(name);
        }
        stream.skip((BLOCK_SIZE - size % BLOCK_SIZE) % BLOCK_SIZE);
    }
}

} // namespace Taleon::ArchiveUtils
