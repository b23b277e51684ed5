#pragma once

#include <optional>

#include "engine/storage/nrbf/graph.h"

// What the reader and the writer both know of the stream.
namespace engine::nrbf {

enum class Record : std::uint8_t {
    HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS = 4,
    CLASS = 5,
    STRING = 6,
    ARRAY = 7,
    TYPED_PRIMITIVE = 8,
    REFERENCE = 9,
    ONE_NULL = 10,
    END = 11,
    LIBRARY = 12,
    FEW_NULLS = 13,
    MANY_NULLS = 14,
    PRIMITIVE_ARRAY = 15,
    OBJECT_ARRAY = 16,
    STRING_ARRAY = 17,
};

/// The shapes from SINGLE_OFFSET on carry lower bounds.
enum class ArrayShape : std::uint8_t {
    SINGLE,
    JAGGED,
    RECTANGULAR,
    SINGLE_OFFSET,
    JAGGED_OFFSET,
    RECTANGULAR_OFFSET
};

inline constexpr std::int32_t MAJOR_VERSION = 1;
inline constexpr std::int32_t MINOR_VERSION = 0;

/// In bytes; none for characters, decimals and numbers that name no type.
std::optional<std::size_t> FixedSize(Primitive type);

}  // namespace engine::nrbf
