/*
 * Runs the random programme from the first picks to the last film and compares the tiles of
 * ZufallssendungManager with the streams handed to the player and the ids that MTSave holds. The
 * tests read the picks from the tiles and steer through the button StartPlaylist, whose label
 * tells the state: Abspielen when no programme runs, Weiter when one is paused.
 */
#include "episodes/episodes_test.h"
#include "episodes/mixer/zufallssendung_manager.h"
#include "media/services/mt_save.h"

namespace kiro::episodes {
namespace {

using namespace testing;

class Mixer : public EpisodesTest {
protected:
    /// Zero for an empty pick.
    template <class Read>
    static std::vector<int> Picks(Read read) {
        std::vector<int> picks;
        for (const auto& tile : The<ZufallssendungManager>().FilmUIs) {
            picks.push_back(tile->Owner().Active() ? std::invoke(read, *tile->Data()) : 0);
        }
        return picks;
    }
    // Call this only after a programme has started, because the same label stands there before the
    // start and the wait would end at once.
    void UntilOver() { driver->UntilText("Abspielen", 60); }
};

TEST_F(Mixer, AWholeProgrammeWithARerollAndAPause) {
    Open("Zufallssendung");
    const std::vector<int> first = Picks(&media::Film::ZMDBID);
    driver->Tap("Reroll:2");
    Settle();
    std::vector<int> programme = Picks(&media::Film::ZMDBID);
    EXPECT_THAT(Picks(&media::Film::Typ), ElementsAre(1, 3, 2, 3, 1, 3, 2));
    EXPECT_THAT(programme,
                ElementsAre(first[0], first[1], Ne(first[2]), first[3], first[4], first[5], first[6]));

    Play("tap StartPlaylist\ntap StartPlaylist\ntap StartPlaylist\nwait 10");
    EXPECT_TRUE(driver->Shows("Weiter"));
    EXPECT_THAT(Played(), SizeIs(1));
    EXPECT_FALSE(driver->Has("Reroll:2"));

    driver->Tap("StartPlaylist");
    UntilOver();
    // The film handed over before the pause is part of the comparison, so going on may neither
    // repeat it nor skip one.
    std::vector<std::string> streams;
    for (const auto& tile : The<ZufallssendungManager>().FilmUIs) streams.push_back(tile->GetNormalVideo());
    EXPECT_EQ(Played(), streams);
    for (int id : programme) EXPECT_THAT(media::MTSave::Get().GetViewdFilmIDs(), Contains(id));
    EXPECT_TRUE(driver->Has("Reroll:2"));
}

TEST_F(Mixer, SeriesAreNeverPickedAndEmptyPicksArePassedOver) {
    Open("Zufallssendung", [&] {
        const auto item = [](int id, int type, const char* title) {
            return fmt::format(
                "<item><zmdbid>{}</zmdbid><typ>{}</typ><titel>{}</titel>"
                "<streamAdaptiv>https://{{{{host}}}}/media/sea/1.js</streamAdaptiv></item>",
                id, type, title);
        };
        Host().Override("/_kiroapp/filmdata.php5*",
                        {.body = "<content>" + item(1, 1, "Folge 2") + item(2, 1, "Salz") +
                                 item(3, 2, "Teil 1") + "</content>"});
    });
    // The slots ask for the types 1, 3, 2, 3, 1, 3, 2. Films 1 and 3 are passed over as parts of
    // series, so only film 2 is left: it fills both slots of type 1, and the other five stay
    // empty.
    EXPECT_THAT(Picks(&media::Film::ZMDBID), ElementsAre(2, 0, 0, 0, 2, 0, 0));
    Play("tap Reroll:1\ntap StartPlaylist");
    UntilOver();
    EXPECT_THAT(Played(), SizeIs(2));
}

TEST_F(Mixer, OfflineTheProgrammeRunsThroughAndMarksNothing) {
    Open("Zufallssendung");
    // The network goes only after the scene has opened, so the picks exist but their streams
    // cannot be fetched.
    Play("network none\ntap StartPlaylist\nuntil text \"Keine Verbindung\"");
    UntilOver();
    EXPECT_THAT(Played(), IsEmpty());
    EXPECT_THAT(media::MTSave::Get().GetViewdFilmIDs(), IsEmpty());
}

TEST_F(Mixer, MixingAnewStopsTheProgramme) {
    Open("Zufallssendung");
    // Half a second after the start no film has been handed over yet, and the five seconds after
    // mixing would let a programme that still ran do so.
    Play("tap StartPlaylist\nwait 0.5\ntap GenerateRandomVideos\nwait 5");
    EXPECT_THAT(Played(), IsEmpty());
    EXPECT_TRUE(driver->Shows("Abspielen"));
}

}  // namespace
}  // namespace kiro::episodes
