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

TEST_F(ParentsTest, TheGatesOpenToTheRightNumbersAndSendAWrongOneBack) {
    const struct {
        const char *gate, *behind, *before;
    } gates[]{{"ParentalGate", "SettingsScene", "StartScene"},
              {"KiroKinoGate", "360VideoSelectScene", "MediathekSelectScene"}};
    for (const auto& [gate, behind, before] : gates) {
        ++seed;
        Start(gate);
        PassGate(*driver);
        driver->UntilScene(behind, 0.1f);

        Start(gate);
        const std::vector<int> code = ReadGateCode(*driver);
        for (int number : {code[0], code[1], (code[2] + 1) % 9})
            driver->Tap("EnterCode:" + std::to_string(number));
        EXPECT_THAT(driver->Targets(), IsEmpty());
        driver->UntilScene(before, 1);
    }

    Start("KiroKinoGate", [] { HubStart::s_startParameter = HubStart::StartParameter::WELT; });
    Play("back\n until scene StartScene 1");
}

TEST_F(ParentsTest, TheMailAndThePrivacyPageGoToTheDevice) {
    launch.settings.addresses.mail = "post@example.org";
    Start("MailScene");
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
    EXPECT_TRUE(TRACKING_OFF.IsOn());
    EXPECT_FALSE(WIFI_ONLY.IsOn());
    EXPECT_TRUE(EXTERNAL_PLAYER.IsOn());
    EXPECT_FALSE(driver->Has("ResetViewdFilms"));
    Play("tap ResetFavFilms\n tap ResetFavHoerspiele");
    driver->UntilIdle();
    EXPECT_THAT(Host().Requests(), IsEmpty());

    launch.settings.device.platform = Platform::OTHER;
    Start("SettingsScene");
    for (const char* resting : {"ResetFavFilms", "ResetFavHoerspiele", "ToggleExternVideoplayer"})
        EXPECT_FALSE(driver->Has(resting)) << resting;
    Play("tap ToggleNutzung\n tap ToggleVideos");
    driver->UntilIdle();
    EXPECT_THAT(Host().Requests(), SizeIs(2));
}

}  // namespace
}  // namespace kiro
