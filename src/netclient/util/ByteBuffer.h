#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

namespace Taleon::Net {

/// Bytes with a cursor, and the protocol's big-endian encodings of the primitive values.
/// Writable and growing, or read-only; reading past the end and writing to a read-only buffer throw ProtocolError.
class ByteBuffer {
public:
    static constexpr int DEFAULT_BUFFER_CAPACITY = 8192;

    explicit ByteBuffer(int capacity = DEFAULT_BUFFER_CAPACITY);
    /// A read-only wrapper.
    explicit ByteBuffer(QByteArray bytes);

    /// A read-only view of `length` bytes from `offset` on. It shares this buffer's storage.
    ByteBuffer View(int offset, int length) const;

    int Offset() const { return _offset; }
    int Capacity() const { return _capacity; }
    int Length() const { return _length; }
    void SetLength(int length);
    int Position() const { return _position; }
    void SetPosition(int position);
    int Remaining() const { return _length - _position; }

    QByteArrayView Bytes() const;
    /// The unread bytes.
    QByteArrayView GetStream() const { return Bytes().sliced(_position); }
    /// The room between the valid bytes and the capacity, for a socket to fill before SetLength.
    std::span<char> FreeSpace();

    uint8_t ReadByte();
    char16_t ReadChar();
    int16_t ReadInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    /// The result is valid until this buffer changes.
    QByteArrayView ReadBytes(int count);
    QString ReadUtf8String();

    void WriteByte(uint8_t value);
    void WriteChar(char16_t value);
    void WriteInt16(int16_t value);
    void WriteUInt16(uint16_t value);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteInt64(int64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteBytes(QByteArrayView bytes);
    void WriteUtf8String(const QString& text);

    /// Reserves `count` bytes at the cursor, growing if need be, and returns where they start.
    int IncWriterPosition(qsizetype count);
    /// Moves the unread bytes to the start.
    void MoveLeftRemaining();
    void Expand(int capacity);
    QString ToHexString(int offset, int length) const;

private:
    template <class T>
    T Read();
    template <class T>
    void Write(T value);
    void RequireWritable(const char* complaint) const;

    QByteArray _buf;
    int _capacity = 0;
    bool _readOnly = false;
    int _offset = 0;
    int _length = 0;
    int _position = 0;
};

/// The CRC-32 of IEEE 802.3.
uint32_t Crc32(QByteArrayView bytes);

} // namespace Taleon::Net
