#pragma once

#include "app/frame/basics.h"

namespace kiro {

/// Moves its object for a moment and puts it back where it was: a shake says "not now", a nod says "look
/// here". A new gesture starts from that rest, so quick taps never walk the object away.
class Nudge : public Component {
public:
    enum class Gesture { SHAKE, NOD };

    void Play(Gesture gesture);

private:
    void OnDisable() override;
    Routine Move(Gesture gesture);
    void Rest();

    RoutineHandle moving;
    Vec3 restPosition;
    Quat restRotation;
};

/// Shakes the object and sounds the soft "no" of the interface: what a press that cannot work answers.
void Refuse(Object& object);
/// Nods the object, without a sound.
void Nod(Object& object);

}  // namespace kiro
