/*
 * Reads a stored object graph, writes it and reads it again, and feeds the reader streams that are
 * cut off or false. A graph keeps its objects by id, and members and array items point to them
 * with a Reference, so following one means a look-up in graph.objects. Reading gives a result that
 * tests false on failure and then carries an error text.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/nrbf/graph.h"

namespace engine::nrbf {
namespace {

using namespace std::string_literals;

/// Written by an independent serialiser: one object with a member of every kind.
std::string EveryKind() {
    return *ReadFile("engine/storage/every_kind.nrbf");
}

void ExpectEveryKind(const Graph& graph) {
    const auto& root = std::get<Instance>(graph.objects.at(graph.root.id));
    const auto scalar = [&](const char* name) { return std::get<Scalar>(*root.Find(name)); };
    const auto array = [&](const char* name) {
        return std::get<Array>(graph.objects.at(std::get<Reference>(*root.Find(name)).id));
    };
    EXPECT_EQ(scalar("c").bytes, "ä");
    EXPECT_EQ(scalar("d").bytes, "1.5");
    EXPECT_EQ(scalar("boxed").Bits(), 7);
    EXPECT_EQ(scalar("last").Bits(), 42);
    // Items are keyed by index, and index 1 has no entry.
    EXPECT_THAT(array("texts").items, testing::ElementsAre(testing::Key(0), testing::Key(2)));
    EXPECT_EQ(std::get<Scalar>(array("grid").items.at(3)).Bits(), 4);
    EXPECT_EQ(array("jagged").length, 2);
    // The array leads back to the root, which ids allow without endless nesting.
    EXPECT_EQ(std::get<Reference>(array("self").items.at(0)).id, graph.root.id);
}

TEST(Nrbf, ReadsAndWritesEveryKindOfValue) {
    const Graph graph = *Read(EveryKind());
    ExpectEveryKind(graph);
    ExpectEveryKind(*Read(Write(graph)));
}

TEST(Nrbf, RefusesCutOffStreams) {
    const std::string whole = EveryKind();
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(Read(whole.substr(0, size))) << size;
}

TEST(Nrbf, RefusesHostileStreams) {
    const std::string header = EveryKind().substr(0, 17);
    // The suffix keeps the zero bytes; without it the text would end at the first one.
    const std::string arrayOfOne = "\x10\1\0\0\0\1\0\0\0"s;
    std::string nested;
    // Each array's one place is filled by the next array, 100,000 deep.
    for (int i = 0; i < 100'000; ++i) nested += arrayOfOne;

    const std::pair<std::string, const char*> cases[] = {
        {"\x0F\1\0\0\0\xFF\xFF\xFF\x7F\x08"s, "beyond the end"},
        {"\x06\1\0\0\0\xFF\xFF\xFF\xFF\x07"s, "beyond the end"},
        {"\x10\1\0\0\0\xFF\xFF\xFF\xFF"s, "negative"},
        {arrayOfOne + "\x09\x63\0\0\0"s, "reference to nothing"},
        {arrayOfOne + "\x0D\x02", "more nulls"},
        {nested, "too deeply"},
    };
    for (const auto& [body, error] : cases)
        EXPECT_THAT(Read(header + body + "\x0B").Error(), testing::HasSubstr(error));
}

}  // namespace
}  // namespace engine::nrbf
