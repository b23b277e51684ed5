#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/result.h"

// Object graphs in the binary format MS-NRBF. A graph is plain data: reading one makes nothing by name.
namespace engine::nrbf {

/// The primitive types, by their numbers in the format.
enum class Primitive : std::uint8_t {
    BOOLEAN = 1,
    BYTE,
    CHAR,
    DECIMAL = 5,
    DOUBLE,
    INT16,
    INT32,
    INT64,
    SBYTE,
    SINGLE,
    TIME_SPAN,
    DATE_TIME,
    UINT16,
    UINT32,
    UINT64,
};

/// The declared type of a member, or of an array's elements.
struct Type {
    enum Kind : std::uint8_t {
        PRIMITIVE,
        STRING,
        OBJECT,
        SYSTEM_CLASS,
        CLASS,
        OBJECT_ARRAY,
        STRING_ARRAY,
        PRIMITIVE_ARRAY,
    };

    Kind kind = OBJECT;
    Primitive primitive{};  // of PRIMITIVE and PRIMITIVE_ARRAY
    std::string className;  // of SYSTEM_CLASS and CLASS
    std::string library;    // of CLASS

    auto operator<=>(const Type&) const = default;
};

struct Member {
    std::string name;
    Type type;

    auto operator<=>(const Member&) const = default;
};

struct Class {
    std::string name;
    std::string library;  // empty for the system's
    std::vector<Member> members;

    auto operator<=>(const Class&) const = default;
};

/// A primitive value as its bytes in the stream, lowest first; a decimal as its text.
struct Scalar {
    Primitive type;
    std::string bytes;

    static Scalar FromBits(Primitive type, std::uint64_t bits);
    std::uint64_t Bits() const;
};

struct Reference {
    std::int32_t id;
};

using Value = std::variant<Scalar, Reference>;
/// Members or elements by index. Those left out are null, so a long run of nulls takes no room.
using Slots = std::map<std::int32_t, Value>;

struct Instance {
    std::shared_ptr<const Class> type;
    Slots members;

    /// The member of that name; none if it is null or missing.
    const Value* Find(std::string_view name) const;
};

/// An array; one of several dimensions is read row by row into one.
struct Array {
    Type element;
    std::int32_t length = 0;
    Slots items;
};

using Object = std::variant<std::string, Instance, Array>;

/// Objects by id. A negative id marks a value type, which is written in the one place that refers to it.
struct Graph {
    Reference root{};
    std::map<std::int32_t, Object> objects;

    Reference Add(Object object);
    Reference AddValueType(Instance instance);
};

/// Reads one stream. Every length is checked against the bytes, and every reference leads to an object.
Result<Graph> Read(std::string_view bytes);
std::string Write(const Graph& graph);

}  // namespace engine::nrbf
