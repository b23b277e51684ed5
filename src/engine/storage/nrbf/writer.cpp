/*
 * Turns a graph back into the record stream that the reader takes in. Writing an object puts the
 * references it meets for the first time into a queue, unless their objects stand in place, and
 * the loop in WriteGraph works through that queue from the root on; what the root does not lead to
 * is left out. One set of seen ids serves the whole walk, so shared objects and cycles end in
 * references. Libraries and class descriptions are likewise written once and named by id
 * afterwards.
 */
#include <algorithm>
#include <deque>
#include <set>

#include "engine/storage/nrbf/format.h"

namespace engine::nrbf {
namespace {

constexpr std::int32_t NO_HEADERS = -1;

/// Writes the root and then, breadth first, all that it leads to. Texts and value types stand in place.
class Writer {
public:
    explicit Writer(const Graph& written) : graph(written) {}

    std::string WriteGraph() {
        Begin(Record::HEADER);
        for (const auto field : {graph.root.id, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION}) Int(field);

        seen.insert(graph.root.id);
        for (waiting.push_back(graph.root.id); !waiting.empty(); waiting.pop_front())
            WriteObject(waiting.front());
        Begin(Record::END);
        return std::move(bytes);
    }

private:
    void Byte(auto value) { bytes += static_cast<char>(value); }
    void Begin(Record record) { Byte(record); }
    void Int(std::int32_t value) { bytes += Scalar::FromBits(Primitive::INT32, value).bytes; }

    void Text(std::string_view text) {
        std::size_t length = text.size();
        // Byte keeps the low eight bits, so a round writes seven bits and the flag for more. 300
        // goes out as 0xAC, then 300 >> 7 = 2.
        for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
        Byte(length);
        bytes += text;
    }

    /// A library is named once, ahead of the first record that uses it.
    void Announce(const std::string& library) {
        if (library.empty() || libraries.contains(library)) return;
        // Ids above the largest object id cannot clash with one. If that is 40, the first library
        // gets 41 and the next 42.
        const std::int32_t id = graph.objects.rbegin()->first + std::ssize(libraries) + 1;
        libraries[library] = id;
        Begin(Record::LIBRARY);
        Int(id);
        Text(library);
    }

    void WriteScalar(const Scalar& scalar) {
        if (scalar.type == Primitive::DECIMAL) {
            Text(scalar.bytes);
        } else {
            bytes += scalar.bytes;
        }
    }

    void WriteTypeDetails(const Type& type) {
        if (type.kind == Type::PRIMITIVE || type.kind == Type::PRIMITIVE_ARRAY) Byte(type.primitive);
        if (type.kind == Type::SYSTEM_CLASS || type.kind == Type::CLASS) Text(type.className);
        if (type.kind == Type::CLASS) Int(libraries.at(type.library));
    }

    void WriteValue(const Value& value, const Type& declared) {
        if (const auto* scalar = std::get_if<Scalar>(&value)) {
            // A slot declared primitive has its type in the class or array already. In other slots
            // the scalar has to bring its own.
            if (declared.kind != Type::PRIMITIVE) {
                Begin(Record::TYPED_PRIMITIVE);
                Byte(scalar->type);
            }
            return WriteScalar(*scalar);
        }
        const std::int32_t id = std::get<Reference>(value).id;
        // Entering the id first stops cycles. A first meeting writes a text or a negative id here
        // in full and queues the rest; those queued and later meetings get a reference.
        if (seen.insert(id).second) {
            if (id < 0 || std::holds_alternative<std::string>(graph.objects.at(id))) return WriteObject(id);
            waiting.push_back(id);
        }
        Begin(Record::REFERENCE);
        Int(id);
    }

    void WriteNulls(std::int32_t count) {
        if (count == 0) return;
        Begin(count == 1 ? Record::ONE_NULL : Record::MANY_NULLS);
        if (count > 1) Int(count);
    }

    void WriteObject(std::int32_t id) {
        std::visit([&](const auto& content) { WriteContent(id, content); }, graph.objects.at(id));
    }

    void WriteContent(std::int32_t id, const std::string& text) {
        Begin(Record::STRING);
        Int(id);
        Text(text);
    }

    void WriteContent(std::int32_t id, const Instance& instance) {
        WriteClass(id, *instance.type);
        for (std::int32_t index = 0; const Member& member : instance.type->members) {
            const auto found = instance.members.find(index++);
            if (found == instance.members.end()) {
                WriteNulls(1);
            } else {
                WriteValue(found->second, member.type);
            }
        }
    }

    /// The first instance of a class describes it; later ones name that instance.
    void WriteClass(std::int32_t id, const Class& type) {
        // The key is the class itself and not its pointer, so equal descriptions are written once.
        // The entry is made before the members are written, so that an instance nested in them can
        // use it.
        if (const auto [first, isNew] = classes.try_emplace(type, id); !isNew) {
            Begin(Record::CLASS_WITH_ID);
            Int(id);
            Int(first->second);
            return;
        }
        // Must be done before Begin: a library is a record of its own and cannot stand inside this
        // one, and the lookups of its id below throw if it is lacking.
        Announce(type.library);
        for (const Member& member : type.members) Announce(member.type.library);

        Begin(type.library.empty() ? Record::SYSTEM_CLASS : Record::CLASS);
        Int(id);
        Text(type.name);
        Int(std::ssize(type.members));
        for (const Member& member : type.members) Text(member.name);
        for (const Member& member : type.members) Byte(member.type.kind);
        for (const Member& member : type.members) WriteTypeDetails(member.type);
        if (!type.library.empty()) Int(libraries.at(type.library));
    }

    void WriteContent(std::int32_t id, const Array& array) {
        Announce(array.element.library);
        const bool primitive = array.element.kind == Type::PRIMITIVE;
        Begin(primitive ? Record::PRIMITIVE_ARRAY : Record::ARRAY);
        Int(id);
        if (!primitive) {
            Byte(array.element.kind >= Type::OBJECT_ARRAY ? ArrayShape::JAGGED : ArrayShape::SINGLE);
            Int(1);  // the rank
        }
        Int(array.length);
        if (!primitive) Byte(array.element.kind);
        WriteTypeDetails(array.element);

        std::int32_t next = 0;
        for (const auto& [index, value] : array.items) {
            // The entries must come in rising order, as a gap is measured from the end of the last
            // entry. With entries at 0 and 4 of 6, the runs of nulls are 0, 3 and, after the loop,
            // 1.
            WriteNulls(index - next);
            WriteValue(value, array.element);
            next = index + 1;
        }
        WriteNulls(array.length - next);
    }

    const Graph& graph;
    std::string bytes;
    std::set<std::int32_t> seen;
    std::deque<std::int32_t> waiting;
    std::map<std::string, std::int32_t> libraries;
    std::map<Class, std::int32_t> classes;
};

}  // namespace

std::string Write(const Graph& graph) {
    return Writer(graph).WriteGraph();
}

}  // namespace engine::nrbf
