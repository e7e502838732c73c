#pragma once

#include "netclient/util/Errors.h"

namespace Taleon::Net {

/// The longest incoming frame. A longer one closes the connection, since the stream cannot be trusted past it.
inline constexpr int MAX_FRAME_LENGTH = 16 * 1024 * 1024;

/// The largest payload that a compressed frame may unpack to.
inline constexpr int MAX_INFLATED_SIZE = 16 * 1024 * 1024;

/// How deep containers may nest when they are read, written or traced.
inline constexpr int MAX_NESTING_DEPTH = 128;

/// One level of a walk over nested containers. Fails beyond MAX_NESTING_DEPTH, which also stops a graph that contains
/// itself.
class NestingLevel {
public:
    explicit NestingLevel(int& depth) : _depth(depth) {
        Check(depth + 1);
        ++_depth;
    }
    ~NestingLevel() { --_depth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

    static void Check(int depth) {
        if (depth > MAX_NESTING_DEPTH) {
            throw ProtocolError(QString("nesting deeper than %1").arg(MAX_NESTING_DEPTH));
        }
    }

private:
    int& _depth;
};

} // namespace Taleon::Net
