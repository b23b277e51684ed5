/*
 * Plays the memory game through taps and waits and checks its lights, its score display and its
 * stored best score. Watch reads a chain off the asteroids' lights, Score taps chains back until
 * it spoils one on purpose, and Display puts the digits that are switched on into a string. Watch
 * has to begin before the first light of a chain comes on, so it is called straight after the tap
 * that makes the game show one.
 */
#include "engine/storage/preferences.h"
#include "games/small/asteroids/senso_game_manager.h"
#include "support/app_test.h"

namespace kiro::small {
namespace {

class Asteroids : public AppTest {
protected:
    void Touch(int id) { driver->Tap(fmt::format("AsteroidTouch:{}", id)); }

    /// The next `length` asteroids that light up.
    std::vector<int> Watch(int length) {
        const auto asteroids = The<SensoGameManager>().asteroids;
        // Gives the first asteroid whose light is more than half opaque, or end() while all are
        // dark.
        const auto lit = [&] {
            return std::ranges::find_if(asteroids,
                                        [](const auto& one) { return one->m_light->color.a > 0.5f; });
        };
        std::vector<int> chain;
        // A light still on from an earlier tap would be taken for the chain's first, so it gets
        // time to go out.
        driver->Wait(0.5f);
        while (std::ssize(chain) < length) {
            driver->Until("a blink", [&] { return lit() != asteroids.end(); });
            chain.push_back(static_cast<int>(lit() - asteroids.begin()));
            // Waiting for the dark makes two blinks of the same asteroid in a row count as two
            // entries.
            driver->Until("the blink's end", [&] { return lit() == asteroids.end(); });
        }
        return chain;
    }

    /// Repeats that many chains and fails the next, which it returns.
    std::vector<int> Score(int chains) {
        driver->TapWhenThere("StartGame");
        for (int length = 1; length <= chains; ++length) {
            // The range is evaluated once, so the whole chain has been watched before its first
            // tap.
            for (int id : Watch(length)) Touch(id);
        }
        const auto last = Watch(chains + 1);
        // The neighbour of the right asteroid is a wrong one; after 4 comes (4 + 1) % 5 = 0.
        Touch((last.front() + 1) % 5);
        driver->UntilTarget("Restart");
        return last;
    }

    /// The satellite's score and best score.
    static std::string Display() {
        const auto& satellite = The<Satellit>();
        std::string shown;
        // Every active digit is appended, so a row with two digits on at once would give a string
        // too long for the expected one.
        for (const auto& digits : {satellite.ziffernFirst, satellite.ziffernSecond}) {
            for (int digit = 0; digit < 10; ++digit)
                shown += digits[digit]->Active() ? std::to_string(digit) : "";
        }
        return shown + " " + satellite.highscoreFirst->text + satellite.highscoreSecond->text;
    }
};

TEST_F(Asteroids, AChainOfTenIsRepeatedAndTheBestScoreOutlastsARestart) {
    Start("SensoGameScene");
    auto chain = Score(10);
    EXPECT_EQ(Display(), "10 10");
    // The chain that failed has eleven entries. Of the ten left, each of the five asteroids must
    // make up two.
    chain.pop_back();
    EXPECT_THAT(chain, testing::UnorderedElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 4, 4));

    driver->Tap("Restart");
    Score(0);
    EXPECT_EQ(Display(), "00 10");

    // The scene is built anew here, so the 10 has to come from storage.
    Start("SensoGameScene");
    Score(3);
    EXPECT_EQ(Display(), "03 10");
}

TEST_F(Asteroids, BetweenGamesATapLightsItsAsteroidAndStartComesAfterTheFlightIn) {
    Start("SensoGameScene");
    const auto& asteroids = The<SensoGameManager>().asteroids;
    const auto litUp = [&](int id) {
        return [&asteroids, id] { return asteroids[id]->m_light->color.a > 0.5f; };
    };
    driver->Wait(0.5f);
    Touch(2);
    driver->Until("the tapped asteroid's light", litUp(2), 0.3f);
    driver->UntilTarget("StartGame", SensoGameManager::OPENING);

    Score(0);
    driver->Wait(0.7f);
    // While Restart is on offer a tap must light nothing; after it, the same tap must work again.
    Touch(1);
    driver->Wait(0.2f);
    EXPECT_FALSE(litUp(1)());
    driver->Tap("Restart");
    Touch(1);
    driver->Until("the tapped asteroid's light", litUp(1), 0.3f);
}

TEST_F(Asteroids, TapsCountOnlyOnceTheChainHasBeenShown) {
    Start("SensoGameScene");
    driver->UntilTarget("StartGame");
    Touch(0);
    driver->Tap("StartGame");
    // A chain of one cannot be both 0 and 1, so at least one of these two taps would end the game
    // if it counted.
    Touch(0);
    Touch(1);
    Touch(Watch(1).front());
    // Comes back only when a chain of two has been shown, which takes a first chain judged as
    // right.
    Watch(2);
    EXPECT_FALSE(driver->Has("Restart"));
}

TEST_F(Asteroids, AScoreAboveNinetyNineShowsAsThatAndIsKeptWhole) {
    Start("SensoGameScene", [] { Preferences::Get().SetInt("so_highscore", 123); });
    Score(1);
    // Two digits hold no more than 99, so 123 is shown as 99 while the stored number stays 123.
    EXPECT_EQ(Display(), "01 99");
    EXPECT_EQ(Preferences::Get().GetInt("so_highscore"), 123);
    The<Satellit>().setValue(100, 100);
    EXPECT_EQ(Display(), "99 99");
}

}  // namespace
}  // namespace kiro::small
