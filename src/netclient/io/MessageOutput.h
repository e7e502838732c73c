#pragma once

#include "netclient/io/Converters.h"
#include "netclient/io/DataType.h"
#include "netclient/util/ByteBuffer.h"

#include <unordered_map>

namespace Taleon::Net {

/// Writes the values of one payload. A container that was written before goes out again as its reference number.
class MessageOutput {
public:
    explicit MessageOutput(ByteBuffer& buffer) : _buffer(buffer) {}

    void WriteObject(const Value& value);
    void WriteObjectWithConvert(const auto& value) { WriteObject(Converters::ConvertOutput(value)); }

    // Without a type code, for message fields and raw contents.
    void WriteBoolean(bool value) { _buffer.WriteByte(value ? 1 : 0); }
    void WriteByte(uint8_t value) { _buffer.WriteByte(value); }
    void WriteChar(char16_t value) { _buffer.WriteChar(value); }
    void WriteShort(int16_t value) { _buffer.WriteInt16(value); }
    void WriteUnsignedShort(uint16_t value) { _buffer.WriteUInt16(value); }
    void WriteInt(int32_t value) { _buffer.WriteInt32(value); }
    void WriteLong(int64_t value) { _buffer.WriteInt64(value); }
    void WriteFloat(float value) { _buffer.WriteSingle(value); }
    void WriteDouble(double value) { _buffer.WriteDouble(value); }
    void WriteUtf(const QString& text) { _buffer.WriteUtf8String(text); }
    void Write(QByteArrayView bytes) { _buffer.WriteBytes(bytes); }

private:
    struct Reference {
        int Number;
        /// Keeps a converted temporary alive, so that no later container can take its address.
        Value Container;
    };

    DataType ResolveType(const Value& value);
    DataType ResolveTypeInFull(const Value& value);
    bool IsTypedArray(const ValueList& list);
    bool IsRegistered(const Value& value) const;

    void WriteCode(DataType type, const Value& value);
    void WriteValue(DataType type, const Value& value);
    void WriteContainer(DataType type, const Value& value);
    void WriteTypedArray(const ValueList& list);
    void WriteRawObject(const Value& value);

    ByteBuffer& _buffer;
    std::unordered_map<const void*, Reference> _references;
    int _lastRef = 0;
    int _depth = 0;
};

} // namespace Taleon::Net
