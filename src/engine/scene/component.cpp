/*
 * Takes a component through waking, enabling, starting and removal, and runs its routines.
 * `Refresh` alone turns `active` on or off, so a change to `enabled`, `removed` or the object's
 * state takes effect only once it is called. Delayed calls are routines too, marked so that either
 * kind can be stopped without the other.
 */
#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

Routine After(float delay, Action action) {
    co_await Seconds{delay};
    action();
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enable) {
    enabled = enable;
    Refresh();
}

bool Component::IsStepping() const {
    return active && !Stage::Get().Holds(*owner);
}

void Component::Remove() {
    if (std::exchange(removed, true)) return;
    StopRoutines();
    CancelCalls();
    Refresh();
    Stage::Get().removedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Unlike this, `CallLater` also works on an inactive object.
    return owner->ActiveInHierarchy() ? Launch(std::move(routine), false) : RoutineHandle{};
}

void Component::StopRoutines() {
    StopRuns(false);
}

RoutineHandle Component::CallLater(float delay, Action action) {
    return Launch(After(delay, std::move(action)), true);
}

void Component::CancelCalls() {
    StopRuns(true);
}

RoutineHandle Component::Launch(Routine routine, bool delayedCall) {
    if (removed || owner->IsDestroyed()) return {};
    const auto run = std::make_shared<RoutineRun>(*this, std::move(routine), delayedCall);
    std::erase_if(runs, [](const auto& each) { return each.expired(); });
    runs.push_back(run);
    Stage::Get().runs.push_back(run);
    // The run is listed before it is resumed, so that code in its first stretch can already stop
    // it.
    run->Resume();
    return RoutineHandle{run};
}

void Component::StopRuns(bool delayedCalls) {
    // Walking a copy lets `runs` change while a routine is being stopped.
    for (const auto& each : std::vector(runs)) {
        if (const auto run = each.lock(); run && run->isDelayedCall == delayedCalls) run->Stop();
    }
}

void Component::Refresh() {
    const auto present = [this] { return owner->ActiveInHierarchy() && !removed; };
    if (!awake) {
        if (!present() || Stage::Get().Building()) return;
        awake = true;
        Guarded([this] { OnWake(); });
    }
    // `present` is asked afresh because `OnWake` may have removed the component or deactivated its
    // object.
    if (active == (enabled && present())) return;
    // The flag turns before the callback, so a nested `Refresh` sees the new state and does not
    // repeat the call.
    active = !active;
    if (active && !started && !std::exchange(waitsToStart, true)) Stage::Get().unstarted.push_back(this);
    Guarded([this] { active ? OnEnable() : OnDisable(); });
}

void Component::Lacks(Step step) {
    lacks |= step;
    if (step != LAYOUT) {
        Stage::Get().FoundWithout(step);
    } else if (!owner->IsDestroyed()) {
        owner->CountLayouts(-1);
    }
}

void Component::Retire() {
    // A component that never woke gets no `OnRemove`, and clearing the flag keeps it from coming
    // twice.
    if (std::exchange(awake, false)) Guarded([this] { OnRemove(); });
}

}  // namespace engine
