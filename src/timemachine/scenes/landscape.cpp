/*
 * Builds the view from the cockpit's windows and the warp that covers it. Each table of landmarks
 * becomes a group with a child for each era, holding the images that stand in that era, so that
 * the scenery is changed by switching children. AddLandscape adds everything from the back to the
 * front, with the warp last so that it lies over the land. The groups, the cloud and the warp are
 * stored in the controller.
 */
#include <span>

#include "timemachine/scenes/staging.h"

namespace kiro::timemachine {
namespace {

constexpr int ERAS = 11;
const Vec2 WINDOW_CENTRE{0, 140};
const Vec2 WINDOW_SIZE{2700, 560};

/// Something that stands in the land from one era to another, and may grow by a share with each.
struct Landmark {
    const char* sprite;
    float x;
    float y;
    // Both ends are counted, so 0 to 0 stands in the first era alone.
    int first = 0;
    // The last era is ERAS - 1, that is 10, so the default of 11 means to the end.
    int last = ERAS;
    float scale = 1;
    // Counted from era 0 and not from the landmark's first: a scale of 0.4 with a growth of 0.1
    // that appears in era 2 starts at 0.6.
    float growth = 0;
};

// From the back to the front. A village becomes a town, and the town turns green.
constexpr Landmark TOWN[]{
    {"turbine", 1120, 150, 7},
    {"turbine", 905, 150, 8, ERAS, 0.8f},
    {"mast", 640, 110, 4, ERAS, 0.9f},
    {"factory", 890, 130, 1, 7},
    {"crane", 790, 110, 2, 2},
    {"block", 780, 110, 3},
    {"crane", 600, 110, 5, 5},
    {"office", 550, 100, 6},
    {"crane", 710, 110, 8, 8},
    {"garden_tower", 700, 100, 9},
    {"block", 1030, 100, 5},
    {"office", 1200, 90, 7},
    {"church", 850, 90},
    {"barn", 540, 100, 0, 4},
    {"hay", 640, 96, 0, 2},
    {"hay", 930, 84, 0, 0},
    {"house", 730, 84, 0, 6},
    {"house", 935, 60, 1, 7},
    {"house", 500, 40, 3, 6},
    {"solar_house", 500, 40, 7},
    {"solar_house", 935, 60, 8},
    {"house", 1090, 40},
    {"solar_house", 590, 50, 10},
};

// The four at -560 are one tree growing up: the sapling reaches 0.5 in era 1, and the tree takes
// over in era 2 at 0.6.
constexpr Landmark TREES[]{
    {"fir", -1120, 70, 0, ERAS, 0.6f, 0.07f},      {"sapling", -560, 50, 0, 1, 0.35f, 0.15f},
    {"tree", -560, 50, 2, 4, 0.4f, 0.1f},          {"apple_tree", -560, 50, 5, 7, 0.4f, 0.1f},
    {"tree_house", -560, 50, 8, ERAS, 0.4f, 0.1f},
};

constexpr Landmark SECOND_TREES[]{
    {"fir", -740, 130, 3, ERAS, 0.1f, 0.1f},
    {"fir", -830, 120, 1, ERAS, 0.3f, 0.11f},
    {"sapling", -915, 80, 1, 2, 0.15f, 0.1f},
    {"tree", -915, 80, 3, ERAS, 0.25f, 0.1f},
};

Object& AddEras(Object& cockpit, std::string name, std::span<const Landmark> landmarks) {
    Object& group = cockpit.AddChild(std::move(name));
    for (int era = 0; era < ERAS; ++era) {
        Object& stage = group.AddChild("Era");
        // The scene starts in the first era, with the others built but inactive.
        stage.SetActive(era == 0);
        for (const Landmark& mark : landmarks) {
            if (era < mark.first || era > mark.last) continue;
            AddImage(stage, fmt::format("timemachine/landscape/{}", mark.sprite), anchor::CENTRE,
                     {mark.x, mark.y}, mark.scale + mark.growth * era);
        }
    }
    return group;
}

ZQ_WolkeController& AddCloud(Object& cockpit) {
    Object& place = cockpit.AddChild("Wolke", Vec2{0, 300});
    // As far apart as the two windows, so that one of them is nearly always in view.
    for (const Vec2& offset : {Vec2{-740, 0}, Vec2{700, 24}}) {
        Object& cloud = AddImage(place, "timemachine/landscape/cloud", anchor::CENTRE, offset, 0.8f);
        cloud.Add<PixelSteps>();
        // Ends where it began, so the loop has no jump.
        cloud.Add<Animator>(Clip{14}.Loop().Move(cloud, {{0, {-30, 0}}, {7, {30, 0}}, {14, {-30, 0}}}));
    }
    auto& controller = place.Add<ZQ_WolkeController>();
    controller.minX = -200;
    controller.maxX = 200;
    return controller;
}

void AddTimeWarp(Object& cockpit, ZQ_MainController& controller) {
    Object& veil = AddBox(cockpit, "AbblendeTimewarp", anchor::CENTRE, WINDOW_CENTRE, WINDOW_SIZE);
    veil.Add<Panel>(palette::INK.WithAlpha(0.92f)).bottomColor = palette::BERRY_SHADE.WithAlpha(0.8f);
    // The veil starts hidden and fades within 0.4 seconds when the flag "On" changes.
    controller.AbblendeTimewarp = AddSwitchedFade(veil, 0.4f);

    // 160 a second that live for one second make about 160 at a time.
    const ParticleStyle streaks{
        .colors = {palette::SUN_TINT, palette::LAGOON_TINT, palette::CORAL_TINT, palette::PAPER},
        .perSecond = 160,
        .spread = 180,
        .speed = {900, 1700},
        .life = {1},
        .size = {8, 16},
        .stretch = 0.12f,
    };
    controller.TimeWarp = cockpit.AddChild("TimeWarp", WINDOW_CENTRE).Add<ParticleEmitter>(streaks);
}

}  // namespace

void AddLandscape(Object& cockpit, ZQ_MainController& controller) {
    // Its top edge is at 260 + 160 = 420, the same as the window's at 140 + 280.
    AddBox(cockpit, "Sky", anchor::CENTRE, {0, 260}, {WINDOW_SIZE.x, 320})
        .Add<Panel>(palette::SKY_SHADE)
        .bottomColor = palette::SKY_TINT;
    controller.wolken = AddCloud(cockpit);
    AddImage(cockpit, "timemachine/landscape/hills", anchor::CENTRE, {0, -150});
    controller.BaumSammlung2 = AddEras(cockpit, "BaumSammlung2", SECOND_TREES);
    controller.BaumSammlung = AddEras(cockpit, "BaumSammlung", TREES);
    controller.StadtSammlung = AddEras(cockpit, "StadtSammlung", TOWN);
    AddTimeWarp(cockpit, controller);
}

}  // namespace kiro::timemachine
