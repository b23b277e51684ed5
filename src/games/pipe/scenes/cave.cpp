#include "games/pipe/scenes/cave.h"

#include "app/widgets/motions.h"
#include "engine/animation/animator.h"

namespace kiro::pipe {

void AddCave(Object& canvas) {
    Object& cave = AddFill(canvas, "Cave");
    cave.Add<Panel>(palette::INK).bottomColor = palette::INK_TINT;
    for (float x : {-1920.f, -960.f, 0.f, 960.f, 1920.f}) {
        AddImage(cave, "pipe/cave/ceiling", anchor::TOP, {x, 0});
        AddImage(cave, "pipe/cave/floor", anchor::BOTTOM, {x, 0});
    }
    // These come into view on wide screens.
    AddLantern(cave, 1110);
    AddBat(cave, anchor::CENTRE, {-1120, 60});
}

void AddLantern(Object& parent, float x, float raise) {
    Object& lantern = AddImage(parent, "pipe/cave/lantern", anchor::TOP, {x, raise});
    InPixelSteps(lantern).Add<Animator>(
        Clip{4}.Loop().PosedAt(POSES_PER_SECOND).Turn(lantern, {{0, -3}, {2, 3}, {4, -3}}));
}

void AddBat(Object& parent, Vec2 anchorPoint, Vec2 position) {
    // It flutters too fast for whole pixels to keep it to the beat, so it takes its poses on the beat.
    Object& flight = AddBox(parent, "Bat", anchorPoint, position, {0, 0});
    flight.Add<Animator>(
        Clip{5}
            .Loop()
            .PosedAt(POSES_PER_SECOND)
            .Move(flight, {{0, {-16, 0}}, {1.5f, {10, 24}}, {3.4f, {18, -14}}, {5, {-16, 0}}}));
    Object& bat = AddImage(flight, "pipe/cave/bat", anchor::CENTRE, {0, 0}, 0.85f);
    InPixelSteps(bat).Add<Animator>(Clip{0.6f}
                                        .Loop()
                                        .PosedAt(POSES_PER_SECOND)
                                        .Squash(bat, {{0, {1, 1}}, {0.3f, {0.84f, 1.05f}}, {0.6f, {1, 1}}}));
}

}  // namespace kiro::pipe
