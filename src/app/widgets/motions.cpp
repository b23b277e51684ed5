#include "app/widgets/motions.h"

#include "engine/graphics/displayed.h"

namespace kiro {

using namespace engine;

namespace {

constexpr float ON_EVERY_BEAT = 60.f / PixelSteps::BEAT_FRAMES;

/// Plays a clip in a loop, turned and stretched in whole pixels: most of these motions are slow, and so
/// change the picture only a few times a second. They keep their places between pixels, so that both ends of
/// a round world show the same picture. Unless the clip says otherwise, it takes its poses on the beat: a
/// quick one (a twinkle, a flutter, a spinning hand) then changes the picture on the frames on which the slow
/// ones do, and not on every frame.
Object& Looping(Object& object, Clip clip) {
    constexpr float SECONDS_PER_UNIT = 1.37f;
    const float start = Repeat(object.Position().x * SECONDS_PER_UNIT, clip.Length());
    if (clip.PosesPerSecond() == 0) clip.PosedAt(ON_EVERY_BEAT);
    object.Add<Animator>(std::move(clip.Loop())).startTime = start;
    return InPixelSteps(object);
}

}  // namespace

Object& InPixelSteps(Object& object) {
    if (!object.Find<PixelSteps>()) object.Add<PixelSteps>().inPlace = true;
    return object;
}

Object& Repeating(Object& object, Clip clip) {
    return Looping(object, std::move(clip));
}

Object& Sway(Object& object, float degrees, float seconds) {
    return Looping(object,
                   Clip{seconds}.Turn(object, {{0, -degrees}, {seconds / 2, degrees}, {seconds, -degrees}}));
}

Object& Bob(Object& object, Vec2 swing, float seconds) {
    return Repeating(object,
                     Clip{seconds}.Move(object, {{0, -swing}, {seconds / 2, swing}, {seconds, -swing}}));
}

Object& Spin(Object& object, float secondsPerTurn) {
    return Looping(object,
                   Clip{secondsPerTurn}.Easing(Ease::LINEAR).Turn(object, {{0, 0}, {secondsPerTurn, -360}}));
}

Object& Pulse(Object& object, Vec2 factors, float seconds) {
    return Looping(object,
                   Clip{seconds}.Squash(object, {{0, {1, 1}}, {seconds / 2, factors}, {seconds, {1, 1}}}));
}

Object& Hop(Object& object, float height, float seconds) {
    const Vec2 up{0, height};
    return Repeating(
        object, Clip{seconds}.Move(object, {{0, {}}, {0.18f, up}, {0.36f, {}}, {0.54f, up}, {0.72f, {}}}));
}

Object& Blink(Object& object, float first, float then, float glow) {
    constexpr float HELD = 0.6f, OVER = 0.2f, ROUND = 2 * (HELD + OVER);
    // Its switches fall on the beat, with the picture's other changes.
    object.Add<Animator>(Clip{ROUND}
                             .Loop()
                             .PosedAt(ON_EVERY_BEAT)
                             .Fade(object, {{0, first},
                                            {HELD, first},
                                            {HELD, glow},
                                            {HELD + OVER, glow},
                                            {HELD + OVER, then},
                                            {ROUND - OVER, then},
                                            {ROUND - OVER, glow},
                                            {ROUND, glow}}));
    return object;
}

Object& Twinkle(Object& object, float seconds) {
    return Looping(
        object, Clip{seconds}.Scale(object, {{0, 0}, {0.45f, 1}, {1, 0}}).Turn(object, {{0, 0}, {1, -90}}));
}

Object& Patrol(Object& object, float distance, float secondsEachWay) {
    constexpr float TURN_SECONDS = 0.3f;
    const float there = secondsEachWay;
    const float back = 2 * secondsEachWay;
    const Vec2 east{1, 1};
    const Vec2 west{-1, 1};
    return Repeating(object, Clip{back}
                                 .Move(object, {{0, {}}, {there, {distance, 0}}, {back, {}}})
                                 .Squash(object, {{there - TURN_SECONDS, east},
                                                  {there, west},
                                                  {back - TURN_SECONDS, west},
                                                  {back, east}}));
}

Object& Roam(Object& object, Vec2 swing, float seconds) {
    constexpr int STEPS = 48;
    Keys<Vec2> path;
    for (int step = 0; step <= STEPS; ++step) {
        const float t = static_cast<float>(step) / STEPS;
        path.push_back({t * seconds, swing * Vec2{std::sin(2 * PI * t), std::sin(4 * PI * t)}});
    }
    return Repeating(object, Clip{seconds}.Easing(Ease::LINEAR).Move(object, path));
}

}  // namespace kiro
