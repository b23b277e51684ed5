#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/nrbf/graph.h"

// How each type that a record may hold appears in a save file's object graph.
namespace kiro::save {

using engine::nrbf::Graph;
using engine::nrbf::Primitive;
using engine::nrbf::Reference;
using engine::nrbf::Scalar;
using engine::nrbf::Type;
using engine::nrbf::Value;

/// A time as the files count it: steps of 100 ns, here from 1970.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Takes values out of a graph, and throws a `Failure` at any that is not what the record expects.
class Source {
public:
    explicit Source(const Graph& read) : graph(read) {}

    int Int(const Value& value);
    bool Bool(const Value& value);
    Ticks Date(const Value& value);
    std::string Text(const Value& value);
    /// An instance of the class, from whatever library; a generic class is named without its arguments.
    const engine::nrbf::Instance& Instance(const Value& value, std::string_view className);
    /// The elements of a list, without the null ones.
    std::vector<Value> List(const Value& value);
    std::map<int, bool> Flags(const Value& value);

private:
    template <class T>
    const T& Follow(const Value& value);
    void Spend(std::size_t bytes);

    const Graph& graph;
    // Shared references let a small file describe a huge record.
    std::size_t allowance = 256 << 20;
};

/// Puts an instance together, member by member.
class InstanceBuilder {
public:
    explicit InstanceBuilder(const Type& type) : layout{type.className, type.library} {}

    void Add(std::string_view name, Type type, Value value);
    void AddInt(std::string_view name, int value);
    engine::nrbf::Instance Finish();

private:
    engine::nrbf::Class layout;
    engine::nrbf::Slots members;
};

Type RecordType(std::string_view className);
Type ListType(const Type& element);
Type FlagsType();
Scalar WriteDate(Ticks date);
Reference WriteList(Graph& graph, const Type& element, const std::vector<Value>& items);
Reference WriteFlags(Graph& graph, const std::map<int, bool>& flags);

template <class T>
concept Record = requires {
    std::string_view(T::CLASS_NAME);
};

/// For each type: how a member of it is `Declared`, and how to `Read` and `Write` one.
template <class T>
struct Codec;

template <>
struct Codec<int> {
    static Type Declared() { return {Type::PRIMITIVE, Primitive::INT32}; }
    static int Read(Source& source, const Value& value) { return source.Int(value); }
    static Scalar Write(Graph&, int number) { return Scalar::FromBits(Primitive::INT32, number); }
};

template <>
struct Codec<bool> {
    static Type Declared() { return {Type::PRIMITIVE, Primitive::BOOLEAN}; }
    static bool Read(Source& source, const Value& value) { return source.Bool(value); }
    static Scalar Write(Graph&, bool flag) { return Scalar::FromBits(Primitive::BOOLEAN, flag); }
};

template <>
struct Codec<std::string> {
    static Type Declared() { return {Type::STRING}; }
    static std::string Read(Source& source, const Value& value) { return source.Text(value); }
    static Reference Write(Graph& graph, const std::string& text) { return graph.Add(text); }
};

template <class Clock, class Duration>
struct Codec<std::chrono::time_point<Clock, Duration>> {
    using Time = std::chrono::time_point<Clock, Duration>;

    static Type Declared() { return {Type::PRIMITIVE, Primitive::DATE_TIME}; }
    static Time Read(Source& source, const Value& value) {
        return Time(std::chrono::floor<Duration>(source.Date(value)));
    }
    static Scalar Write(Graph&, Time time) { return WriteDate(time.time_since_epoch()); }
};

template <>
struct Codec<std::map<int, bool>> {
    static Type Declared() { return FlagsType(); }
    static std::map<int, bool> Read(Source& source, const Value& value) { return source.Flags(value); }
    static Reference Write(Graph& graph, const std::map<int, bool>& flags) {
        return WriteFlags(graph, flags);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static Type Declared() { return ListType(Codec<T>::Declared()); }

    static std::vector<T> Read(Source& source, const Value& value) {
        std::vector<T> list;
        for (const Value& item : source.List(value)) list.push_back(Codec<T>::Read(source, item));
        return list;
    }

    static Reference Write(Graph& graph, const std::vector<T>& list) {
        std::vector<Value> items;
        for (const T& item : list) items.emplace_back(Codec<T>::Write(graph, item));
        return WriteList(graph, Codec<T>::Declared(), items);
    }
};

template <Record T>
struct Codec<T> {
    static Type Declared() { return RecordType(T::CLASS_NAME); }

    static T Read(Source& source, const Value& value) {
        const auto& instance = source.Instance(value, T::CLASS_NAME);
        T record;
        T::Members(record, [&]<class Member>(std::string_view name, Member& member) {
            if (const Value* stored = instance.Find(name)) member = Codec<Member>::Read(source, *stored);
        });
        return record;
    }

    static Reference Write(Graph& graph, const T& record) {
        InstanceBuilder builder(Declared());
        T::Members(record, [&]<class Member>(std::string_view name, const Member& member) {
            builder.Add(name, Codec<Member>::Declared(), Codec<Member>::Write(graph, member));
        });
        return graph.Add(builder.Finish());
    }
};

/// The pointer must not be empty.
template <Record T>
struct Codec<std::shared_ptr<T>> {
    static Type Declared() { return Codec<T>::Declared(); }
    static std::shared_ptr<T> Read(Source& source, const Value& value) {
        return std::make_shared<T>(Codec<T>::Read(source, value));
    }
    static Reference Write(Graph& graph, const std::shared_ptr<T>& record) {
        return Codec<T>::Write(graph, *record);
    }
};

}  // namespace kiro::save
