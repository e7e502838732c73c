/*
 * Builds outgoing frames and takes incoming ones apart. Encoding serializes the message,
 * compresses it if it is large enough and puts the header in front; decoding checks the checksum,
 * unpacks the payload and lets its first byte choose the message class. Failures in either
 * direction gain a text that names the message or shows a shortened dump, which is masked when it
 * could expose a reconnect key.
 */
#include "netclient/io/MessageCodec.h"

#include "netclient/io/MessageCompressor.h"
#include "netclient/io/MessageInput.h"
#include "netclient/io/MessageOutput.h"

namespace Taleon::Net {

using namespace MessageCompressorTypeExtension;

namespace {

constexpr int LONGEST_WHOLE_DUMP = 50;
constexpr int SHORT_DUMP_EDGE = 10;

// A frame of 50 bytes is shown whole, one of 51 as its first and last 10 bytes.
QString ShortDump(const ByteBuffer& frame) {
    if (MessageCodec::MayCarrySecret(frame)) {
        return SECRET_MASK;
    }
    if (frame.Length() <= LONGEST_WHOLE_DUMP) {
        return frame.ToHexString(0, frame.Length());
    }
    return frame.ToHexString(0, SHORT_DUMP_EDGE) + "..." +
           frame.ToHexString(frame.Length() - SHORT_DUMP_EDGE, SHORT_DUMP_EDGE);
}

// Takes the frame by value because reading moves its position. The checksum covers the payload as
// it travelled, still compressed, and is compared before anything is unpacked; it does not cover
// the compression byte.
ByteBuffer Unpack(ByteBuffer frame) {
    const auto received = uint32_t(frame.ReadInt32());
    const uint8_t compression = frame.ReadByte();
    if (const uint32_t calculated = Crc32(frame.GetStream()); calculated != received) {
        throw ProtocolError(QString("invalid crc32, calculated: %1, received: %2").arg(calculated).arg(received));
    }
    return GetMessageCompressor(ValueOf(compression))->Decompress(std::move(frame));
}

std::unique_ptr<ServerMessage> ReadMessage(ByteBuffer payload) {
    auto created = ServerMessage::Create(payload.ReadByte());
    ServerMessage& message = *created;
    MessageInput input(payload);
    WithErrorText([&] { message.ReadInput(input); },
                  [&] { return "failed message Decode: " + FullTypeName(typeid(message)); });
    return created;
}

} // namespace

ByteBuffer MessageCodec::Encode(const ClientMessage& message) {
    return WithErrorText([&] { return BuildFrame(message); },
                         [&] { return "failed message Encode: " + FullTypeName(typeid(message)); });
}

ByteBuffer MessageCodec::BuildFrame(const ClientMessage& message) {
    ByteBuffer plain;
    MessageOutput output(plain);
    message.WriteOutput(output);
    // Writing left the position at the end, and the compressors take only unread bytes.
    plain.SetPosition(0);

    // The limit itself is included: at 1000, a payload of 999 bytes stays plain and one of 1000 is
    // deflated.
    const auto compression =
        plain.Length() >= _minSizeToCompress ? MessageCompressorType::DEFLATE : MessageCompressorType::NONE;
    const ByteBuffer payload = GetMessageCompressor(compression)->Compress(plain);

    ByteBuffer frame;
    // Counts the header and payload but not itself: a payload of 100 bytes gives 109, in a frame
    // of 113.
    frame.WriteUInt32(uint32_t(OUTGOING_HEADER_SIZE + payload.Length()));
    frame.WriteUInt32(Crc32(payload.Bytes()));
    // Numbers start at 1 after a reset, while an INotOrderedMessage carries 0 and uses none up.
    // Counting comes after serializing and compressing, so a message that fails there leaves no
    // gap.
    frame.WriteUInt32(dynamic_cast<const INotOrderedMessage*>(&message) ? 0 : ++_counter);
    frame.WriteByte(GetValue(compression));
    frame.WriteBytes(payload.Bytes());
    return frame;
}

std::unique_ptr<ServerMessage> MessageCodec::Decode(const ByteBuffer& frame) {
    return WithErrorText([&] { return ReadMessage(Unpack(frame)); },
                         [&] { return "failed to Decode: " + ShortDump(frame); });
}

bool MessageCodec::MayCarrySecret(const ByteBuffer& frame) {
    if (frame.Length() <= INCOMING_HEADER_SIZE) {
        return false;
    }
    // Any compression byte other than DEFLATE is read as plain instead of going through ValueOf,
    // which would throw while ShortDump is describing another failure.
    const bool deflated = uint8_t(frame.Bytes()[INCOMING_HEADER_SIZE - 1]) == GetValue(MessageCompressorType::DEFLATE);
    const auto compressor =
        GetMessageCompressor(deflated ? MessageCompressorType::DEFLATE : MessageCompressorType::NONE);
    const auto code =
        compressor->PeekFirstByte(frame.View(INCOMING_HEADER_SIZE, frame.Length() - INCOMING_HEADER_SIZE));
    // A payload that yields no first byte counts as secret, because its type is unknown.
    return !code || ServerMessageType(*code) == ServerMessageType::LOGIN_SUCCESS;
}

} // namespace Taleon::Net
