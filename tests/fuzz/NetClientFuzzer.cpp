// Feeds arbitrary bytes to the game-server client's decoders. They may refuse them with a ProtocolError and nothing
// else.
#include "../netclient/Samples.h"
#include "netclient/io/FrameAssembler.h"
#include "netclient/io/MessageCodec.h"
#include "netclient/util/MessageTracer.h"

using namespace Taleon::Net;

namespace {

// Swallows ProtocolError alone; any other exception leaves the fuzz entry point, and libFuzzer
// reports it as a crash.
void MayRefuse(const std::function<void()>& decode) {
    try {
        decode();
    } catch (const ProtocolError&) {
        return;
    }
}

// Guards itself, so a refused frame inside a stream does not stop the frames after it from being
// decoded.
void DecodeFrame(const ByteBuffer& frame) {
    MayRefuse([&] { MessageCodec::Decode(frame)->ToString(); });
}

void DecodeStream(QByteArrayView stream) {
    FrameAssembler assembler;
    while (!stream.isEmpty()) {
        const std::span<char> room = assembler.FreeSpace();
        // The last byte of the input sets the piece size, 1 to 256, and stays last as the front is
        // cut off: with 4 there, 12 bytes arrive as 5, 5 and 2.
        const qsizetype count =
            std::min({stream.size(), qsizetype(room.size()), qsizetype(uint8_t(stream.back())) + 1});
        std::copy_n(stream.begin(), count, room.begin());
        stream = stream.sliced(count);
        assembler.Commit(int(count), DecodeFrame);
    }
}

/// Supplies the checksum, which chance would never get right.
void DecodePayload(QByteArrayView payload, uint8_t compression) {
    ByteBuffer frame(int(payload.size()) + MessageCodec::INCOMING_HEADER_SIZE);
    // The checksum covers the payload only, not the compression byte.
    frame.WriteUInt32(Crc32(payload));
    frame.WriteByte(compression);
    frame.WriteBytes(payload);
    DecodeFrame(frame.View(0, frame.Length()));
}

void DecodeValue(QByteArrayView bytes) {
    ByteBuffer buffer(bytes.toByteArray());
    MessageTracer::Trace(MessageInput(buffer).ReadObject());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Samples::Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    // Each decoder is guarded separately, so a refusal by one still lets the others see the same
    // bytes.
    MayRefuse([&] { DecodeStream(bytes); });
    MayRefuse([&] { DecodeValue(bytes); });
    DecodePayload(bytes, 0);
    DecodePayload(bytes, 1);
    return 0;
}
