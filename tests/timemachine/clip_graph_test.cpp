/*
 * Checks how the clip table is read and how the graph built from it chooses where to travel. The
 * graph tests feed small tables through Read, move with Arrive and compare clip IDs. Since the
 * choice depends on the clips visited before, the order of the Arrive calls is part of each case.
 */
#include "timemachine/clip_graph.h"

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/chance.h"
#include "engine/core/lasting.h"
#include "timemachine/clip_table.h"

namespace kiro::timemachine {
namespace {

using testing::ElementsAre;
using enum Direction;

// The first line is skipped even though it would pass as a row. Row 2 falls out for having six
// fields and row 3 for a year that is no number, while row 4 may have an eighth field and no line
// break at its end. Tags come from the seventh field and are not trimmed; an empty field gives one
// empty tag.
TEST(ClipTable, SkipsTheHeaderAndBadLinesAndReadsTheLast) {
    const auto clips = ReadClipTable(
        "9;1971;header;;;;\n"
        " +1 ;1980;Eis;Kalt;http://a/1;HTTP://a/2;Eis, Schnee\r\n"
        "2;1980;six;fields;only;here\n"
        "3;bald;;;;;\n"
        "4;1975;;;;;;eighth");
    ASSERT_EQ(clips.size(), 2);
    EXPECT_EQ(clips[0].ID, 1);
    EXPECT_EQ(clips[0].streamJSON, "https://a/1");
    EXPECT_EQ(clips[0].thumbnailUrl, "HTTP://a/2");
    EXPECT_THAT(clips[0].tags, ElementsAre("Eis", " Schnee"));
    EXPECT_THAT(clips[1].tags, ElementsAre(""));
}

TEST(ClipTable, DerivesAStreamOnlyWhereTheRuleApplies) {
    // The folder comes from the second address and the name a5 from the list in the first. A list
    // of four names gives no result, nor does a second address without a folder.
    EXPECT_EQ(DeriveStreamUrl("//h/,a1,a2,a3,a4,a5,.csmil", "//g/x/a2.mp4"), "//g/x/a5.mp4");
    EXPECT_FALSE(DeriveStreamUrl("//h/,a1,a2,a3,a4", "//g/x/a2.mp4"));
    EXPECT_FALSE(DeriveStreamUrl("//h/,a1,a2,a3,a4,a5", "2.mp4"));
}

struct Clips : testing::Test {
    struct Row {
        int id;
        int year;
        const char* tags = "";
    };

    // Clears what outlives a single test, so that no state reaches the next one.
    ~Clips() override { engine::ResetLasting(); }

    ZQ_ContentData* Read(const std::vector<Row>& rows) {
        // The reader drops the first line, so a header has to stand in front of the rows.
        std::string table = "header\n";
        for (const Row& row : rows) table += fmt::format("{};{};;;;;{}\n", row.id, row.year, row.tags);
        return graph.InitContentData(table);
    }

    // The id must be in the table, since the result is dereferenced unchecked.
    void Arrive(int id) { graph.Arrive(*graph.GetContentDataFor(id)); }
    static int Id(const ZQ_ContentData* clip) { return clip ? clip->ID : -1; }

    std::vector<std::string> Links() const {
        std::vector<std::string> links;
        for (const auto& link : graph.Current()->GetConnections()) {
            links.push_back(fmt::format("{} {}", link.GetNeighbor(*graph.Current()).ID, link.getTag()));
        }
        return links;
    }

    // Seeded for repeatable choices, and declared before the graph so that it is there first and
    // goes last.
    engine::Chance chance{7};
    ClipGraph graph;
};

TEST_F(Clips, TheLastIntroOpensOrElseAnyClip) {
    ZQ_ContentData* intro = Read({{0, 1990}, {1, 1980}, {0, 1971}});
    EXPECT_EQ(intro->year, 1971);
    // The opening clip is not offered by its year, while the other clip with ID 0 is.
    EXPECT_FALSE(graph.FirstOfYear(1971));
    EXPECT_EQ(Id(graph.FirstOfYear(1990)), 0);

    EXPECT_EQ(Id(Read({{5, 1980}})), 5);
    EXPECT_FALSE(Read({}));
}

TEST_F(Clips, NeighboursShareATagOrFillUpByYear) {
    Read({{1, 2000, "a,b"}, {2, 1990, "x"}, {3, 2010, "a"}, {4, 1980, "y"}, {5, 2020, "b"}, {6, 2015, "z"}});
    Arrive(5);
    Arrive(1);
    // Clip 3 shares the tag a. Clip 5 shares b but has just been visited, so 4 (1980) and 2 (1990)
    // fill the list, ahead of 6 (2015).
    EXPECT_THAT(Links(), ElementsAre("3 a", "4 y", "2 x"));
}

TEST_F(Clips, AWalkAlwaysHasThreeOtherClipsToGoTo) {
    graph.Arrive(*Read({{0, 1971, "a"}, {1, 1972, "a,a"}, {2, 1973, "a,b"}, {3, 1974, "b"}, {4, 1975, "c"}}));
    for (int step = 0; step < 20; ++step) {
        ZQ_ContentData& here = *graph.Current();
        std::set<int> ids{here.ID};
        for (const auto& link : here.GetConnections()) ids.insert(link.GetNeighbor(here).ID);
        // The current clip and three different neighbours make four; a neighbour linked twice, say
        // through "a,a", would make the set smaller. With five clips and twenty steps, visited
        // clips have to come round again.
        ASSERT_EQ(ids.size(), 4);
        graph.Arrive(here.GetConnections()[step % 3].GetNeighbor(here));
    }
}

TEST_F(Clips, TheLeverInTheCockpitGoesByYear) {
    Read({{1, 1975}, {2, 1980}, {3, 1980}, {4, 1990}, {5, 2000}, {6, 2001}, {7, 2002}, {8, 2003}});
    Arrive(4);
    // Two clips share 1980: going back finds the later row, going forward the earlier one. For
    // 1991 the next later year, 2000, answers.
    EXPECT_EQ(Id(graph.DestinationByYear(BACK, 1980)), 3);
    EXPECT_EQ(Id(graph.DestinationByYear(FORWARD, 1980)), 2);
    EXPECT_EQ(Id(graph.DestinationByYear(FORWARD, 1991)), 5);
    EXPECT_EQ(Id(graph.DestinationByYear(BACK, 1974)), -1);

    // Clip 4 is itself from 1990 but is the current one, so the lever goes on to 1980.
    EXPECT_EQ(Id(graph.DestinationByYear(BACK, 1990)), 3);
    EXPECT_THAT(graph.Used(), testing::IsEmpty());

    Arrive(3);
    Arrive(1);
    // Clip 3 has been visited by now, so the other clip of 1980 is chosen.
    EXPECT_EQ(Id(graph.DestinationByYear(BACK, 1980)), 2);
}

TEST_F(Clips, TheLeverInFullScreenGoesToTheNearestFreshClip) {
    graph.Arrive(
        *Read({{0, 1971}, {1, 1975}, {2, 1980}, {3, 1985}, {4, 1990}, {5, 2000}, {6, 2001}, {7, 2002}}));
    EXPECT_EQ(Id(graph.NextDestination(FORWARD)), -1);
    Arrive(2);
    Arrive(1);
    EXPECT_EQ(Id(graph.NextDestination(BACK)), -1);
    // Clip 2 is nearer but visited, so 3 follows. From 3 nothing fresh lies further back, and the
    // visited 2 is the answer after all.
    EXPECT_EQ(Id(graph.NextDestination(FORWARD)), 3);
    Arrive(3);
    EXPECT_EQ(Id(graph.NextDestination(BACK)), 2);
}

}  // namespace
}  // namespace kiro::timemachine
