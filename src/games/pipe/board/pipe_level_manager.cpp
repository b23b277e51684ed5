/*
 * Runs a level from its tiles to the win. Loading creates the pieces, collects their parts and
 * fills the toolbar. After that, every frame renews the contacts between pipe ends, floods the
 * parts from each source and recolours them. The frame in which no check objects finishes the
 * level, which stores the progress and chooses the level to play next.
 */
#include "games/pipe/board/pipe_level_manager.h"

#include <set>

#include "engine/core/log.h"
#include "engine/input/touch_area.h"
#include "engine/scene/stage.h"
#include "games/pipe/board/pipe_game_toolbar.h"
#include "games/pipe/data/level_store.h"
#include "games/pipe/data/pipe_game_save.h"
#include "games/pipe/menus/pipe_game_menu.h"
#include "games/pipe/pipe_game_sound_manager.h"
#include "games/pipe/tracking.h"

namespace kiro::pipe {

using namespace engine;

namespace {

constexpr float REVEAL_INTERVAL = 0.1f;

}  // namespace

void PipeLevelManager::ContinueWith(LevelPointer level) {
    // The number must be read before the pointer is moved away.
    LevelStore::SetLastLevel(level->Number());
    SetLevelData(std::move(level));
}

void PipeLevelManager::OnStart() {
    LoadLevel(*GetLevelData());
    TRACKING.Page(fmt::format("Level {}", GetLevelData()->Number()));
}

void PipeLevelManager::LoadLevel(const PipeGameLevel& level) {
    std::set<std::pair<int, int>> occupied;
    std::vector<PipeGameTile> built;
    for (const PipeGameTile& tile : level.Tiles()) {
        // The first tile on a cell wins. A cell is taken even when its tile turns out to have no
        // template.
        if (!occupied.emplace(tile.PosX(), tile.PosY()).second) {
            Log("Duplicated Tile Position. Tile skiped > {}", tile.Type());
        } else if (const Template* build = TemplateFor(tile)) {
            AddPiece(*build, tile);
            built.push_back(tile);
        } else {
            Log("PipeGame unhandled tile type");
        }
    }
    // Required pieces are built at once but hidden, so they already occupy their cells while
    // `ActivateGOsDelayed` reveals them one by one.
    for (const auto& piece : activateDelayed) piece->SetActive(false);
    StartRoutine(ActivateGOsDelayed());
    toolbar->InitToolbar(built);
}

const Template* PipeLevelManager::TemplateFor(const PipeGameTile& tile) const {
    // A required tile names its shape by `special`: 3 gives the curve, just as type CURVE does.
    // One that matches no shape falls through to the blocked template, so the shapes must be
    // tested first.
    const auto is = [&](const PipeShape& shape) {
        return tile.Type() == shape.type || (tile.Type() == REQUIRED && tile.Special() == shape.special);
    };
    if (is(LINE)) return &LineTemplate;
    if (is(CURVE)) return &CurveTemplate;
    if (is(TCROSS)) return &TCrossTemplate;
    if (is(CROSS)) return &CrossingTemplate;
    if (is(BRIDGE)) return &BridgeTemplate;
    if (tile.Type() == BLOCK || tile.Type() == REQUIRED) return &BlockedTemplate;
    if (tile.Type() == START) return &StartTemplate;
    if (tile.Type() == END) return &EndTemplate;
    return nullptr;
}

// The tile is a copy, so the special set for a block does not reach the level's own data.
void PipeLevelManager::AddPiece(const Template& build, PipeGameTile tile) {
    if (tile.Type() == BLOCK) tile.SetSpecial(1);
    Object& piece = Stage::Get().Instantiate(build, TilesHolder.Get());
    for (PipeGameSpriteTile* part : PipeGameSpriteTile::PartsOf(piece)) {
        part->InitWithTile(tile);
        if (!part->Connectors.empty()) spriteTiles.emplace_back(part);
        if (tile.Type() == START || tile.Type() == END) anschluesse.emplace_back(part);
    }
    if (tile.Type() == REQUIRED) activateDelayed.emplace_back(piece);
}

Routine PipeLevelManager::ActivateGOsDelayed() {
    for (const auto& piece : activateDelayed) {
        piece->SetActive(true);
        co_await Seconds{REVEAL_INTERVAL};
    }
}

void PipeLevelManager::OnFrame() {
    if (levelFinished) return;
    // Must come first: both the flood and the count of open ends depend on the current contacts.
    PipeGameConnector::UpdateContacts(spriteTiles);

    // Starts out as won; every check below can only take that back.
    levelFinished = true;
    for (const auto& part : spriteTiles) part->inflow.reset();
    for (const auto& terminal : anschluesse) {
        if (terminal->Data().Type() != START) continue;
        // Reset for each source, so that every one has to reach an end of its own colour.
        foundEnd = false;
        CheckNext(*terminal, terminal->GetColorForInt());
        if (!foundEnd) levelFinished = false;
    }
    for (const auto& part : spriteTiles) {
        // Parked pieces may have open ends, so a level can be won with pieces left in the toolbar.
        if (part->HasOpenEnds() && !part->IsParked()) levelFinished = false;
        part->Colorize(part->inflow ? part->inflow->color : WHITE);
    }
    if (levelFinished) FinishLevel();
}

// Floods depth first. A part takes the inflow of the first flood to reach it and is not entered
// again in that frame, which ends the recursion on loops of pipe.
void PipeLevelManager::CheckNext(PipeGameSpriteTile& part, Color color) {
    for (const PipeGameConnector& connector : part.Connectors) {
        PipeGameSpriteTile* next = connector.GetOther();
        if (!next) continue;
        // Checked before the inflow test, so an end that an earlier source has already flooded is
        // still compared with this colour.
        if (next->Data().Type() == END) {
            if (next->GetColorForInt() == color) {
                foundEnd = true;
            } else {
                levelFinished = false;
            }
        }
        if (next->inflow) continue;
        next->inflow = {part, color};
        CheckNext(*next, color);
    }
}

void PipeLevelManager::FinishLevel() {
    for (TouchArea* body : TilesHolder->FindAllBelow<TouchArea>()) body->SetEnabled(false);

    // Holds its own pointer, because `ContinueWith` replaces the one in `levelData` while this
    // level's number is still needed below.
    const LevelPointer level = GetLevelData();
    level->SetDone(true);
    PipeGameSave::Get().AddFinishedLevel(level->Number());
    PipeGameSave::flush();
    const LevelPointer next = LevelStore::GetNextLevel(level->Number());
    ContinueWith(next);

    // From the last level the game starts again at the first.
    menu->ShowGeschafft(next && next->Number() <= level->Number());
    PipeGameSoundManager::Get().Play(Sound::Win);
    KiroAnim->SetTrigger("Win");
    PipeGameSoundManager::Get().Play(Sound::FREUDENSPRUNG);
}

}  // namespace kiro::pipe
