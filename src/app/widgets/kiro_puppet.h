#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/displayed.h"

namespace kiro {

/// How Kiro holds himself at one moment, facing right. Angles are degrees anticlockwise, so a positive one
/// swings a limb forward.
struct KiroPose {
    enum class Eyes { OPEN, CLOSED, HAPPY };
    enum class Mouth { SMILE, LAUGH, WONDER };

    engine::Vec2 shift;
    /// About his feet.
    engine::Vec2 squash{1};
    /// About his middle.
    float lean = 0;
    float head = 0;
    /// Positive perks them up.
    float gills = 0;
    float nearArm = -24;
    float farArm = 28;
    float nearLeg = 0;
    float farLeg = 0;
    float tail = 0;
    Eyes eyes = Eyes::OPEN;
    Mouth mouth = Mouth::SMILE;
};

/// Kiro as a puppet of separate pieces, three units tall, with his feet on the object. He blinks by himself;
/// everything else is a clip for an animator.
class KiroPuppet : public engine::Displayed {
public:
    /// Makes him face left.
    bool flipX = false;
    bool visible = true;
    float alpha = 1;

    /// His middle, which no pose touches: for somersaults and twirls.
    engine::Ref<engine::Object> axis;
    /// His neck: for hats and helmets.
    engine::Ref<engine::Object> head;

    /// A clip that goes from pose to pose and ends with the last.
    engine::Clip Poses(const engine::Keys<KiroPose>& poses) const;
    /// A loop from one pose to the other and back.
    engine::Clip Sway(float seconds, const KiroPose& there, const KiroPose& back) const;

    // Loops. In those with a gait, a foot lands at the start and another halfway.
    engine::Clip Standing() const;
    engine::Clip Waving() const;
    engine::Clip Cheering() const;
    engine::Clip Sitting() const;
    engine::Clip Walking() const;
    engine::Clip Running() const;

    void Affect(engine::DisplayState& state) const override;

private:
    void OnAdded() override;
    void AddHead(engine::Object& trunk);

    engine::Ref<engine::Object> feet, middle, nearArm, farArm, nearLeg, farLeg, tail, eyes, mouth;
    std::vector<engine::Ref<engine::Object>> gills;
};

/// A new child that is Kiro. On a canvas, a `scale` of 100 gives him the size of his pictures.
KiroPuppet& AddKiroPuppet(engine::Object& parent, engine::Vec2 position = engine::Vec2{0}, float scale = 1);

/// The same, playing one of his loops for good: `AddLivingKiro(canvas, {0, -400}, 120, &KiroPuppet::Waving)`.
KiroPuppet& AddLivingKiro(engine::Object& parent, engine::Vec2 position, float scale,
                          engine::Clip (KiroPuppet::*loop)() const = &KiroPuppet::Standing);
/// The same, waving a few times as the screen opens and then standing: a screen at rest then changes only
/// with his slow breath.
KiroPuppet& AddGreetingKiro(engine::Object& parent, engine::Vec2 position, float scale);

}  // namespace kiro
