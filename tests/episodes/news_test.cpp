/*
 * Checks how the configuration file becomes billboards in the village and slides in the news
 * scene, and what remains of them without a network. The tests override that file or single
 * pictures on the test host, open a scene and read the sprites, the kept files, the preferences or
 * the state that a link has set. Several open the same scene more than once, because what a
 * billboard kept in one opening is what it shows in a later one that is offline or fails. The
 * Advent test sets the app's date instead.
 */
#include <map>

#include "episodes/episodes_test.h"
#include "episodes/news/aktuelles_litfass.h"
#include "episodes/news/aktuelles_season_controller.h"
#include "episodes/news/aktuelles_slide.h"

namespace kiro::episodes {
namespace {

using namespace testing;

constexpr const char* CONFIGURATION = "/_kiroapp/kiroapp.xml";

TEST(Configuration, IdsMatchExactlyAndAddressesBecomeSecure) {
    constexpr const char* TEXT = R"(<config>
        <aktuelles><bild>http://h/column.png</bild><aktuell><ueberschrift>A</ueberschrift></aktuell><aktuell/></aktuelles>
        <objekte>
          <objekt><objekt_id>Plakat_am_Zaun</objekt_id></objekt>
          <objekt><objekt_id>plakat_am_zaun</objekt_id><objekt_bild>http://h/fence.png</objekt_bild>
                  <video><streamAdaptiv>http://h/v.js</streamAdaptiv><gueltigab>1</gueltigab></video></objekt>
        </objekte></config>)";
    // The second call appends to the same vector, so the list ends with two slides and one object.
    // The column's picture is shared by both slides, even the empty one, and the object whose id
    // differs only in its capitals is left out.
    std::vector<Aktuelles> entries;
    ASSERT_TRUE(AktuellesXMLParser::Parse(TEXT, entries));
    ASSERT_TRUE(AktuellesXMLParser::Parse("plakat_am_zaun", TEXT, entries));
    EXPECT_THAT(entries,
                ElementsAre(FieldsAre("https://h/column.png", "A", "", "", "", "", "", "", ""),
                            FieldsAre("https://h/column.png", "", "", "", "", "", "", "", ""),
                            FieldsAre("https://h/fence.png", "", "", "", "", "https://h/v.js", "1", "", "")));
}

class Billboards : public EpisodesTest {
protected:
    // A billboard without an image does not count, nor does one that still shows the poster it has
    // when nothing was loaded.
    static int WithPicture() {
        return std::ranges::count_if(All<AktuellesLitfass>(), [](const AktuellesLitfass* billboard) {
            return billboard->DynamicImage &&
                   billboard->DynamicImage->sprite != Sprite{"world/village/poster"};
        });
    }
    /// Gives the world objects these pictures, by object id.
    void Hang(const std::map<std::string, std::string>& pictures) {
        std::string objects;
        for (const auto& [id, picture] : pictures) {
            objects += "<objekt><objekt_id>" + id + "</objekt_id><objekt_bild>" + picture +
                       "</objekt_bild></objekt>";
        }
        Host().Override(CONFIGURATION, {.body = "<config><objekte>" + objects + "</objekte></config>"});
    }
    void HangOnFence(const std::string& picture) { Hang({{"plakat_am_zaun", picture}}); }

    /// The picture that a billboard keeps for offline, as its preference names it.
    static Path KeptFile(const std::string& key = "zaun_last_saved_image") {
        return CacheFile("/aktuelles/", Preferences::Get().GetString(key));
    }
    // The scene must hold a billboard of this type, as the result of the search is used unchecked.
    // The reference points into the scene and not into the local vector, so it lasts as long as
    // the billboard keeps its image.
    static const Sprite& Shown(NewsSource::DataType type) {
        const auto boards = All<AktuellesLitfass>();
        return (*std::ranges::find(boards, type, &AktuellesLitfass::dataType))->DynamicImage->sprite;
    }
};

TEST_F(Billboards, OfflineTheyShowWhatTheyKeptUnderOnePopUp) {
    Open("StartScene", GoOffline);
    EXPECT_EQ(WithPicture(), 0);
    Play("tap Hide\nuntil target ToggleShowNavigation");

    Open("StartScene");
    EXPECT_EQ(WithPicture(), 4);
    EXPECT_FALSE(driver->Has("Hide"));

    Open("StartScene", GoOffline);
    EXPECT_EQ(WithPicture(), 4);
    Play("tap Hide\nuntil target ToggleShowNavigation");
}

TEST_F(Billboards, ANewPictureReplacesTheLastAndNothingOutsideTheFolder) {
    Open("StartScene", [&] { HangOnFence(Host().Url("/aktuelles/zaun.png")); });
    // The path is taken before the next opening, since that changes the preference from which
    // KeptFile builds it.
    const Path first = KeptFile();
    EXPECT_TRUE(FileExists(first));
    Open("StartScene", [&] { HangOnFence(Host().Url("/aktuelles/baum.png")); });
    EXPECT_FALSE(FileExists(first));
    EXPECT_TRUE(FileExists(KeptFile()));

    // The preference is made to name a file outside the picture folder as the last picture.
    // Replacing a picture removes the old file, and here that must not follow the name out of the
    // folder.
    const Path precious = DataFolder::Get().Root() / "precious";
    ASSERT_TRUE(WriteFile(precious, "mine"));
    Open("StartScene", [&] {
        Preferences::Get().SetString("zaun_last_saved_image", "../precious");
        HangOnFence(Host().Url("/aktuelles/zaun.png"));
    });
    EXPECT_TRUE(FileExists(precious));

    // An empty address is no failed download: no pop-up appears, and the picture kept before
    // stays. Its name is made of the preference key and the stem of the address, so zaun.png gives
    // zaun_last_saved_image_zaun and a dot.
    Open("StartScene", [&] { HangOnFence(""); });
    EXPECT_FALSE(driver->Has("Hide"));
    EXPECT_THAT(KeptFile().filename().string(), StartsWith("zaun_last_saved_image_zaun."));
    EXPECT_TRUE(FileExists(KeptFile()));
}

TEST_F(Billboards, AFailedUpdateKeepsTheLastPictureToShowOffline) {
    Open("StartScene", [&] { HangOnFence(Host().Url("/aktuelles/zaun.png")); });
    const Path last = KeptFile();
    // One failure is an error status, the other an answer that breaks off midway. Neither may
    // replace the kept file or the preference that names it.
    for (const demo::Answer& failure : {demo::Answer{.status = 500}, demo::Answer{.cutOff = true}}) {
        Open("StartScene", [&] {
            HangOnFence(Host().Url("/aktuelles/neu.png"));
            Host().Override("/aktuelles/neu.png", failure);
        });
        EXPECT_TRUE(driver->Has("Hide"));
        // The size tells the pictures apart: zaun.png is 300 by 400, baum.png 400 by 300.
        EXPECT_EQ(Shown(NewsSource::DataType::ZAUN).size, Vec2(300, 400));
        EXPECT_EQ(KeptFile(), last);
    }
    Open("StartScene", GoOffline);
    EXPECT_EQ(Shown(NewsSource::DataType::ZAUN).size, Vec2(300, 400));
}

TEST_F(Billboards, EachKeepsAFileOfItsOwnAndAddressesThatEndAlikeDoNotShareOne) {
    Open("StartScene", [&] {
        const std::string fence = Host().Url("/aktuelles/zaun.png");
        // Both billboards get the same address, so only the key in the file name keeps their files
        // apart.
        Hang({{"plakat_am_zaun", fence}, {"schild_am_baum", fence}});
    });
    EXPECT_NE(KeptFile(), KeptFile("baum_last_saved_image"));
    EXPECT_TRUE(FileExists(KeptFile()) && FileExists(KeptFile("baum_last_saved_image")));

    // The first pass loads the pictures, the second is offline and must find them in the kept
    // files. The plus turns the lambda and the function into plain function pointers, which gives
    // the list a single element type.
    for (const auto& network : {+[] {}, +GoOffline}) {
        Open("StartScene", [&] {
            // This address also ends in zaun.png but leads to the picture of baum.png. If files
            // were told apart by the last part of the address alone, both billboards would show
            // the same picture.
            Host().Override("/neu/zaun.png", {.redirect = Host().Url("/aktuelles/baum.png")});
            Hang({{"plakat_am_zaun", Host().Url("/neu/zaun.png")},
                  {"schild_am_baum", Host().Url("/aktuelles/zaun.png")}});
            network();
        });
        EXPECT_EQ(Shown(NewsSource::DataType::ZAUN).size, Vec2(400, 300));
        EXPECT_EQ(Shown(NewsSource::DataType::BAUM).size, Vec2(300, 400));
    }
}

TEST_F(Billboards, TheWallPlaysItsVideoAndFollowsItsLink) {
    Open("StartScene", [] { ReturnPosition::ReturnTo(64); });
    Play("tap PlayVideo\nwait 0.5\nuntil target OpenAppLink\ntap OpenAppLink\nuntil scene Zufallssendung");
    EXPECT_THAT(Played(), ElementsAre(Host().Url("/clips/town/master.m3u8")));
}

TEST_F(Billboards, AdventLightsACandleEachSundayEveryYear) {
    struct Advent {
        DateTime eve, first, fourth, epiphany;
    };
    // The fourth Sunday is the last one before 25 December and the first lies 21 days earlier. In
    // 2022 Christmas Day is itself a Sunday and does not count, so the fourth is 18 December and
    // the first 27 November.
    const Advent advents[] = {
        {{2019, 11, 30, 23, 59}, {2019, 12, 1}, {2019, 12, 22}, {2020, 1, 6}},
        {{2021, 11, 27, 23, 59}, {2021, 11, 28}, {2021, 12, 19}, {2022, 1, 6}},
        {{2022, 11, 26, 23, 59}, {2022, 11, 27}, {2022, 12, 18}, {2023, 1, 6}},
        {{2026, 11, 28, 23, 59}, {2026, 11, 29}, {2026, 12, 20}, {2027, 1, 6}},
        {{2027, 11, 27, 23, 59}, {2027, 11, 28}, {2027, 12, 19}, {2028, 1, 6}},
        {{2030, 11, 30, 23, 59}, {2030, 12, 1}, {2030, 12, 22}, {2031, 1, 6}},
    };
    for (const Advent& advent : advents) {
        // The candles still burn at the epiphany entry itself and are out one second later, which
        // pins the end of the season to the second.
        DateTime after = advent.epiphany;
        after.second = 1;
        const std::pair<DateTime, int> days[] = {
            {advent.eve, 0}, {advent.first, 1}, {advent.fourth, 4}, {advent.epiphany, 4}, {after, 0}};
        for (const auto& [day, candles] : days) {
            // The date must be set before the start, so that the scene comes up on that day. Start
            // is used without the settling that Open adds, as offline there are no pictures to
            // wait for.
            date = day;
            Start("StartScene", GoOffline);
            driver->Frames(2);
            const auto& season = The<AktuellesSeasonController>();
            const std::string when =
                fmt::format("{}-{}-{} {}:{}", day.year, day.month, day.day, day.hour, day.minute);
            EXPECT_EQ(std::ranges::count_if(season.flames, [](const auto& flame) { return flame->Active(); }),
                      candles)
                << when;
            EXPECT_EQ(season.spriteRenderer->Enabled(), candles > 0) << when;
        }
    }
    // In between, a candle for each Sunday so far, as in 2022.
    date = DateTime{2022, 12, 3, 12};
    // This Saturday falls after the first Sunday, 27 November, and one day before the second, 4
    // December, so one flame burns.
    Start("StartScene", GoOffline);
    driver->Frames(2);
    EXPECT_EQ(std::ranges::count_if(The<AktuellesSeasonController>().flames,
                                    [](const auto& flame) { return flame->Active(); }),
              1);
}

class Slides : public EpisodesTest {
protected:
    void OpenWithLink(const std::string& keyword) {
        Open("AktuellesScene", [&] {
            // Both values are set to something other than what the links should leave behind, so a
            // link that writes nothing is noticed.
            LiftState::isActivated = true;
            AudioSection::ChooseSection(AudioSection::Podcast::KIROZOOM);
            Host().Override(CONFIGURATION, {.body = "<config><aktuelles><aktuell><applink>" + keyword +
                                                    "</applink></aktuell></aktuelles></config>"});
        });
        Play("tap OpenAppLink\nwait 0.3");
    }
};

TEST_F(Slides, SwipesTurnOnePageAndStopAtTheEnds) {
    Open("AktuellesScene");
    const auto& pager = The<AktuellesInputController>();
    Play("drag 300 640 900 640 0.2\nwait 0.5");
    EXPECT_EQ(pager.stageNumber, 0);
    Play("tap PlayVideo\nwait 0.5\nuntil target PlayVideo");
    EXPECT_THAT(Played(), ElementsAre(Host().Url("/clips/meadow/master.m3u8")));
    // Four swipes reach page 4, and the fifth, for which 4 is listed twice, must leave the pager
    // there.
    for (int page : {1, 2, 3, 4, 4}) {
        Play("drag 900 640 700 640 0.2\nwait 0.5");
        EXPECT_EQ(pager.stageNumber, page);
    }
}

TEST_F(Slides, LinksWriteAllThatTheirSectionReads) {
    OpenWithLink("roehrenspiel");
    EXPECT_EQ(*ReturnPosition::InitPos, Vec3(180, ReturnPosition::BOTTOM_BASELINE, 0));
    EXPECT_FALSE(*LiftState::isActivated);

    OpenWithLink("radio");
    EXPECT_EQ(*AudioSection::_currentPodcast, AudioSection::Podcast::RADIO);
    EXPECT_EQ(*AudioSection::podcastMode, 0);

    // Beyond their own table, a slide follows the app's links where they name a scene, and else has no
    // button.
    OpenWithLink("aktuelles");
    Play("wait 1\n until target Back");
    // The link leads to the scene it is tapped in, so the file is requested once for the first
    // visit and once for the second.
    EXPECT_THAT(Host().Requests(std::string{CONFIGURATION} + "*"), SizeIs(2));
    for (const char* keyword : {"themen", "Themen", ""}) {
        Open("AktuellesScene", [&] {
            Host().Override(CONFIGURATION,
                            {.body = fmt::format("<config><aktuelles><aktuell><applink>{}</applink>"
                                                 "<ueberschrift>Neu</ueberschrift></aktuell>"
                                                 "</aktuelles></config>",
                                                 keyword)});
        });
        // Seeing the heading first proves that the slide has loaded, so the missing button is not
        // the mark of a failed download.
        EXPECT_TRUE(driver->Shows("Neu"));
        EXPECT_FALSE(driver->Has("OpenAppLink")) << keyword;
    }
}

TEST_F(Slides, ABrokenFileIsAFailedDownload) {
    // The file arrives but its elements are never closed, so it is the parser that fails, and the
    // scene must treat this like a lost connection.
    Open("AktuellesScene", [&] { Host().Override(CONFIGURATION, {.body = "<config><aktuelles>"}); });
    Play("until text \"Keine Verbindung\"\ntap Back\nuntil scene StartScene");
}

TEST_F(Slides, TheWorldsFileServesThemWithoutANetwork) {
    Open("StartScene", [] { ReturnPosition::ReturnTo(85.5f); });
    // StartScene has already loaded the configuration when the network goes, and the slides must
    // come from that copy.
    Play("network none\ntap OpenZaun\nuntil text \"Ab ins All!\"");
}

}  // namespace
}  // namespace kiro::episodes
