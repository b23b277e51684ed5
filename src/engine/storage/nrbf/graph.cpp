/*
 * Gives the graph its basic operations: scalars to and from little-endian bytes, members by name,
 * and new ids for added objects. The sign of a new id keeps value types apart from other objects.
 */
#include "engine/storage/nrbf/graph.h"

#include <algorithm>

#include "engine/storage/nrbf/format.h"

namespace engine::nrbf {

std::optional<std::size_t> FixedSize(Primitive type) {
    using enum Primitive;
    switch (type) {
        case BOOLEAN:
        case BYTE:
        case SBYTE: return 1;
        case INT16:
        case UINT16: return 2;
        case INT32:
        case UINT32:
        case SINGLE: return 4;
        case INT64:
        case UINT64:
        case DOUBLE:
        case TIME_SPAN:
        case DATE_TIME: return 8;
        default: return std::nullopt;
    }
}

Scalar Scalar::FromBits(Primitive type, std::uint64_t bits) {
    Scalar scalar{type};
    // The lowest byte goes first: an INT16 of 0x0102 becomes 02 01. A type without a fixed size
    // makes `value` throw.
    for (std::size_t i = 0; i < FixedSize(type).value(); ++i)
        scalar.bytes += static_cast<char>(bits >> 8 * i);
    return scalar;
}

std::uint64_t Scalar::Bits() const {
    std::uint64_t bits = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) bits = bits << 8 | std::uint8_t(*byte);
    return bits;
}

const Value* Instance::Find(std::string_view name) const {
    const auto member = std::ranges::find(type->members, name, &Member::name);
    const auto found = members.find(member - type->members.begin());
    return found == members.end() ? nullptr : &found->second;
}

Reference Graph::Add(Object object) {
    // One above the highest id, but at least 1: ids -2 and 5 give 6, and -2 alone gives 1.
    const std::int32_t id = std::max(objects.empty() ? 0 : objects.rbegin()->first, 0) + 1;
    objects.emplace(id, std::move(object));
    return {id};
}

Reference Graph::AddValueType(Instance instance) {
    const std::int32_t id = std::min(objects.empty() ? 0 : objects.begin()->first, 0) - 1;
    objects.emplace(id, std::move(instance));
    return {id};
}

}  // namespace engine::nrbf
