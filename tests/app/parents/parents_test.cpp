/*
 * Covers the scenes meant for parents: the number gates, what is handed over to the device, and
 * the switches and resets of the settings. Values in launch and the seed are set before Start,
 * which begins a new run of the app with them. What was saved survives such a start, whereas the
 * device's record of hand-overs begins empty. The settings test relies on this, as its three runs
 * build on one another.
 */
#include "app/parents/number_gate.h"
#include "app/services/parent_switches.h"
#include "media/services/mt_save.h"
#include "support/app_test.h"
#include "support/gate.h"

namespace kiro {
namespace {

using media::MTSave;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using HandOver = RecordingDevice::HandOver;

class ParentsTest : public AppTest {};

TEST_F(ParentsTest, TheGatesMarkEachRightNumberAndAWrongOneStartsOverWithNewNumbers) {
    const struct {
        const char *gate, *behind;
    } gates[]{{"ParentalGate", "SettingsScene"}, {"KiroKinoGate", "360VideoSelectScene"}};
    for (const auto& [gate, behind] : gates) {
        // Changed before the start, so that the second gate does not simply repeat the numbers of
        // the first.
        ++seed;
        Start(gate);
        const auto& marks = The<NumberGate>().marks;
        const auto shown = [&] {
            return std::ranges::count_if(marks, [](const auto& mark) { return mark->Active(); });
        };
        const std::vector<int> code = ReadGateCode(*driver);
        driver->Tap("EnterCode:" + std::to_string(code[0]));
        driver->Tap("EnterCode:" + std::to_string(code[1]));
        EXPECT_EQ(shown(), 2);
        // Always a wrong number, and always one from 0 to 8: after 4 it taps 5, and after 8 it
        // taps 0, since 9 % 9 is 0.
        driver->Tap("EnterCode:" + std::to_string((code[2] + 1) % 9));
        EXPECT_EQ(shown(), 0);
        EXPECT_EQ(driver->Scene(), gate);

        // The old numbers open nothing; the new ones open the gate.
        ASSERT_NE(ReadGateCode(*driver), code);
        for (int number : code) driver->Tap("EnterCode:" + std::to_string(number));
        EXPECT_EQ(driver->Scene(), gate);
        // PassGate is not given the code, as the old numbers may have brought up yet another one.
        PassGate(*driver);
        driver->UntilScene(behind, 0.1f);
    }

    // Entered from the world, the gate leads back there and not to the media hub.
    Start("KiroKinoGate", [] { HubStart::s_startParameter = HubStart::StartParameter::WELT; });
    Play("back\n until scene StartScene 1");
}

TEST_F(ParentsTest, TheMailAndThePrivacyPageGoToTheDevice) {
    launch.settings.addresses.mail = "post@example.org";
    Start("MailScene");
    // Two gates have to be passed, and just one hand-over comes of it.
    PassGate(*driver);
    PassGate(*driver);
    EXPECT_THAT(Phone().handedOver,
                ElementsAre(HandOver{"OpenURL", "mailto:post@example.org?subject=Flaschenpost"}));

    Start("InfoScene");
    driver->TapWhenThere("OpenDatenschutz");
    EXPECT_THAT(Phone().handedOver, ElementsAre(HandOver{"OpenURL", "https://example.org/datenschutz"}));
}

TEST_F(ParentsTest, SwitchesAndResetsSurviveARestart) {
    Start("SettingsScene", [] {
        MTSave::Get().AddFavFilm(1);
        MTSave::Get().AddFavAudio(2);
        // Two films, which the settings show as "( 2 )" until the reset brings "( 0 )".
        for (int id : {3, 4}) MTSave::Get().AddViewdFilm(id);
        MTSave::flush();
    });
    Play(R"script(until text "( 2 )"
            tap ToggleNutzung
            tap ToggleVideos
            tap ToggleExternVideoplayer
            tap ResetViewdFilms
            until text "( 0 )" 0)script");

    Start("SettingsScene");
    // Each switch was tapped once, so these values are the opposite of the defaults: videos are
    // limited to wifi until a parent changes it.
    EXPECT_TRUE(TRACKING_OFF.IsOn());
    EXPECT_FALSE(WIFI_ONLY.IsOn());
    EXPECT_TRUE(EXTERNAL_PLAYER.IsOn());
    EXPECT_FALSE(driver->Has("ResetViewdFilms"));
    Play("tap ResetFavFilms\n tap ResetFavHoerspiele");
    driver->UntilIdle();
    // With tracking off, the two resets above send nothing.
    EXPECT_THAT(Host().Requests(), IsEmpty());

    // The favourites are gone because the run before emptied them; the switch for the external
    // player is missing because of the platform.
    launch.settings.device.platform = Platform::OTHER;
    Start("SettingsScene");
    for (const char* resting : {"ResetFavFilms", "ResetFavHoerspiele", "ToggleExternVideoplayer"})
        EXPECT_FALSE(driver->Has(resting)) << resting;
    Play("tap ToggleNutzung\n tap ToggleVideos");
    driver->UntilIdle();
    // The first tap allows tracking again, and so requests go out.
    EXPECT_THAT(Host().Requests(), SizeIs(2));
}

}  // namespace
}  // namespace kiro
