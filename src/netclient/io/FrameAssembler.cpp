/*
 * Appends received bytes to one buffer, passes on each complete frame and keeps the unfinished
 * rest for the next Commit.
 */
#include "netclient/io/FrameAssembler.h"

#include "netclient/io/MessageCodec.h"
#include "netclient/util/Limits.h"

namespace Taleon::Net {

void FrameAssembler::Commit(int count, const std::function<void(const ByteBuffer&)>& onFrame) {
    _buffer.SetLength(_buffer.Length() + count);
    while (_buffer.Remaining() >= HEADER_LENGTH) {
        const int length = _buffer.ReadInt32();
        // Tested before the length is used to grow the buffer, which bounds that growth; negative
        // lengths fail here too.
        if (length < MessageCodec::INCOMING_HEADER_SIZE || length > MAX_FRAME_LENGTH) {
            throw ProtocolError(QString("invalid frame length: %1").arg(length));
        }
        if (length > _buffer.Remaining()) {
            // Steps back over the length field so that the next Commit reads it again.
            _buffer.SetPosition(_buffer.Position() - HEADER_LENGTH);
            MakeRoomFor(length);
            break;
        }
        onFrame(_buffer.View(_buffer.Position(), length));
        _buffer.SetPosition(_buffer.Position() + length);
    }
    _buffer.MoveLeftRemaining();
}

void FrameAssembler::MakeRoomFor(int frameLength) {
    const int step = _buffer.Capacity();
    // Rounds up to a multiple of the present capacity: with 1000 and a frame of 2500, (4 + 2500 +
    // 999) / 1000 * 1000 gives 3000.
    _buffer.Expand((HEADER_LENGTH + frameLength + step - 1) / step * step);
}

} // namespace Taleon::Net
