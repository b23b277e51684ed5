#include "app/widgets/backdrop.h"

#include "app/widgets/palette.h"
#include "engine/animation/animator.h"
#include "engine/graphics/displayed.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace kiro {

using namespace engine;

namespace {

/// From the middle to just beyond the edge of the widest screen.
constexpr float OFF_SCREEN = 1500;
/// What passes takes a pose on each beat of the slow motions: the fish and the gull are too fast to keep to
/// it in whole pixels alone, and would otherwise change the picture every frame.
constexpr float PASSING_POSES = 20;
/// Clouds drift a pixel or two in a tenth of a second, and take half as many, all on the same beats, so that
/// a screen that waits for a touch changes the picture less often.
constexpr float DRIFTING_POSES = PASSING_POSES / 2;
constexpr float DRIFTING_SECONDS = 100;

/// Something that passes again and again.
struct Passer {
    const char* sprite;
    /// From the top of the screen.
    float depth;
    /// A negative one turns it round, and it passes from the right.
    float scale;
    float seconds;
    /// The share of its way that it has behind it at first.
    float headStart;
};

void AddGradient(Object& backdrop, Color top, Color bottom) {
    backdrop.Add<Panel>(top).bottomColor = bottom;
}

void AddPassers(Object& backdrop, std::initializer_list<Passer> passers) {
    for (const Passer& passer : passers) {
        Object& object =
            AddImage(backdrop, passer.sprite, anchor::TOP, {0, -passer.depth}, std::abs(passer.scale));
        const float direction = object.localScale.x = glm::sign(passer.scale);
        const Vec2 end{direction * OFF_SCREEN, 0};
        Clip way = Clip{passer.seconds}
                       .Loop()
                       .PosedAt(passer.seconds >= DRIFTING_SECONDS ? DRIFTING_POSES : PASSING_POSES)
                       .Easing(Ease::LINEAR)
                       .Move(object, {{0, -end}, {passer.seconds, end}});
        object.Add<Animator>(way).startTime = passer.headStart * passer.seconds;
        object.Add<PixelSteps>();
    }
}

void Sway(Object& object, float degrees, float seconds) {
    object.Add<PixelSteps>().inPlace = true;
    object.Add<Animator>(
        Clip{seconds}.Loop().Turn(object, {{0, -degrees}, {seconds / 2, degrees}, {seconds, -degrees}}));
}

void AddSky(Object& backdrop) {
    AddGradient(backdrop, palette::SKY, palette::SKY_TINT);
    AddPassers(backdrop, {{"app/scenery/sky_cloud", 130, 0.8f, 150, 0.32f},
                          {"app/scenery/sky_cloud", 400, 0.55f, 210, 0.2f},
                          {"app/scenery/sky_cloud", 260, 1, 120, 0.74f},
                          {"app/scenery/sky_gull", 210, -1.2f, 50, 0.3f}});
}

void AddSeabed(Object& backdrop) {
    AddGradient(backdrop, palette::SEA_TINT, palette::SEA_SHADE);
    AddPassers(backdrop, {{"app/scenery/sun_fish", 70, 0.7f, 44, 0.35f},
                          {"app/scenery/coral_fish", 330, -0.9f, 36, 0.17f},
                          {"app/scenery/sun_fish", 620, 0.8f, 52, 0.18f}});
    constexpr float RISE_SECONDS = 18;
    for (float x : {-1130.f, -880.f, -830.f, -300.f, 330.f, 850.f, 900.f, 1160.f}) {
        Object& bubble = AddImage(backdrop, "app/scenery/water_bubble", anchor::BOTTOM, {x, -40});
        Clip rise = Clip{RISE_SECONDS}
                        .Loop()
                        .PosedAt(PASSING_POSES)
                        .Easing(Ease::LINEAR)
                        .Move(bubble, {{0, {0, 0}}, {RISE_SECONDS, {40, 1520}}});
        bubble.Add<Animator>(rise).startTime = Repeat(x / 9, RISE_SECONDS);
        bubble.Add<PixelSteps>();
    }
    AddImage(backdrop, "app/seabed/strip", anchor::BOTTOM);
    Sway(AddImage(backdrop, "app/scenery/sea_weed", anchor::BOTTOM_LEFT, {40, 20}, 1.2f), 4, 5);
    Sway(AddImage(backdrop, "app/scenery/sea_weed", anchor::BOTTOM_RIGHT, {-30, 10}), -5, 4);
}

void AddLounge(Object& backdrop) {
    AddGradient(backdrop, palette::SAND, palette::SAND_TINT);
    AddImage(backdrop, "app/backdrops/lounge", anchor::BOTTOM);
    for (float x : {-960.f, -320.f, 320.f, 960.f}) {
        Object& bunting = AddImage(backdrop, "app/backdrops/bunting", anchor::TOP, {x, 0});
        Clip flutter = Clip{4}.Loop().Squash(bunting, {{0, {1, 1}}, {2, {1, 0.86f}}, {4, {1, 1}}});
        bunting.Add<Animator>(flutter).startTime = Repeat(x / 500, 4);
        bunting.Add<PixelSteps>().inPlace = true;
    }
}

}  // namespace

Object& AddBackdrop(Object& canvas, Backdrop place) {
    Object& backdrop = AddFill(canvas, "Backdrop");
    switch (place) {
        case Backdrop::MEADOW:
        case Backdrop::BEACH:
            AddSky(backdrop);
            AddImage(backdrop, place == Backdrop::BEACH ? "app/beach/strip" : "app/meadow/strip",
                     anchor::BOTTOM);
            break;
        case Backdrop::SEABED: AddSeabed(backdrop); break;
        case Backdrop::LOUNGE: AddLounge(backdrop); break;
    }
    return backdrop;
}

}  // namespace kiro
