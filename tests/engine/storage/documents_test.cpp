/*
 * Runs the XML and JSON readers over sound, broken and very deep text. Parsing gives a result that
 * tests false on failure. Look-ups on a good one can be chained without checks, since a missing
 * node or value reads as empty or as the caller's fallback.
 */
#include <gmock/gmock.h>

#include "engine/storage/json.h"
#include "engine/storage/xml.h"

namespace engine {
namespace {

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

TEST(Xml, SelectsNodesThatOutliveTheirDocument) {
    // The parsed document is a temporary that ends with this statement, so the nodes must keep
    // alive what they read from.
    const auto items =
        Xml::Parse(R"(<r><list><item id="1"><t>a &amp;<b>&#228;</b><![CDATA[<c>]]></t><t>2</t></item>
                                     <item/></list><item/></r>)")
            ->Select("//list/item");
    // The third item lies outside the list.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].Attribute("id"), "1");
    EXPECT_EQ(items[0].ChildText("t"), "a &ä<c>");
    EXPECT_EQ(items[0].Children("t").size(), 2);
    EXPECT_EQ(items[0].SelectFirst("t/b").Text(), "ä");
    EXPECT_FALSE(items[1].Child("t"));
    EXPECT_EQ(items[1].Child("t").ChildText("b"), "");
    EXPECT_TRUE(items[1].Child("t").Select("b").empty());
}

TEST(Xml, BrokenTextIsAFailure) {
    for (const char* broken : {"", "text", "<a><b></a>", "<a>"}) EXPECT_FALSE(Xml::Parse(broken)) << broken;
    // Every tag is closed here; the depth alone makes it fail.
    EXPECT_FALSE(Xml::Parse(Repeated("<a>", 100'000) + Repeated("</a>", 100'000)));
}

TEST(Json, WhatIsMissingOrOfAnotherKindReadsAsTheFallback) {
    const Json json = *Json::Parse(R"({"a": {"list": [1, "\u00e4", 1e99]}, "none": null})");
    const auto items = json["a"]["list"].Items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].Int(), 1);
    EXPECT_EQ(items[1].String(), "ä");
    EXPECT_EQ(items[1].Int(-1), -1);
    // 1e99 is a number, but no int can hold it.
    EXPECT_EQ(items[2].Int(-1), -1);
    EXPECT_FALSE(json["none"]);
    EXPECT_EQ(json["a"]["list"]["b"]["c"].String("-"), "-");
}

TEST(Json, BrokenTextIsAFailureAndDepthIsHarmless) {
    for (const char* broken : {"", "{", "{} x", "1e999"}) EXPECT_FALSE(Json::Parse(broken)) << broken;
    EXPECT_EQ(Json::Parse(Repeated("[", 100'000) + Repeated("]", 100'000))->Items().size(), 1);

    // A limit counts the levels of arrays and objects, and not what strings hold.
    EXPECT_TRUE(Json::Parse(R"({"a": [["[[[["]]})", 3));
    // One object and three arrays make four levels, one over the limit.
    EXPECT_FALSE(Json::Parse(R"({"a": [[[]]]})", 3));
    EXPECT_THAT(Json::Parse(Repeated("[", 100'000) + Repeated("]", 100'000), 8).Error(),
                testing::HasSubstr("deeper than 8"));
}

}  // namespace
}  // namespace engine
