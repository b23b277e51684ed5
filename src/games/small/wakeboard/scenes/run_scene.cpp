/*
 * Puts the playable run together and wires its parts to one another. The actors are built first,
 * because the camera, the water, the level generator and the referee are all given the rider. The
 * generator then gets the goal and the obstacle templates, and the controls come last. The number
 * of players and the kind of track are read from WakeboardSettings while building, so the settings
 * must be in place before the scene is.
 */
#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "games/small/start_button.h"
#include "games/small/wakeboard/scenes/actors.h"
#include "games/small/wakeboard/scenes/lake.h"
#include "games/small/wakeboard/scenes/lanes.h"
#include "games/small/wakeboard/scenes/obstacle_kinds.h"
#include "games/small/wakeboard/scenes/wakeboard_scenes.h"
#include "games/small/wakeboard/wakeboard_follow_player.h"
#include "games/small/wakeboard/wakeboard_game_manager.h"
#include "games/small/wakeboard/wakeboard_game_sound_manager.h"
#include "games/small/wakeboard/wakeboard_level_generator.h"
#include "games/small/wakeboard/wakeboard_menu.h"
#include "games/small/wakeboard/wakeboard_progress_bar.h"
#include "games/small/wakeboard/wakeboard_settings.h"

namespace kiro::small {

namespace {

void AddFollowingCamera(Object& scene, Object& rider) {
    constexpr float AHEAD_OF_RIDER = 4.6f;
    const bool twoPlayers = WakeboardSettings::_isMultiplayer;
    Object& holder = scene.AddChild("CamHolder");
    Camera& camera = AddCamera(holder, palette::SKY);
    // The lead is set on the camera inside its holder, so the rider appears left of the middle
    // with more of the track ahead in view.
    camera.Owner().localPosition.x = AHEAD_OF_RIDER;
    camera.perspective = true;
    camera.fieldOfView = twoPlayers ? WakeboardFollowPlayer::WIDE_VIEW : WakeboardFollowPlayer::NARROW_VIEW;
    // A narrow screen shows an obstacle no later than a wide one.
    camera.minAspect = 16.f / 9;

    auto& follow = camera.Owner().Add<WakeboardFollowPlayer>();
    follow.target = rider;
    // The follower sits on the camera but also gets the holder, so it can move either of the two.
    follow.camHolder = holder;
    follow._isMultiplayer = twoPlayers;
}

void AddProgressBar(Object& canvas) {
    constexpr Vec2 BAR{1100, 26};
    // The frame is 24 larger than the bar both ways, which leaves a rim of 12 around it.
    Object& frame = AddCard(canvas, "Progress", anchor::TOP, {0, -CORNER_INSET}, BAR + Vec2{24});
    frame.Get<Panel>().shadowOffset.y = -6;
    auto& progress = frame.Add<WakeboardProgressBar>();
    Object& bar = AddBox(frame, "Bar", anchor::CENTRE, {}, BAR);
    bar.Add<Panel>(palette::SKY, Panel::ROUND);
    progress.bar = bar;
    progress.progress = AddBox(bar, "Covered", anchor::LEFT, {}, BAR);
    // With its pivot on the left edge, the covered part keeps its start in place when its width
    // changes and grows to the right.
    progress.progress->pivot = anchor::LEFT;
    progress.progress->Add<Panel>(palette::SUN, Panel::ROUND);
    progress.StarTarget = AddImage(bar, "small/wakeboard/star", anchor::LEFT, {0, 4}, 0.56f);
    progress.FlagTarget = AddImage(bar, "small/wakeboard/flag", anchor::LEFT, {0, -20}, 0.72f);

    // Both markers get a face for one player and one for two, stacked in the same place, and the
    // progress bar holds references to all four images.
    const auto addFace = [](Object& marker, const char* id) -> Image& {
        return AddImage(marker, std::string{"small/wakeboard_menu/"} + id).Get<Image>();
    };
    progress.lastRun = AddBox(bar, "LastRun", anchor::LEFT, {}, {}).SetScale(0.8f);
    // The group's alpha fades whichever face the marker shows, so the last run stays paler than
    // the current one.
    progress.lastRun->Add<CanvasGroup>().alpha = 0.45f;
    progress._imageLastRun = addFace(*progress.lastRun, "one_marker");
    progress._multiplayerImageLastRun = addFace(*progress.lastRun, "two_marker");
    progress.currentRun = AddBox(bar, "CurrentRun", anchor::LEFT, {}, {});
    progress._imageCurrentRun = addFace(*progress.currentRun, "one_marker");
    progress._multiplayerImageCurrentRun = addFace(*progress.currentRun, "two_marker");
}

/// A tapping hand, and who jumps when it taps.
void AddJumpHint(Object& parent, const char* face, Vec2 anchorPoint, Vec2 position) {
    Object& card = AddCard(parent, "Hint", anchorPoint, position, {400, 200});
    Object& jumper = AddImage(card, face, anchor::CENTRE, {70, -30}, 0.55f);
    Object& hand = AddImage(card, "app/scenery/pointing_hand", anchor::CENTRE, {-130, 72}, 0.64f);
    // The jump begins at 0.2 seconds, just when the hand is pressed smallest, peaks at 0.6 and
    // lands at 1. The rest of the 1.6 seconds is a pause before the next tap.
    card.Add<Animator>(Clip{1.6f}
                           .Loop()
                           .PosedAt(POSES_PER_SECOND)
                           .Scale(hand, {{0, 1}, {0.2f, 0.82f}, {0.45f, 1}})
                           .Move(jumper, {{0.2f, {0, 0}}, {0.6f, {0, 70}}, {1, {0, 0}}}));
}

// Builds one of two layouts that fill the canvas. Both have Kiro's hint in the left half and a
// start button in the middle; the one for two players adds a dividing strip and the elephant's
// hint in the right half.
Object& AddStart(Object& canvas, WakeboardMenu& menu, bool twoPlayers) {
    constexpr float Y = 160;
    Object& start = AddFill(canvas, twoPlayers ? "TwoPlayers" : "OnePlayer");
    if (twoPlayers) {
        AddFill(start, "Middle")
            .Stretch({anchor::BOTTOM, anchor::TOP}, {-4, 150, -4, 0})
            .Add<Panel>(WHITE.WithAlpha(0.7f));
        AddJumpHint(start, "app/cast/elephant_face", {0.75f, 0.5f}, {0, Y});
    }
    AddJumpHint(start, "app/cast/kiro_face", {0.25f, 0.5f}, {0, Y});
    // Both layouts call the same StartRun, which is not told which button was pressed.
    AddStartButton(start, "StartRun", anchor::CENTRE, {0, Y}).clicked += Bind(menu, &WakeboardMenu::StartRun);
    return start;
}

// Taking the actors by value copies two references, so the menu is wired to the actors in the
// scene and not to duplicates.
void AddControls(Object& scene, Actors actors) {
    auto& menu = AddScreen<WakeboardMenu>(scene, scene_name::WAKEBOARD);
    menu.playerControler = actors.rider;
    menu.elefant = actors.elephant;

    Object& canvas = AddCanvas(scene);
    AddProgressBar(canvas);
    // Both layouts are built whatever the settings say, and the menu holds a reference to each.
    menu.StartBtn = AddStart(canvas, menu, false);
    menu.StartBtnMultiplayer = AddStart(canvas, menu, true);
    // The picture alone depends on the kind of track: a monthly one shows replay, others shuffle,
    // and both call NewTrack.
    AddRoundButton(canvas, "NewTrack", WakeboardSettings::isMonthly ? "replay" : "shuffle", tone::SUN,
                   anchor::TOP_RIGHT, Vec2{-CORNER_INSET})
        .clicked += Bind(menu, &WakeboardMenu::NewTrack);
    AddBackButton(canvas, menu).clicked += Bind(menu, &WakeboardMenu::TrackBack);
}

}  // namespace

void BuildWakeboardRun(Object& scene) {
    scene.AddChild("Sounds").Add<WakeboardGameSoundManager>();
    // Must come before the camera, the lake and the generator, which are all given the rider.
    const Actors actors = AddActors(scene);
    Object& rider = actors.rider.Owner();
    AddFollowingCamera(scene, rider);
    AddLake(scene, rider);

    auto& generator = scene.AddChild("LevelGenerator").Add<WakeboardLevelGenerator>();
    generator.kiro = rider;
    generator.ziel = AddGoal(scene);
    // These are building instructions and not objects: an obstacle comes into being when a
    // template is run on a copy.
    generator.ObstacleTemplates = RiderObstacleTemplates();
    generator.ObstacleElefantTemplates = ElephantObstacleTemplates();

    auto& referee = scene.AddChild("GameManager").Add<WakeboardGameManager>();
    referee.player = actors.rider;
    referee.elefant = actors.elephant;

    // After the generator, which clears the last try before the bar shows it.
    AddControls(scene, actors);
}

}  // namespace kiro::small
