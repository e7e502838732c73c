#pragma once

#include "netclient/util/ByteBuffer.h"

#include <functional>

namespace Taleon::Net {

/// Cuts a byte stream into frames, wherever the receives happen to split it.
class FrameAssembler {
public:
    /// The size of a frame's length field.
    static constexpr int HEADER_LENGTH = 4;

    /// Where the next receive goes; never empty.
    std::span<char> FreeSpace() { return _buffer.FreeSpace(); }
    int Capacity() const { return _buffer.Capacity(); }

    /// Takes `count` bytes that were put into FreeSpace and passes on each frame they complete, without its length
    /// field. An impossible frame length throws ProtocolError, and the stream cannot be read any further.
    void Commit(int count, const std::function<void(const ByteBuffer& frame)>& onFrame);

private:
    void MakeRoomFor(int frameLength);

    ByteBuffer _buffer;
};

} // namespace Taleon::Net
