#pragma once

#include "netclient/io/Converters.h"
#include "netclient/io/DataType.h"
#include "netclient/util/ByteBuffer.h"

namespace Taleon::Net {

/// Reads the values of one payload. No count, length or depth in it is trusted: what does not fit throws ProtocolError.
class MessageInput {
public:
    explicit MessageInput(ByteBuffer& buffer) : _buffer(buffer), _elementsLeft(buffer.Remaining()) {}

    Value ReadObject();
    template <class T>
    T ReadObjectWithConvert() {
        return Converters::ConvertInput<T>(ReadObject());
    }

    // Without a type code, for message fields and raw contents.
    bool ReadBoolean() { return _buffer.ReadByte() != 0; }
    uint8_t ReadUnsignedByte() { return _buffer.ReadByte(); }
    char16_t ReadChar() { return _buffer.ReadChar(); }
    int16_t ReadShort() { return _buffer.ReadInt16(); }
    uint16_t ReadUnsignedShort() { return uint16_t(_buffer.ReadInt16()); }
    int32_t ReadInt() { return _buffer.ReadInt32(); }
    int64_t ReadLong() { return _buffer.ReadInt64(); }
    float ReadFloat() { return _buffer.ReadSingle(); }
    double ReadDouble() { return _buffer.ReadDouble(); }
    QString ReadUtf() { return _buffer.ReadUtf8String(); }
    QByteArray Read(int length) { return _buffer.ReadBytes(length).toByteArray(); }

private:
    struct Code {
        DataType Type;
        QString Alias;
    };

    struct Reference {
        Value Container;
        /// Its levels of nesting, which count again wherever it is referred to.
        int Height;
    };

    Code ReadCode();
    int ReadByteCount();
    int ReadElementCount();
    Value ReadValue(const Code& code);
    Value ReadReference();
    Value ReadContainer(const Code& code);
    Value ReadContents(const Code& code);
    Value ReadList(bool typed);
    Value ReadMap();
    Value ReadFields(const QString& alias);
    void SkipFields();
    Value ReadRawObject(const QString& alias);
    Value ReadTransferable(const ObjectDescriptor& type);

    ByteBuffer& _buffer;
    std::vector<Reference> _references;
    /// The nulls of a typed array take no bytes, so the payload's size also bounds the elements of all containers
    /// together.
    int _elementsLeft;
    int _depth = 0;
    /// The deepest level reached inside the container that is being read.
    int _deepest = 0;
};

} // namespace Taleon::Net
