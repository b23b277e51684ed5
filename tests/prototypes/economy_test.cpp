/*
 * Taps through the economy prototype and compares the four stock labels, first in game time and
 * then with ticks called directly.
 */
#include "prototypes/economy/board_simulator.h"
#include "support/app_test.h"

namespace kiro::prototypes {
namespace {

using EconomyPrototype = AppTest;

TEST_F(EconomyPrototype, TicksBuysAndProducesOnlyOnceStartedAndWhileRunning) {
    Start("EconomyPrototype");
    const auto stock = [&panel = The<BGGUI>()] {
        return fmt::format("{} {} {} {}", panel.WoodAmount->text, panel.IronAmount->text,
                           panel.WaterAmount->text, panel.EnergyAmount->text);
    };
    Play("until target ChangeGameState:2\ntap ChangeGameState:2\ntap CreateStaumauer\nwait 6");
    // Six seconds and a tap on CreateStaumauer change nothing before ChangeGameState:1 has been
    // tapped.
    EXPECT_EQ(stock(), "000 000 000 000");

    Play("tap ChangeGameState:1\ntap CreateKraftwerk\ntap CreateStaumauer");
    EXPECT_EQ(stock(), "004 000 000 000");
    EXPECT_EQ(The<BGGUI>().StaumauerCosts->text, "WOOD: 6\nIRON: 2\n");
    // The ten seconds after ChangeGameState:3 would show up in the stock if production went on in
    // that state.
    Play("wait 6.4\ntap ChangeGameState:3\nwait 10");
    EXPECT_EQ(stock(), "005 000 002 000");

    auto& board = The<BoardSimulator>();
    // Runs 54 ticks without waiting for them, then 8 more once CreateKraftwerk has been tapped,
    // which bring the first energy.
    for (int tick = 6; tick < 60; ++tick) board.Tick();
    driver->Tap("CreateKraftwerk");
    for (int tick = 0; tick < 8; ++tick) board.Tick();
    EXPECT_EQ(stock(), "012 000 020 001");
}

}  // namespace
}  // namespace kiro::prototypes
