/*
 * Taps through the small games and checks the click and page events that reach the host. Expected
 * events may arrive among others and in any order, as ExpectEvents asks only that each of them is
 * there.
 */
#include "support/app_test.h"
#include "support/piano_events.h"

namespace kiro::small {
namespace {

class SmallGamesTracking : public AppTest {
protected:
    void ExpectEvents(const std::vector<std::string>& events) {
        // Waits for what is still being sent, which would otherwise be absent from the host's
        // record.
        driver->UntilIdle();
        EXPECT_THAT(PianoEvents(Host()), testing::IsSupersetOf(events));
    }
};

TEST_F(SmallGamesTracking, ARunsClicksNameItsMode) {
    Start("WakeboardSelectScene");
    Play(R"(until target SetTrackLength:1
            tap SetTrackLength:1
            tap StartMonthlyTrack
            until target NewTrack
            tap NewTrack
            wait 1.5
            tap Back
            until target StartMultiplayerTraining
            tap StartMultiplayerTraining
            until target StartRun
            tap StartRun
            tap NewTrack)");
    // The run's mode is part of the page name, and the same NewTrack is a "Neustart" on the
    // monthly track but a "Neue Strecke" in training. The tap that starts the monthly track still
    // belongs to the select page.
    ExpectEvents({"click.action Spiele/Wakeboardspiel/: Streckenlänge 1",
                  "click.navigation Spiele/Wakeboardspiel/: Strecke des Monats",
                  "page.display Spiele/Wakeboardspiel Strecke des Monats/",
                  "click.navigation Spiele/Wakeboardspiel Strecke des Monats/: Neustart",
                  "click.navigation Spiele/Wakeboardspiel Strecke des Monats/: Zurück",
                  "page.display Spiele/WakeboardspielTrainingMultiplayer/",
                  "click.navigation Spiele/WakeboardspielTrainingMultiplayer/: Start",
                  "click.navigation Spiele/WakeboardspielTrainingMultiplayer/: Neue Strecke"});
}

TEST_F(SmallGamesTracking, TheRoundsTapsHaveABlankAfterLevelAndItsButtonsNone) {
    Start("SpotTheDifferenceSelect");
    // The clock at 00:01 shows that the round is running, so the tap on the picture is judged,
    // here as a miss.
    Play(R"(until target StartGame
            tap StartGame
            until scene SpotTheDifferenceSpiel
            until text 00:01
            tap 210 140
            tap Back)");
    // The blank before the colon or slash is part of the expected names and must not be trimmed.
    ExpectEvents({"click.action Spiele/Fehlersuchspiel/Startseite: Starte Spiel Auf dem Land",
                  "page.display Spiele/Fehlersuchspiel/Level ",
                  "click.action Spiele/Fehlersuchspiel/Level : Daneben",
                  "click.action Spiele/Fehlersuchspiel/Level: Zurück"});
}

}  // namespace
}  // namespace kiro::small
