#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Displayed;
class Object;

/// A behaviour on an object. The engine calls the steps that a component overrides.
class Component : public Referable {
public:
    virtual ~Component();

    /// The object that it is on; known from `OnAdded` on, not in the constructor.
    Object& Owner() const { return *owner; }

    bool Enabled() const { return enabled; }
    /// A disabled component takes no steps and is not drawn; its routines run on.
    void SetEnabled(bool enable);
    /// Awake, enabled and on an object that is active with all above it.
    bool IsActive() const { return active; }
    /// Active, and not held still by a modal object.
    bool IsStepping() const;
    /// Disables it at once and takes it off its object at the end of the frame.
    void Remove();

    /// Runs the routine up to its first wait. It ends with this component's deactivation or destruction; on
    /// an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();
    /// Calls `action` after `delay` seconds, unless this component is gone by then.
    RoutineHandle CallLater(float delay, Action action);
    void CancelCalls();

    virtual const Displayed* AsDisplayed() const { return nullptr; }

protected:
    /// At once when it is put on its object, before the scene has set its fields.
    virtual void OnAdded() {}
    /// Once, when its object is first active.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before its first frame.
    virtual void OnStart() {}
    /// A press has landed on the object's own touch area.
    virtual void OnTouch() {}
    virtual void OnDisable() {}
    /// Just before a component that has woken is gone.
    virtual void OnRemove() {}

private:
    friend class Object;
    friend class Stage;

    /// The steps that come every frame, as bits.
    enum Step : std::uint8_t { FIXED_STEP = 1, FRAME = 2, LATE_FRAME = 4, LAYOUT = 8 };

    // The steps that come every frame. Where a component has none of its own, the first call says so and the
    // engine calls it no more; being private, no override can call these and seem to have none.
    virtual void OnFixedStep() { Lacks(FIXED_STEP); }
    virtual void OnFrame() { Lacks(FRAME); }
    /// After all `OnFrame` steps, routines and animation.
    virtual void OnLateFrame() { Lacks(LATE_FRAME); }
    /// After the late steps, children before their parents.
    virtual void OnLayout() { Lacks(LAYOUT); }
    void Lacks(Step step);

    /// Wakes, enables or disables it to match its object's state.
    void Refresh();
    void Retire();
    RoutineHandle Launch(Routine routine, bool delayedCall);
    void StopRuns(bool delayedCalls);

    Object* owner = nullptr;
    std::vector<std::weak_ptr<RoutineRun>> runs;
    bool enabled = true;
    bool awake = false;
    bool active = false;
    bool started = false;
    bool removed = false;
    /// The steps, as bits, that it was found to have none of.
    std::uint8_t lacks = 0;
    /// Whether it waits in the stage's list of those to start.
    bool waitsToStart = false;
    /// Counts the components in the order in which they were added.
    std::uint64_t serial = 0;
};

}  // namespace engine
