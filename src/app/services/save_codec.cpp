/*
 * Translates between plain C++ values and the graph of .NET objects that a save file holds.
 * Reading goes through `Source`, whose methods check types, follow references and draw on one
 * shared allowance; a mismatch throws a `Failure`, upon which `Load` sets the file aside. For
 * writing, `InstanceBuilder` collects members, the finished instance joins the graph, and the
 * `Reference` that comes back is stored in its owner, so inner objects are added before the one
 * that holds them.
 */
#include "app/services/save_codec.h"

#include <algorithm>

#include <fmt/format.h>

namespace kiro::save {
namespace {

using engine::Failure;
using engine::nrbf::Array;

constexpr std::string_view APP_LIBRARY = "KiroApp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view SYSTEM_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view LIST = "System.Collections.Generic.List`1";
constexpr std::string_view DICTIONARY = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PAIR = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view COMPARER = "System.Collections.Generic.GenericEqualityComparer`1";

// A stored date counts from the year 1 to the year 9999; its top two bits tell the time zone, which we have
// none of.
constexpr Ticks YEAR_1_TO_1970{621'355'968'000'000'000};
constexpr Ticks LAST_DATE{3'155'378'975'999'999'999};
constexpr std::uint64_t TICKS_MASK = ~0ull >> 2;

/// About what an object takes in memory, apart from its texts.
constexpr std::size_t OBJECT_COST = 64;

// Nothing is converted: a BOOLEAN where an INT32 is expected throws, and so does a reference.
std::uint64_t BitsOf(const Value& value, Primitive type) {
    const auto* scalar = std::get_if<Scalar>(&value);
    if (!scalar || scalar->type != type) throw Failure{"a value of another type"};
    return scalar->Bits();
}

const Value& Required(const engine::nrbf::Instance& instance, std::string_view member) {
    if (const Value* value = instance.Find(member)) return *value;
    throw Failure{fmt::format("no member {}", member)};
}

/// A type as the argument of a generic class.
std::string Argument(const Type& type) {
    if (type.kind == Type::CLASS) return fmt::format("[{}, {}]", type.className, type.library);
    if (type == Codec<int>::Declared()) return fmt::format("[System.Int32, {}]", SYSTEM_LIBRARY);
    if (type == Codec<bool>::Declared()) return fmt::format("[System.Boolean, {}]", SYSTEM_LIBRARY);
    // Reached for a vector of strings or of vectors, for example. It is not a `Failure`, so `Load`
    // does not take it for a damaged file.
    throw std::logic_error("a save file has no collection of this type");
}

Type Generic(std::string_view name, std::string_view arguments) {
    // A list of ints ends in "List`1[[System.Int32, mscorlib, ...]]": the outer brackets hold the
    // arguments, the inner ones a single argument with its library.
    return {.kind = Type::SYSTEM_CLASS, .className = fmt::format("{}[{}]", name, arguments)};
}

Type OfIntAndBool(std::string_view name) {
    return Generic(name, Argument(Codec<int>::Declared()) + "," + Argument(Codec<bool>::Declared()));
}

Type ArrayOf(Type type) {
    // An array of primitives has a kind of its own and no class name; otherwise kind and library
    // stay and the name gains "[]".
    if (type.kind == Type::PRIMITIVE) return {Type::PRIMITIVE_ARRAY, type.primitive};
    type.className += "[]";
    return type;
}

Reference WriteArray(Graph& graph, const Type& element, const std::vector<Value>& items) {
    Array array{element};
    for (const Value& item : items) array.items.emplace(array.length++, item);
    return graph.Add(std::move(array));
}

}  // namespace

template <class T>
const T& Source::Follow(const Value& value) {
    // Charged per visit, not per object: one that is referenced a thousand times costs 64,000
    // bytes, as the record gets a copy each time.
    Spend(OBJECT_COST);
    const auto* reference = std::get_if<Reference>(&value);
    const T* object = reference ? std::get_if<T>(&graph.objects.at(reference->id)) : nullptr;
    if (!object) throw Failure{"an object of another kind"};
    return *object;
}

void Source::Spend(std::size_t bytes) {
    // Compared before subtracting, since the unsigned allowance would wrap around to a huge
    // number.
    if (bytes > allowance) throw Failure{"an absurdly large record"};
    allowance -= bytes;
}

int Source::Int(const Value& value) {
    return static_cast<int>(BitsOf(value, Primitive::INT32));
}

bool Source::Bool(const Value& value) {
    return BitsOf(value, Primitive::BOOLEAN) != 0;
}

Ticks Source::Date(const Value& value) {
    // The minimum keeps a damaged value within the year 9999. A stored 621,355,968,000,000,000
    // becomes 0, the start of 1970, and smaller ones become negative.
    return std::min(Ticks(BitsOf(value, Primitive::DATE_TIME) & TICKS_MASK), LAST_DATE) - YEAR_1_TO_1970;
}

std::string Source::Text(const Value& value) {
    const auto& text = Follow<std::string>(value);
    Spend(text.size());
    return text;
}

const engine::nrbf::Instance& Source::Instance(const Value& value, std::string_view className) {
    const auto& instance = Follow<engine::nrbf::Instance>(value);
    const std::string_view name = instance.type->name;
    // Compares "List`1[[...]]" as "List`1"; a name without a bracket is compared whole, as `find`
    // then gives `npos`.
    if (name.substr(0, name.find('[')) != className) throw Failure{fmt::format("no {}", className)};
    return instance;
}

std::vector<Value> Source::List(const Value& value) {
    const auto& list = Instance(value, LIST);
    const int size = Int(Required(list, "_size"));
    // Returns before `_items` is looked at, so an empty list may lack its array.
    if (size == 0) return {};
    const auto& array = Follow<Array>(Required(list, "_items"));
    if (size < 0 || size > array.length) throw Failure{"a list that does not fit its array"};

    std::vector<Value> items;
    for (const auto& [index, item] : array.items) {
        // The array may be longer than the list: with a `_size` of 3 and a length of 4, index 3 is
        // spare room and is skipped.
        if (index < size) items.push_back(item);
    }
    return items;
}

std::map<int, bool> Source::Flags(const Value& value) {
    std::map<int, bool> flags;
    // Without this member the result is an empty map, not a failure. If a key occurs twice, the
    // pair visited later wins.
    if (const Value* pairs = Instance(value, DICTIONARY).Find("KeyValuePairs")) {
        for (const auto& [index, item] : Follow<Array>(*pairs).items) {
            const auto& pair = Instance(item, PAIR);
            flags[Int(Required(pair, "key"))] = Bool(Required(pair, "value"));
        }
    }
    return flags;
}

void InstanceBuilder::Add(std::string_view name, Type type, Value value) {
    // The slot's number is the count of members so far, so it must be taken before the layout
    // grows.
    members.emplace(layout.members.size(), std::move(value));
    layout.members.push_back({std::string(name), std::move(type)});
}

void InstanceBuilder::AddInt(std::string_view name, int value) {
    Add(name, Codec<int>::Declared(), Scalar::FromBits(Primitive::INT32, value));
}

engine::nrbf::Instance InstanceBuilder::Finish() {
    return {std::make_shared<engine::nrbf::Class>(std::move(layout)), std::move(members)};
}

Type RecordType(std::string_view className) {
    return {.kind = Type::CLASS, .className = std::string(className), .library = std::string(APP_LIBRARY)};
}

Type ListType(const Type& element) {
    return Generic(LIST, Argument(element));
}

Type FlagsType() {
    return OfIntAndBool(DICTIONARY);
}

Scalar WriteDate(Ticks date) {
    // A time before the year 1 becomes tick 0, one after 9999 the last tick. That is below 2^62,
    // so the two zone bits stay 0.
    return Scalar::FromBits(Primitive::DATE_TIME,
                            std::clamp(date + YEAR_1_TO_1970, Ticks{}, LAST_DATE).count());
}

Reference WriteList(Graph& graph, const Type& element, const std::vector<Value>& items) {
    InstanceBuilder list(ListType(element));
    list.Add("_items", ArrayOf(element), WriteArray(graph, element, items));
    list.AddInt("_size", std::ssize(items));
    list.AddInt("_version", 0);
    return graph.Add(list.Finish());
}

Reference WriteFlags(Graph& graph, const std::map<int, bool>& flags) {
    const Type pairType = OfIntAndBool(PAIR);
    std::vector<Value> pairs;
    for (const auto& [key, flag] : flags) {
        InstanceBuilder pair(pairType);
        pair.AddInt("key", key);
        pair.Add("value", Codec<bool>::Declared(), Codec<bool>::Write(graph, flag));
        // Added as a value type, because .NET's KeyValuePair is a struct, unlike the dictionary
        // around it.
        pairs.emplace_back(graph.AddValueType(pair.Finish()));
    }

    const Type comparerType = Generic(COMPARER, Argument(Codec<int>::Declared()));
    InstanceBuilder dictionary(FlagsType());
    dictionary.AddInt("Version", 0);
    dictionary.Add("Comparer", comparerType, graph.Add(InstanceBuilder(comparerType).Finish()));
    dictionary.AddInt("HashSize", std::ssize(flags));
    dictionary.Add("KeyValuePairs", ArrayOf(pairType), WriteArray(graph, pairType, pairs));
    return graph.Add(dictionary.Finish());
}

}  // namespace kiro::save
