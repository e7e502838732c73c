#pragma once

#include <cstdint>

namespace Taleon::Net {

/// The byte that says what kind of value follows.
enum class DataType : uint8_t {
    NULL_VALUE = 1,
    BOOLEAN_FALSE = 2,
    BOOLEAN_TRUE = 3,
    BYTE = 4,
    CHAR = 5,
    SHORT = 6,
    INT = 7,
    LONG = 8,
    FLOAT = 9,
    DOUBLE = 10,
    STRING = 11,
    DATE = 12,
    ARRAY = 13,
    TYPED_ARRAY = 14,
    OBJECT = 15,
    RAW_OBJECT = 16,
    MAP = 17,
    REF = 18,
};

/// Whether an alias stands right behind the code.
constexpr bool HasAlias(DataType type) {
    return type == DataType::OBJECT || type == DataType::RAW_OBJECT;
}

} // namespace Taleon::Net
