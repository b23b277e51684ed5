#pragma once

#include "engine/animation/animator.h"
#include "engine/core/lasting.h"
#include "engine/scene/scene_catalogue.h"
#include "games/pipe/board/pipe_game_sprite_tile.h"
#include "games/pipe/data/pipe_game_xml_parser.h"

namespace kiro::pipe {

class PipeGameMenu;
class PipeGameToolbar;

/// Builds the board of a level, floods it with the sources' colours in every frame, and records the win.
class PipeLevelManager : public engine::Component {
public:
    /// The level that the level scene plays next.
    static inline engine::Lasting<LevelPointer> levelData;
    static void SetLevelData(LevelPointer level) { levelData = std::move(level); }
    static const LevelPointer& GetLevelData() { return levelData; }
    /// Makes it the level to play next, and the last-played one.
    static void ContinueWith(LevelPointer level);

    engine::Ref<PipeGameMenu> menu;
    engine::Ref<engine::Animator> KiroAnim;
    engine::Template BridgeTemplate;
    engine::Template CrossingTemplate;
    engine::Template TCrossTemplate;
    engine::Template CurveTemplate;
    engine::Template LineTemplate;
    engine::Template BlockedTemplate;
    engine::Template StartTemplate;
    engine::Template EndTemplate;
    engine::Ref<engine::Object> TilesHolder;
    engine::Ref<PipeGameToolbar> toolbar;

private:
    using Parts = std::vector<engine::Ref<PipeGameSpriteTile>>;

    void OnStart() override;
    void OnFrame() override;

    void LoadLevel(const PipeGameLevel& level);
    const engine::Template* TemplateFor(const PipeGameTile& tile) const;
    void AddPiece(const engine::Template& build, PipeGameTile tile);
    engine::Routine ActivateGOsDelayed();

    void CheckNext(PipeGameSpriteTile& part, engine::Color color);
    void FinishLevel();

    /// Every part that has pipe ends, the terminals among them, in load order.
    Parts spriteTiles;
    Parts anschluesse;
    std::vector<engine::Ref<engine::Object>> activateDelayed;
    bool levelFinished = false;
    bool foundEnd = false;
};

}  // namespace kiro::pipe
