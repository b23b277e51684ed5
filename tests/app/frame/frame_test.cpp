/*
 * Runs the app through AppTest's driver and checks what surrounds its scenes: the splash, the
 * curtain (Preloader), the pop-up for failed downloads and the status icons. A test opens a scene
 * with Start, acts by direct calls or by small Play scripts, and then looks at the screen, the
 * sound or the requests the host received. The curtain is one object for the whole run, so
 * callbacks handed to ShowNoInternet pile up over several calls. That makes the order of reports,
 * taps and network changes in a test part of what it checks.
 */
#include "app/frame/default_menu.h"
#include "app/frame/status_ui.h"
#include "support/app_test.h"

namespace kiro {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class FrameTest : public AppTest {};

TEST_F(FrameTest, TheSplashReportsTheStartOnceAndItsMusicFadesOverTheWorld) {
    Start("");
    driver->UntilScene("StartScene");
    // The music is still playing when the splash gives way after six seconds. It has to be gone
    // 3.1 seconds later, so the fade runs on across the scene change.
    EXPECT_NEAR(Clock::Get().Time(), 6, 0.15);
    EXPECT_THAT(Audio::Get().Playing(), Contains("app/ui/intro"));

    driver->Wait(3.1f);
    driver->UntilIdle();
    EXPECT_THAT(Audio::Get().Playing(), Not(Contains("app/ui/intro")));
    EXPECT_THAT(Host().Requests("*Appstart201*"), SizeIs(1));
}

TEST_F(FrameTest, BackBlocksAtOnceAndLeavesBehindAClosedCurtain) {
    Start("HelpScene");
    driver->Wait(0.5f);
    const Preloader& curtain = The<Preloader>();
    EXPECT_EQ(curtain.cg->alpha, 0);

    driver->Tap("Back");
    // No time passes between the tap and this check, so a second tap has nothing left to hit. The
    // icon appears only within the next 0.55 seconds.
    EXPECT_THAT(driver->Targets(), IsEmpty());
    EXPECT_FALSE(curtain.LoadingIcon->Active());
    driver->Wait(0.55f);
    EXPECT_TRUE(curtain.LoadingIcon->Active());
    EXPECT_THAT(driver->Texts(), IsEmpty());
    driver->UntilScene("StartScene", 0.1f);
}

TEST_F(FrameTest, ThereIsOneConnectionPopUpAndItSaysWhatIsWrong) {
    Start("HelpScene");
    Preloader& curtain = The<Preloader>();
    std::vector<std::string> closed;
    // The list is captured by reference and the caller's name by copy, as the callbacks run long
    // after this call has returned.
    const auto whenClosed = [&](std::string caller) {
        return [&closed, caller] { closed.push_back(caller); };
    };
    curtain.FadeInBlende(0);
    curtain.ShowNoInternet("500", whenClosed("list"));
    // This report brings no callback, so it adds nothing to the list below.
    curtain.ShowNoInternet("404");
    Play("until text \"Das liegt nicht an dir\" 1\n until target Back 0");
    curtain.ShowNoInternet("timeout", whenClosed("picture"));
    EXPECT_THAT(closed, IsEmpty());
    Play("until text langsam 0\n tap Hide\n network none");
    EXPECT_FALSE(driver->Has("Hide"));
    // Closed with a network at hand, each that failed tries once more.
    EXPECT_THAT(closed, testing::ElementsAre("list", "picture"));

    curtain.ShowNoInternet("");
    Play("until text \"nicht im Internet\" 1\n tap Hide");
    EXPECT_THAT(closed, SizeIs(2));
}

TEST_F(FrameTest, WhatFailedIsFetchedAgainWhenThePopUpIsClosedOrTheNetworkReturns) {
    Start("HelpScene");
    Preloader& curtain = The<Preloader>();
    int tries = 0;
    const auto again = [&tries] { ++tries; };

    // Offline, closing it waits for the network, whose return is enough.
    Play("network none");
    curtain.ShowNoInternet(Network::OFFLINE, again);
    Play("until target Hide 1\n tap Hide\n wait 2");
    EXPECT_EQ(tries, 0);
    Play("network wifi\n wait 0.1");
    EXPECT_EQ(tries, 1);

    // A host that keeps failing gets one try from the pop-up, and then Back is free.
    curtain.ShowNoInternet("500", again);
    Play("until target Hide 1\n tap Hide");
    EXPECT_EQ(tries, 2);
    curtain.ShowNoInternet("500", again);
    Play("until target Hide 1\n tap Hide\n wait 1\n until target Back 0");
    EXPECT_EQ(tries, 2);

    // A pop-up that is still up when the network returns goes by itself, and the host's failure that
    // waited tries too.
    Play("network none\n wait 0.1");
    curtain.ShowNoInternet(Network::OFFLINE, again);
    Play("until target Hide 1\n network wifi\n wait 0.1");
    // Two callbacks run here: the 500 held back since its pop-up was closed, and the offline one
    // just reported, which takes tries from 2 to 4.
    EXPECT_EQ(tries, 4);
    EXPECT_FALSE(driver->Has("Hide"));
    Play("wait 1");
    EXPECT_EQ(tries, 4);
}

TEST_F(FrameTest, TheStatusIconsFollowTheNetworkAndTheVolume) {
    Start("HelpScene");
    // The icons are found by the place of their root, the second one. The reference is used again
    // after the scene has changed, so they must outlive it.
    const StatusUI& status = *Stage::Get().Roots()[1]->FindBelow<StatusUI>();
    // Half the volume already counts as muted.
    Audio::Get().listenerVolume = 0.5f;
    Play("network none\n back\n wait 2.1");
    EXPECT_TRUE(status.Mute->Active() && status.NoInternet->Active());

    Audio::Get().listenerVolume = 1;
    Play("network mobile\n wait 2.1");
    EXPECT_FALSE(status.Mute->Active() || status.NoInternet->Active());
}

}  // namespace
}  // namespace kiro
