#include "engine/graphics/displayed.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace engine {

bool PixelSteps::OnBeat() {
    return Clock::Get().Frame() % BEAT_FRAMES == 0;
}

bool PixelSteps::OnBeatOf(float perSecond) {
    constexpr float BEATS_PER_SECOND = 60.f / BEAT_FRAMES;
    const auto beats =
        perSecond >= BEATS_PER_SECOND ? 1 : std::max(std::lround(BEATS_PER_SECOND / perSecond), 1L);
    return Clock::Get().Frame() % (static_cast<std::uint64_t>(beats) * BEAT_FRAMES) == 0;
}

void PixelSteps::OnLateFrame() {
    // After the animation, so that the beat holds the pose that the frame's logic gave.
    const Mat4 local = Owner().LocalMatrix();
    if (!posed || OnBeat()) {
        beforeBeat = posed ? atBeat : local;
        atBeat = local;
        positionAtBeat = Owner().localPosition;
        posed = true;
    }
    seen = local;
}

void PixelSteps::Affect(DisplayState& state) const {
    Rect reach = Owner().Box();
    for (const auto& component : Owner().Components()) {
        const Displayed* displayed = component->AsDisplayed();
        if (const Graphic* graphic = displayed ? displayed->AsGraphic() : nullptr)
            reach = reach.Union(graphic->Extent());
    }
    // What it is carried by in steps moves it in the same steps, and keeps it to the same beat.
    const std::optional<DisplayState::Steps> carrier = state.steps;
    const bool carried = inPlace && carrier && carrier->inPlace;
    state.steps = DisplayState::Steps{state.matrix, reach, inPlace, carried ? carrier->drift : Vec3{0}};
    const Object* parent = Owner().Parent();
    const auto driftOf = [&](Vec3 position) {
        const Vec3 moved = position - rest;
        return inPlace && moved != Vec3{0} && parent ? Vec3{parent->WorldMatrix() * Vec4{moved, 0}} : Vec3{0};
    };
    state.steps->drift += driftOf(Owner().localPosition);

    // How the carrier's beat places what it carries.
    Mat4 toBefore{1};
    if (carrier && carrier->beat) toBefore = carrier->beat->before * glm::inverse(carrier->pivot);
    const Vec3 carriedThen = !carried ? Vec3{0} : carrier->beat ? carrier->beat->drift : carrier->drift;
    const Mat4 local = Owner().LocalMatrix();
    constexpr float FLAT = 1e-12f;
    // Only what the frames' logic moved keeps to the beat.
    if (posed && local == seen && std::abs(glm::determinant(local)) > FLAT) {
        // From what holds it as it stood then, not by undoing this frame's pose, which would leave
        // different last bits each frame.
        const Mat4 holderThen = carrier && carrier->beat ? carrier->beat->holder : state.holder;
        const Mat4 then = holderThen * atBeat;
        state.steps->beat =
            DisplayState::Steps::Beat{then, toBefore * state.holder * beforeBeat,
                                      carriedThen + driftOf(positionAtBeat), then, holderThen};
    } else if (carrier && carrier->beat) {
        state.steps->beat = DisplayState::Steps::Beat{carrier->beat->matrix, toBefore * state.matrix,
                                                      carriedThen + driftOf(Owner().localPosition),
                                                      carrier->beat->matrix, carrier->beat->holder};
    }
}

}  // namespace engine
