/*
 * Turns short RSS items into Audiobook objects and checks what is derived from them: sort title,
 * type, age, letter, date and id. The parsed items also feed the singletons behind the filter and
 * the list of downloads, which work on a temporary data folder. Resetting those singletons
 * separates the tests from each other and, within the last one, stands for a restart.
 */
#include <gmock/gmock.h>

#include "engine/storage/temp_folder.h"
#include "media/audio/audio_mt_filter.h"
#include "media/audio/audio_mt_xml_parser.h"
#include "media/audio/savegame.h"
#include "media/services/mt_save.h"

namespace kiro::media {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using std::chrono::sys_days;

struct AudioCatalogue : testing::Test {
    // The body runs before the members are destroyed, so the singletons are reset while the
    // temporary folder still exists.
    ~AudioCatalogue() override { ResetStatics(); }

    static Audiobooks Parse(const std::string& items) {
        Audiobooks parsed;
        EXPECT_TRUE(AudioMTXMLParser::Parse("<rss><channel>" + items + "</channel></rss>", parsed));
        return parsed;
    }
    // The enclosure is added here because Parse leaves out an item without one, and at(0) would
    // then throw.
    static Audiobook Item(const std::string& children,
                          const std::string& url = "https://a.example/123/7.mp3") {
        return Parse("<item>" + children + "<enclosure url='" + url + "'/></item>").at(0);
    }

    TempFolder folder;
    DataFolder data{folder.Root()};
};

TEST_F(AudioCatalogue, ReadsAnItemAndCountsIt) {
    MTSave::Get().AddFavAudio(7);
    const Audiobook item = Item(R"(
        <title>Das H&#246;rspiel: Der "Mond" &amp; die Radiogeschichte</title>
        <description><![CDATA[<p>Ab 4 Jahren, besser ab 6 Jahren, nicht erst ab 16 Jahren</p>]]></description>
        <itunes:duration>00:12:30</itunes:duration><itunes:image href="https://a.example/x~_v-Podcast.jpg"/>)");
    EXPECT_EQ(item.Sorttitel(), "Hörspiel: Mond & die Radiogeschichte");
    EXPECT_EQ(item.Typ(), Audiobook::RADIO_PLAY);
    // The description names 4, 6 and 16, so taking simply the first, last, lowest or highest
    // number would fail.
    EXPECT_EQ(item.Altersfreigabe(), 6);
    EXPECT_EQ(item.Duration(), "00:12:30");
    EXPECT_EQ(item.StartPic(), "https://a.example/x~_v-TeaserAufmacher.jpg");
    // 8 is the place of H in the alphabet, the first letter of the sort title once "Das" is gone.
    // The item counts as a favourite through the 7 in its default address.
    EXPECT_TRUE(AudioMTFilter::Get().IsValidCharacterFilter(FilterState::FAVOURITES, 8));
    EXPECT_FALSE(AudioMTFilter::Get().IsValidFilter(Audiobook::RADIO_STORY, 1));
}

TEST_F(AudioCatalogue, DerivesTheLetter) {
    // The value is the character code less 64: Z is 90 and gives 26, the k behind the article
    // "Die" is 107 and gives 43, Ä is 196 and gives 132. A small ä counts as a plain a, 97 - 64 =
    // 33.
    for (const auto& [title, letter] : std::map<std::string, int>{
             {"Die kleine Raupe", 43}, {"Zebra", 26}, {"äh", 33}, {"Ärger", 132}, {"", 0}}) {
        EXPECT_EQ(Item("<title>" + title + "</title>").SortCharacterAsInt(), letter) << title;
    }
}

TEST_F(AudioCatalogue, ReadsOneFormOfDate) {
    EXPECT_EQ(Item("<pubDate>Tue, 05 Mar 2019 10:00:00 +0100</pubDate>").PubDate(), sys_days{2019y / 3 / 5});
    EXPECT_EQ(Item("<pubDate>\n    Tue, 05 Mar 2019 10:00:00 +0100\n  </pubDate>").PubDate(),
              sys_days{2019y / 3 / 5});
    // An odd date does not cost the item its place in the list; it falls back to 1 January 1990.
    for (const std::string odd :
         {"Mon, 1 Jan 2019 10:00:00", "Sat, 30 Feb 2019 10:00", "Die, 05 Mär 2019 1", ""}) {
        EXPECT_EQ(Item("<pubDate>" + odd + "</pubDate>").PubDate(), sys_days{1990y / 1 / 1}) << odd;
    }
}

TEST_F(AudioCatalogue, TakesTheIdFromTheAddressOrElseFromTheTitle) {
    // The id expected from the title alone, hence the same for different addresses. "/1234/5.mp3"
    // has a folder of four digits instead of three, and 99999999999 does not fit an int.
    constexpr int HASH = -1598248192;
    for (const auto& [path, id] : std::map<std::string, int>{{"/123/456789_000.mp3", 456789},
                                                             {"/111/22/x/333/44.mp3", 44},
                                                             {"/123/456/789.mp3", 456},
                                                             {"/1234/5.mp3", HASH},
                                                             {"/feed/917/0/name.mp3", HASH},
                                                             {"/123/name.mp3", HASH},
                                                             {"/123/99999999999.mp3", HASH}}) {
        EXPECT_EQ(Item("<title>Bären grüßen 🐻</title>", "https://a.example" + path).ZMDBID(), id) << path;
    }
}

TEST_F(AudioCatalogue, SkipsWhatCannotBePlayedAndRefusesABrokenFeed) {
    EXPECT_THAT(Parse("<item><title>Nur Text</title></item>"), testing::IsEmpty());
    Audiobooks items;
    EXPECT_FALSE(AudioMTXMLParser::Parse("<rss><channel><item>", items));
}

TEST_F(AudioCatalogue, ChangesToAnEarlierListOfDownloadsSurviveARestart) {
    ASSERT_TRUE(
        WriteFile(folder / "downloadedAudio.gd", *ReadFile("app/services/saves/typical/downloadedAudio.gd")));
    Savegame::Get().RemoveDownloadedAudio(Item("", "https://a.example/123/456789.mp3"), false);
    Savegame::Get().AddDownloadedAudio(Item("<title>Neu</title>"), true);
    // Puts the changes on disk, so that after the reset the next Get can load them from there.
    Savegame::flush();

    ResetStatics();
    const Audiobooks& plays = Savegame::Get().GetDownloadedAudio(false);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Titel(), "Radiogeschichte: Bären grüßen");
    EXPECT_EQ(plays[0].PubDate(), sys_days{2020y / 2 / 29});
    EXPECT_EQ(plays[0].DownloadSize(), "11.5");
    EXPECT_EQ(Savegame::Get().GetDownloadedAudio(true).at(1).Titel(), "Neu");
}

}  // namespace
}  // namespace kiro::media
