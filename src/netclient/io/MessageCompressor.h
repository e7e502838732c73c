#pragma once

#include "netclient/util/ByteBuffer.h"

#include <memory>
#include <optional>

namespace Taleon::Net {

enum class MessageCompressorType : uint8_t { NONE = 0, DEFLATE = 1 };

/// Packs and unpacks the unread bytes of a payload.
class IMessageCompressor {
public:
    virtual ~IMessageCompressor() = default;
    virtual ByteBuffer Compress(ByteBuffer buffer) const = 0;
    virtual ByteBuffer Decompress(ByteBuffer buffer) const = 0;
    /// The first unpacked byte alone, which a damaged payload may still yield.
    virtual std::optional<uint8_t> PeekFirstByte(const ByteBuffer& buffer) const = 0;
};

/// Leaves a payload as it is.
class NoneMessageCompressor final : public IMessageCompressor {
public:
    ByteBuffer Compress(ByteBuffer buffer) const override { return buffer; }
    ByteBuffer Decompress(ByteBuffer buffer) const override { return buffer; }
    std::optional<uint8_t> PeekFirstByte(const ByteBuffer& buffer) const override;
};

/// One raw DEFLATE stream. A cut or corrupt stream, or one that unpacks past MAX_INFLATED_SIZE, throws ProtocolError.
class DeflateMessageCompressor final : public IMessageCompressor {
public:
    ByteBuffer Compress(ByteBuffer buffer) const override;
    ByteBuffer Decompress(ByteBuffer buffer) const override;
    std::optional<uint8_t> PeekFirstByte(const ByteBuffer& buffer) const override;
};

namespace MessageCompressorTypeExtension {

/// Throws ProtocolError for a byte that names no type.
MessageCompressorType ValueOf(uint8_t value);
constexpr uint8_t GetValue(MessageCompressorType type) {
    return uint8_t(type);
}
std::unique_ptr<IMessageCompressor> GetMessageCompressor(MessageCompressorType type);

} // namespace MessageCompressorTypeExtension

} // namespace Taleon::Net
