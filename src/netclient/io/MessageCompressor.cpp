/*
 * Implements the two ways of packing a payload, plain and raw DEFLATE, on top of zlib. Both
 * inflating paths share InflateAtMost, which stops at a given size: Decompress uses it to refuse
 * oversized data, PeekFirstByte to get a single byte.
 */
#include "netclient/io/MessageCompressor.h"

#include "netclient/util/Limits.h"

#include <QScopeGuard>
#define ZLIB_CONST
#include <zlib.h>

namespace Taleon::Net {

namespace {

/// zlib takes a negative window size to mean a stream without its own header.
constexpr int RAW_WINDOW_BITS = -MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;
// Output grows by at most this much per round, so memory follows what the stream really yields and
// not the limit.
constexpr qsizetype INFLATE_STEP = 16 * 1024;

// The stream only points into the input, which must outlive it. Zeroing the other fields makes
// zlib use its default allocator.
z_stream StreamOver(QByteArrayView input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = uInt(input.size());
    return stream;
}

/// Lengthens `output` by `room` bytes and points the stream at them.
void OfferRoom(z_stream& stream, QByteArray& output, qsizetype room) {
    output.append(room, '\0');
    // Computed after the append, which may have moved the array.
    stream.next_out = reinterpret_cast<Bytef*>(output.data() + output.size() - room);
    stream.avail_out = uInt(room);
}

// Complete is set only when the stream's end was reached, so it stays false for cut or corrupt
// input and also when the limit came first.
struct Inflated {
    QByteArray Bytes;
    bool Complete = false;
};

Inflated InflateAtMost(QByteArrayView input, qsizetype limit) {
    z_stream stream = StreamOver(input);
    if (inflateInit2(&stream, RAW_WINDOW_BITS) != Z_OK) {
        throw std::bad_alloc();
    }
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });

    QByteArray output;
    int status = Z_OK;
    // Ends at the stream's end, at an error, at the limit, or when the input runs dry, which zlib
    // reports as Z_BUF_ERROR once it can make no progress.
    while (status == Z_OK && output.size() < limit) {
        OfferRoom(stream, output, std::min(INFLATE_STEP, limit - output.size()));
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts off the unused room, so that the size tested by the loop counts only real output.
        output.chop(stream.avail_out);
    }
    return {output, status == Z_STREAM_END};
}

} // namespace

std::optional<uint8_t> NoneMessageCompressor::PeekFirstByte(const ByteBuffer& buffer) const {
    if (buffer.Remaining() == 0) {
        return std::nullopt;
    }
    return uint8_t(buffer.GetStream().front());
}

ByteBuffer DeflateMessageCompressor::Compress(ByteBuffer buffer) const {
    z_stream stream = StreamOver(buffer.GetStream());
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RAW_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const auto release = qScopeGuard([&] { deflateEnd(&stream); });

    QByteArray output;
    // deflateBound gives the worst-case size, which lets a single deflate call with Z_FINISH
    // complete the stream.
    OfferRoom(stream, output, qsizetype(deflateBound(&stream, stream.avail_in)));
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw ProtocolError("failed to deflate");
    }
    output.chop(stream.avail_out);
    return ByteBuffer(output);
}

ByteBuffer DeflateMessageCompressor::Decompress(ByteBuffer buffer) const {
    // The extra byte tells the cases apart: a stream of exactly MAX_INFLATED_SIZE still has room
    // to reach its end, while a longer one fills that byte.
    const Inflated inflated = InflateAtMost(buffer.GetStream(), MAX_INFLATED_SIZE + 1);
    // Tested before completeness, as an oversized stream is usually unfinished too and would be
    // reported as corrupt.
    if (inflated.Bytes.size() > MAX_INFLATED_SIZE) {
        throw ProtocolError(QString("inflated size exceeds %1 bytes").arg(MAX_INFLATED_SIZE));
    }
    if (!inflated.Complete) {
        throw ProtocolError("DEFLATE stream is cut or corrupt");
    }
    return ByteBuffer(inflated.Bytes);
}

std::optional<uint8_t> DeflateMessageCompressor::PeekFirstByte(const ByteBuffer& buffer) const {
    // Ignores Complete on purpose: one byte is enough even if the stream breaks later. No output
    // at all gives nullopt.
    return NoneMessageCompressor().PeekFirstByte(ByteBuffer(InflateAtMost(buffer.GetStream(), 1).Bytes));
}

MessageCompressorType MessageCompressorTypeExtension::ValueOf(uint8_t value) {
    // Relies on the types being numbered without gaps from 0, so 0 and 1 pass and 2 throws.
    if (value > GetValue(MessageCompressorType::DEFLATE)) {
        throw ProtocolError(QString("Unsupported compressor type: %1").arg(value));
    }
    return MessageCompressorType(value);
}

std::unique_ptr<IMessageCompressor> MessageCompressorTypeExtension::GetMessageCompressor(MessageCompressorType type) {
    if (type == MessageCompressorType::DEFLATE) {
        return std::make_unique<DeflateMessageCompressor>();
    }
    return std::make_unique<NoneMessageCompressor>();
}

} // namespace Taleon::Net
