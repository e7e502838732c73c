/*
 * Keeps a cursor, a count of valid bytes and a capacity over one QByteArray, with position <=
 * length <= capacity. Typed reads end in ReadBytes, and writes end in IncWriterPosition, which
 * grows the storage when needed. A receiver fills FreeSpace, raises the length with SetLength,
 * reads what is complete and then calls MoveLeftRemaining to win back the room at the front.
 */
#include "netclient/util/ByteBuffer.h"

#include "netclient/util/Errors.h"

#include <QtEndian>
#include <bit>
#include <zlib.h>

namespace Taleon::Net {

namespace {

// A zero length at the very end passes, which lets SetPosition reach the end: in a length of 10,
// position 10 is accepted and 11 throws.
void RequireInside(qsizetype offset, qsizetype length, int size) {
    if (offset < 0 || length < 0 || offset + length > size) {
        throw ProtocolError(QString("%1 bytes at %2 lie outside a buffer of %3").arg(length).arg(offset).arg(size));
    }
}

} // namespace

// Holds at least one byte, because IncWriterPosition divides by the capacity.
ByteBuffer::ByteBuffer(int capacity) : _buf(std::max(capacity, 1), '\0'), _capacity(std::max(capacity, 1)) {}

ByteBuffer::ByteBuffer(QByteArray bytes)
    : _buf(std::move(bytes)), _capacity(int(_buf.size())), _readOnly(true), _length(_capacity) {}

// Offsets add up: a view at 4 of a view at 10 starts at 14 in the storage. QByteArray is
// implicitly shared, so a later write to this buffer detaches and leaves the view's bytes as they
// were.
ByteBuffer ByteBuffer::View(int offset, int length) const {
    RequireInside(offset, length, _length);
    ByteBuffer view(_buf);
    view._offset = _offset + offset;
    view._length = view._capacity = length;
    return view;
}

// Checked against the capacity and not the old length, so it can lengthen as well as shorten. A
// cursor beyond the new end is pulled back to it.
void ByteBuffer::SetLength(int length) {
    RequireInside(0, length, _capacity);
    _length = length;
    _position = std::min(_position, length);
}

void ByteBuffer::SetPosition(int position) {
    RequireInside(position, 0, _length);
    _position = position;
}

QByteArrayView ByteBuffer::Bytes() const {
    return {_buf.constData() + _offset, _length};
}

std::span<char> ByteBuffer::FreeSpace() {
    RequireWritable("buffer is readOnly");
    return {_buf.data() + _length, size_t(_capacity - _length)};
}

template <class T>
T ByteBuffer::Read() {
    return qFromBigEndian<T>(ReadBytes(sizeof(T)).data());
}

template <class T>
void ByteBuffer::Write(T value) {
    const int at = IncWriterPosition(sizeof(T));
    qToBigEndian(value, _buf.data() + at);
}

uint8_t ByteBuffer::ReadByte() {
    return Read<quint8>();
}
char16_t ByteBuffer::ReadChar() {
    return Read<quint16>();
}
int16_t ByteBuffer::ReadInt16() {
    return Read<qint16>();
}
int32_t ByteBuffer::ReadInt32() {
    return Read<qint32>();
}
int64_t ByteBuffer::ReadInt64() {
    return Read<qint64>();
}
// The bit pattern travels as an integer: 1.0F is 0x3F800000 and arrives as 3F 80 00 00.
float ByteBuffer::ReadSingle() {
    return std::bit_cast<float>(ReadInt32());
}
double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(ReadInt64());
}

QByteArrayView ByteBuffer::ReadBytes(int count) {
    // Checked before the cursor moves, so a failed read leaves the position where it was.
    RequireInside(_position, count, _length);
    const QByteArrayView bytes = GetStream().first(count);
    _position += count;
    return bytes;
}

QString ByteBuffer::ReadUtf8String() {
    return QString::fromUtf8(ReadBytes(Read<quint16>()));
}

void ByteBuffer::WriteByte(uint8_t value) {
    Write<quint8>(value);
}
void ByteBuffer::WriteChar(char16_t value) {
    Write<quint16>(value);
}
void ByteBuffer::WriteInt16(int16_t value) {
    Write<qint16>(value);
}
void ByteBuffer::WriteUInt16(uint16_t value) {
    Write<quint16>(value);
}
void ByteBuffer::WriteInt32(int32_t value) {
    Write<qint32>(value);
}
void ByteBuffer::WriteUInt32(uint32_t value) {
    Write<quint32>(value);
}
void ByteBuffer::WriteInt64(int64_t value) {
    Write<qint64>(value);
}
void ByteBuffer::WriteSingle(float value) {
    WriteInt32(std::bit_cast<int32_t>(value));
}
void ByteBuffer::WriteDouble(double value) {
    WriteInt64(std::bit_cast<int64_t>(value));
}

void ByteBuffer::WriteBytes(QByteArrayView bytes) {
    // Reserve first and take the data pointer afterwards, since growing may reallocate the
    // storage.
    const int at = IncWriterPosition(bytes.size());
    std::copy(bytes.begin(), bytes.end(), _buf.data() + at);
}

void ByteBuffer::WriteUtf8String(const QString& text) {
    // The prefix counts encoded bytes, not characters: "é" is written as 00 02 C3 A9. The size is
    // checked before anything is written, so a string that is too long leaves the buffer
    // unchanged.
    const QByteArray bytes = text.toUtf8();
    if (!std::in_range<uint16_t>(bytes.size())) {
        throw ProtocolError(QString("string of %1 bytes is too long").arg(bytes.size()));
    }
    WriteUInt16(uint16_t(bytes.size()));
    WriteBytes(bytes);
}

int ByteBuffer::IncWriterPosition(qsizetype count) {
    RequireWritable("buffer is readOnly");
    if (const qsizetype needed = _length + count; needed > _capacity) {
        // Grows to the next multiple of the capacity above the need: with capacity 8192, length
        // 8190 and count 4, needed is 8194 and grown is 16384.
        const qsizetype grown = _capacity * (needed / _capacity + 1);
        if (!std::in_range<int>(grown)) {
            throw ProtocolError("buffer is too large");
        }
        Expand(int(grown));
    }
    const int start = _position;
    _position += int(count);
    // Writing over earlier bytes must not shorten the valid part.
    _length = std::max(_length, _position);
    return start;
}

void ByteBuffer::MoveLeftRemaining() {
    RequireWritable("readOnly buffer doesn't support moving operation");
    if (_position == 0) {
        return;
    }
    char* storage = _buf.data();
    // A forward copy is right for overlapping ranges here, as the target lies before the source.
    // With length 10 and position 6, bytes 6 to 9 move to 0 to 3, leaving length 4 and position 0.
    std::copy(storage + _position, storage + _length, storage);
    _length -= std::exchange(_position, 0);
}

void ByteBuffer::Expand(int capacity) {
    RequireWritable("readOnly buffer doesn't support expanding operation");
    if (capacity <= _capacity) {
        return;
    }
    // The storage of a writable buffer is as long as its capacity, and appending the difference
    // keeps it so. Spans and views taken earlier may dangle afterwards.
    _buf.append(capacity - _capacity, '\0');
    _capacity = capacity;
}

QString ByteBuffer::ToHexString(int offset, int length) const {
    RequireInside(offset, length, _length);
    return QString::fromLatin1(Bytes().sliced(offset, length).toByteArray().toHex());
}

void ByteBuffer::RequireWritable(const char* complaint) const {
    if (_readOnly) {
        throw ProtocolError(complaint);
    }
}

uint32_t Crc32(QByteArrayView bytes) {
    return uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), size_t(bytes.size())));
}

} // namespace Taleon::Net
