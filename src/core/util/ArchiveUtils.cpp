#include "core/util/ArchiveUtils.h"

#include "core/util/FileUtils.h"
#include "platform/base/Exception.h"

namespace Taleon::ArchiveUtils {
namespace {

constexpr qint64 BLOCK_SIZE = 512;
constexpr qsizetype NAME_LENGTH = 100;
constexpr qsizetype SIZE_OFFSET = 124;
constexpr qsizetype SIZE_LENGTH = 12;
constexpr qsizetype TYPE_OFFSET = 156;
constexpr char PAX_ENTRY = 'x';
constexpr char PAX_GLOBAL = 'g';
constexpr char GNU_LONG_NAME = 'L';
constexpr char GNU_LONG_LINK = 'K';
constexpr qint64 MAX_PAX_BYTES = 64 * 1024;

/// What a PAX extended header says of the entry after it, in place of the fields of that entry's own header.
struct PaxFields {
    std::optional<QString> Path;
    std::optional<qint64> Size;
};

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

std::optional<qint64> ReadDecimal(const QByteArray& digits) {
    constexpr qsizetype MAX_DIGITS = 18;
    if (digits.isEmpty() || digits.size() > MAX_DIGITS ||
        !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return std::nullopt;
    }
    return digits.toLongLong();
}

/// Records of the form "<length> <key>=<value>\n", the length counting the whole record.
PaxFields ReadPax(const QByteArray& records) {
    const auto damaged = [] { return FormatException("The TAR archive holds a damaged extended header."); };
    PaxFields fields;
    for (qsizetype at = 0; at < records.size();) {
        const qsizetype space = records.indexOf(' ', at);
        const std::optional<qint64> length = space < 0 ? std::nullopt : ReadDecimal(records.mid(at, space - at));
        if (!length || *length <= space - at + 1 || *length > records.size() - at ||
            records[at + *length - 1] != '\n') {
            throw damaged();
        }
        const QByteArray record = records.mid(space + 1, at + *length - space - 2);
        at += *length;
        const qsizetype equals = record.indexOf('=');
        if (equals < 0) {
            throw damaged();
        }
        const QByteArray key = record.left(equals);
        const QByteArray value = record.mid(equals + 1);
        if (key == "path") {
            fields.Path = QString::fromUtf8(value);
        } else if (key == "size") {
            fields.Size = ReadDecimal(value);
            if (!fields.Size) {
                throw damaged();
            }
        }
    }
    return fields;
}

char TypeOf(const QByteArray& header) {
    return header.size() > TYPE_OFFSET ? header[TYPE_OFFSET] : '\0';
}

void SkipPadding(QIODevice& stream, qint64 size) {
    stream.skip((BLOCK_SIZE - size % BLOCK_SIZE) % BLOCK_SIZE);
}

QByteArray ReadExtendedHeader(QIODevice& stream, const QByteArray& header) {
    const qint64 size = ReadSize(header);
    if (header.size() < BLOCK_SIZE || size > MAX_PAX_BYTES || size > stream.bytesAvailable()) {
        throw FormatException("The TAR archive holds a damaged extended header.");
    }
    QByteArray records = stream.read(size);
    SkipPadding(stream, size);
    return records;
}

/// A GNU long name is the entry's data, ended by a NUL.
QString ReadLongName(const QByteArray& data) {
    const qsizetype end = data.indexOf('\0');
    return QString::fromUtf8(end < 0 ? data : data.left(end));
}

void WriteEntry(const QString& outputDir, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(outputDir).filePath(name);
    if (name.endsWith(u'/')) {
        FileUtils::CreateDirectory(path);
    } else {
        FileUtils::SaveFile(path, bytes);
    }
}

/// Calls `take` with the name and size of each entry that stands for a file or a folder, the stream at its data;
/// `take` reads or skips exactly that size. The headers that only describe the entry after them are taken in.
template <class Take>
void EachEntry(QIODevice& stream, Take take) {
    PaxFields extended;
    while (true) {
        const QByteArray header = stream.read(BLOCK_SIZE);
        if (ReadField(header, 0, NAME_LENGTH).trimmed().isEmpty()) {
            return;
        }
        const char type = TypeOf(header);
        if (type == PAX_ENTRY) {
            extended = ReadPax(ReadExtendedHeader(stream, header));
            continue;
        }
        if (type == GNU_LONG_NAME) {
            extended.Path = ReadLongName(ReadExtendedHeader(stream, header));
            continue;
        }
        // A global header's records and a link's long target concern no file that is written here.
        if (type == PAX_GLOBAL || type == GNU_LONG_LINK) {
            ReadExtendedHeader(stream, header);
            continue;
        }
        const QString name = extended.Path ? *extended.Path : ReadField(header, 0, NAME_LENGTH);
        const qint64 size = extended.Size ? *extended.Size : ReadSize(header);
        extended = {};
        if (!FileUtils::IsConfinedPath(name)) {
            throw FormatException("The TAR entry lies outside the output folder: " + name);
        }
        if (header.size() < BLOCK_SIZE || size > stream.bytesAvailable()) {
            throw FormatException("The TAR archive ends inside the entry " + name);
        }
        take(name, size);
        SkipPadding(stream, size);
    }
}

} // namespace

void ExtractTar(QIODevice& stream, const QString& outputDir, const std::function<void(const QString&)>& onEntry,
                const QSet<QString>& ignored) {
    // Every header is read once before anything is written, so that an archive refused for any of its entries leaves
    // nothing behind.
    const qint64 start = stream.pos();
    EachEntry(stream, [&](const QString&, qint64 size) { stream.skip(size); });
    stream.seek(start);
    EachEntry(stream, [&](const QString& name, qint64 size) {
        if (ignored.contains(name)) {
            stream.skip(size);
        } else {
            WriteEntry(outputDir, name, stream.read(size));
        }
        if (onEntry) {
            onEntry(name);
        }
    });
}

} // namespace Taleon::ArchiveUtils
