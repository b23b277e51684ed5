/*
 * Runs the board from frame to tick and sells buildings. A `START` state becomes `RUNNING` on the
 * next frame, after `InitGame` has set up sources and prices; from then on a countdown triggers
 * `Tick`. Sources and buildings work on the stock in `BGPlayer`, and `BGGUI` learns of counts and
 * costs through the two delegates.
 */
#include "prototypes/economy/board_simulator.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "prototypes/economy/bg_player.h"

namespace kiro::prototypes {

using namespace engine;
using enum BGRessource::RessourceType;
using enum BGBuilding::BuildingType;

namespace {

// Board ticks.
constexpr int WOOD_COOLDOWN = 5, IRON_COOLDOWN = 20, STAUMAUER_COOLDOWN = 3, KRAFTWERK_COOLDOWN = 8;
constexpr int FIRST_WOOD = 10, FIRST_IRON = 2;
constexpr int WATER_PER_ENERGY = 2;

}  // namespace

void BoardSimulator::ChangeGameState(int state) {
    if (state >= 0 && state <= static_cast<int>(GameState::PAUSE)) currentState = GameState{state};
}

void BoardSimulator::OnFrame() {
    if (currentState == GameState::START) {
        InitGame();
        currentState = GameState::RUNNING;
    }
    // `ChangeGameState` can set `RUNNING` directly, but with no sources yet nothing ticks.
    if (currentState != GameState::RUNNING || !HasStarted()) return;
    // A speed of 2 halves the wait between ticks.
    tick -= FrameTime() * speed;
    if (tick > 0) return;
    Tick();
    tick = tickTime;
}

void BoardSimulator::InitGame() {
    // Constructing the sources is what gives the player the first 10 wood and 2 iron.
    ressources = {{WOOD, WOOD_COOLDOWN, FIRST_WOOD}, {IRON, IRON_COOLDOWN, FIRST_IRON}};
    buildings.clear();
    KraftwerkCosts = {{WOOD, 5}, {IRON, 3}};
    StaumauerCosts = {{WOOD, 6}, {IRON, 2}};
    AnnounceCosts();
}

void BoardSimulator::AnnounceCosts() const {
    (*updateBuildingCostsDelegate)(KRAFTWERK, KraftwerkCosts);
    (*updateBuildingCostsDelegate)(STAUMAUER, StaumauerCosts);
}

void BoardSimulator::Tick() {
    AnnounceCosts();
    // Sources go first, so a building can spend in this tick what they have just added.
    for (BGRessource& source : ressources) source.Tick();
    for (BGBuilding& building : buildings) building.Tick();
}

const Amounts* BoardSimulator::CostsForBuilding(BuildingType type) const {
    if (!HasStarted()) return nullptr;
    return type == STAUMAUER ? &StaumauerCosts : type == KRAFTWERK ? &KraftwerkCosts : nullptr;
}

void BoardSimulator::CreateBuilding(BuildingType type) {
    const Amounts* costs = CostsForBuilding(type);
    if (!costs || !BGPlayer::Get().Pay(*costs)) return;
    if (type == STAUMAUER) {
        // A cooldown of 0 makes the product yield a unit each time its building produces, and a
        // start amount of 0 gives nothing up front.
        buildings.push_back({"Staumauer", STAUMAUER_COOLDOWN, {}, {{WATER, 0, 0}}});
    } else {
        buildings.push_back({"Kraftwerk", KRAFTWERK_COOLDOWN, {{WATER, WATER_PER_ENERGY}}, {{ENERGY, 0, 0}}});
    }
}

void BGGUI::OnStart() {
    BGPlayer::updateRessourceDelegate->Subscribe(*this, &BGGUI::ShowStock);
    BoardSimulator::updateBuildingCostsDelegate->Subscribe(*this, &BGGUI::ShowCosts);
}

void BGGUI::ShowStock(BGRessource::RessourceType type, int count) {
    // Must keep the order of `RessourceType`, whose value is the index.
    const std::array labels{WoodAmount, IronAmount, EnergyAmount, WaterAmount};
    labels.at(static_cast<int>(type))->text = fmt::format("{:03}", count);
}

void BGGUI::ShowCosts(BGBuilding::BuildingType type, const Amounts& costs) {
    if (type != STAUMAUER && type != KRAFTWERK) return;
    std::string& text = (type == STAUMAUER ? StaumauerCosts : KraftwerkCosts)->text;
    text.clear();
    for (const auto& [ressource, count] : costs)
        text += fmt::format("{}: {}\n", BGRessource::NameOf(ressource), count);
}

}  // namespace kiro::prototypes
