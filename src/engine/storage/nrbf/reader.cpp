/*
 * Turns the bytes of a record stream into a graph of objects kept by id. ReadGraph takes the
 * header and then the top-level records; ReadObject, ReadContent and ReadSlots call one another
 * for objects that stand inside a slot, put these into the same map and leave a reference in the
 * slot. Libraries and classes are remembered as they go by, since later records name them by id. A
 * failed check throws, and Read hands the failure back as its result.
 */
#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/storage/nrbf/format.h"

namespace engine::nrbf {
namespace {

// ReadObject, ReadContent and ReadSlots recurse once per level, so this bounds the use of the
// stack. A top-level record is at depth 0, and depth 63 is the last that passes.
constexpr int DEEPEST_NESTING = 64;
// Checked before the member list is sized, so that a few bytes claiming a huge count cannot make
// it allocate.
constexpr int MOST_MEMBERS = 1024;
constexpr std::size_t LONGEST_LIBRARY_NAME = 1024;

/// Reads a stream from front to back, and throws a `Failure` at the first thing that is wrong.
class Reader {
public:
    explicit Reader(std::string_view file) : bytes(file) {}

    Graph ReadGraph() {
        Require(NextRecord() == Record::HEADER, "no header");
        graph.root = references.emplace_back(Int());
        Int();  // the id of a remote call's headers
        Require(Int() == MAJOR_VERSION && Int() == MINOR_VERSION, "an unknown version");

        for (Record record; (record = NextRecord()) != Record::END;) ReadObject(record, 0);
        // A reference may come before its object, so the check waits for the end of the stream.
        // The root's id is among them.
        for (const Reference reference : references) {
            Require(graph.objects.contains(reference.id), "a reference to nothing");
        }
        return std::move(graph);
    }

private:
    void Require(bool condition, std::string_view otherwise) const {
        if (!condition) throw Failure{fmt::format("{} at byte {}", otherwise, position)};
    }

    std::string Take(std::size_t count) {
        // The position never exceeds the size, so the difference cannot wrap below zero, and a
        // count of exactly what is left still passes.
        Require(count <= bytes.size() - position, "a length beyond the end");
        return std::string(bytes.substr(std::exchange(position, position + count), count));
    }

    std::uint8_t Byte() { return Take(1)[0]; }
    std::int32_t Int() { return static_cast<std::int32_t>(Scalar{Primitive::INT32, Take(4)}.Bits()); }

    std::int32_t Count() {
        const std::int32_t count = Int();
        Require(count >= 0, "a negative count");
        return count;
    }

    /// Its length comes first, seven bits to a byte.
    std::string Text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // The shifts 0, 7, 14, 21 and 28 pass, so a length has five bytes at most. The bytes
            // 0x96 0x01 give 22 + (1 << 7) = 150.
            Require(shift < 32, "an endless length");
            const std::uint64_t byte = Byte();
            length |= (byte & 0x7F) << shift;
            if (byte < 0x80) return Take(length);
        }
    }

    /// The kind of the next record, after taking in the libraries that may come before any.
    Record NextRecord() {
        for (;;) {
            if (const Record record{Byte()}; record != Record::LIBRARY) return record;
            std::string& name = libraries[Int()];
            name = Text();
            Require(name.size() <= LONGEST_LIBRARY_NAME, "an absurd library name");
        }
    }

    std::string Library() {
        const auto found = libraries.find(Int());
        Require(found != libraries.end(), "an unknown library");
        return found->second;
    }

    Scalar ReadScalar(Primitive type) {
        if (type == Primitive::DECIMAL) return {type, Text()};
        if (type == Primitive::CHAR) {
            const std::uint8_t lead = Byte();
            // The ones that lead the first byte of a UTF-8 character count its bytes: 0xE2 starts
            // with three, so two more follow. ASCII has none, and max turns the -1 into 0.
            return {type, static_cast<char>(lead) + Take(std::max(std::countl_one(lead) - 1, 0))};
        }
        const auto size = FixedSize(type);
        Require(size.has_value(), "an unknown primitive type");
        return {type, Take(*size)};
    }

    Type ReadType(Type::Kind kind) {
        Require(kind <= Type::PRIMITIVE_ARRAY, "an unknown type");
        Type type{kind};
        if (kind == Type::PRIMITIVE || kind == Type::PRIMITIVE_ARRAY) type.primitive = Primitive{Byte()};
        if (kind == Type::SYSTEM_CLASS || kind == Type::CLASS) type.className = Text();
        if (kind == Type::CLASS) type.library = Library();
        return type;
    }

    std::shared_ptr<const Class> ReadClass(Record record) {
        if (record == Record::CLASS_WITH_ID) {
            const auto found = classes.find(Int());
            Require(found != classes.end(), "an unknown class");
            return found->second;
        }
        Class type{Text()};
        const std::int32_t count = Count();
        Require(count <= MOST_MEMBERS, "too many members");
        type.members.resize(count);
        for (Member& member : type.members) member.name = Text();
        // The stream holds all names, then all kinds, then the details of those kinds that have
        // some, hence three passes. A kind stays unchecked until ReadType looks at it.
        for (Member& member : type.members) member.type.kind = Type::Kind{Byte()};
        for (Member& member : type.members) member.type = ReadType(member.type.kind);
        if (record == Record::CLASS) type.library = Library();
        return std::make_shared<const Class>(std::move(type));
    }

    /// An array's length and element type.
    Array ReadArrayHead(Record record) {
        if (record != Record::ARRAY) {
            const std::int32_t length = Count();
            if (record == Record::PRIMITIVE_ARRAY) return {ReadType(Type::PRIMITIVE), length};
            return {{record == Record::STRING_ARRAY ? Type::STRING : Type::OBJECT}, length};
        }
        const ArrayShape shape{Byte()};
        const std::int32_t rank = Count();
        Require(shape <= ArrayShape::RECTANGULAR_OFFSET && rank > 0, "an unknown shape of array");
        std::int64_t length = 1;
        for (int i = 0; i < rank; ++i) {
            length *= Count();
            // Checked after each factor: both are below 2^31, so the product fits 64 bits until
            // then. Dimensions of 3 and 4 become one run of 12 slots.
            Require(std::in_range<std::int32_t>(length), "an absurd array");
        }
        if (shape >= ArrayShape::SINGLE_OFFSET) Take(rank * sizeof(std::int32_t));
        return {ReadType(Type::Kind{Byte()}), static_cast<std::int32_t>(length)};
    }

    // Fills the slots of an instance or an array, whose types typeAt gives by index. A null leaves
    // no entry, so a value, three nulls and a value give the keys 0 and 4. Slots declared
    // primitive stand bare, without a record kind before them.
    template <class TypeAt>
    Slots ReadSlots(std::int32_t count, TypeAt typeAt, int depth) {
        Slots slots;
        for (std::int32_t index = 0; index < count;) {
            if (const Type& type = typeAt(index); type.kind == Type::PRIMITIVE) {
                slots.emplace(index++, ReadScalar(type.primitive));
                continue;
            }
            switch (const Record record = NextRecord()) {
                case Record::ONE_NULL: ++index; break;
                case Record::FEW_NULLS:
                case Record::MANY_NULLS: {
                    const std::int32_t nulls = record == Record::FEW_NULLS ? Byte() : Count();
                    Require(nulls <= count - index, "more nulls than places");
                    index += nulls;
                    break;
                }
                case Record::TYPED_PRIMITIVE: slots.emplace(index++, ReadScalar(Primitive{Byte()})); break;
                case Record::REFERENCE: slots.emplace(index++, references.emplace_back(Int())); break;
                default: slots.emplace(index++, ReadObject(record, depth + 1));
            }
        }
        return slots;
    }

    Reference ReadObject(Record record, int depth) {
        Require(depth < DEEPEST_NESTING, "objects nested too deeply");
        const std::int32_t id = Int();
        // The content is read before the id is entered, so an object joins the map after those
        // nested in it, and an id that one of them has taken is refused here.
        Require(graph.objects.emplace(id, ReadContent(record, id, depth)).second, "an id used twice");
        return {id};
    }

    Object ReadContent(Record record, std::int32_t id, int depth) {
        switch (record) {
            case Record::STRING: return Text();
            case Record::CLASS_WITH_ID:
            case Record::SYSTEM_CLASS:
            case Record::CLASS: {
                const auto type = ReadClass(record);
                // Must come before the slots: an object nested in them may already name this one
                // for its class.
                classes[id] = type;
                const auto typeAt = [&](int index) -> const Type& { return type->members[index].type; };
                return Instance{type, ReadSlots(std::ssize(type->members), typeAt, depth)};
            }
            case Record::ARRAY:
            case Record::PRIMITIVE_ARRAY:
            case Record::OBJECT_ARRAY:
            case Record::STRING_ARRAY: {
                Array array = ReadArrayHead(record);
                array.items = ReadSlots(
                    array.length, [&](int) -> const Type& { return array.element; }, depth);
                return array;
            }
            // Also reached by a null, a reference or the end where an object has to stand.
            default: throw Failure{fmt::format("an unexpected record before byte {}", position)};
        }
    }

    std::string_view bytes;
    std::size_t position = 0;
    Graph graph;
    std::map<std::int32_t, std::string> libraries;
    std::map<std::int32_t, std::shared_ptr<const Class>> classes;
    std::vector<Reference> references;
};

}  // namespace

Result<Graph> Read(std::string_view bytes) {
    try {
        return Reader(bytes).ReadGraph();
    } catch (const Failure& failure) {
        return failure;
    }
}

}  // namespace engine::nrbf
