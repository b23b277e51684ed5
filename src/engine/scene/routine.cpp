/*
 * Runs timed sequences as coroutines. Each co_await notes in the RoutineRun what is waited for;
 * Advance checks that once a frame and calls Resume when it is over. Routines that await one
 * another form a chain through their callers, of which the innermost runs.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_run.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s are a second, although their sum in floats is not quite.
constexpr float ROUNDING = 1e-4f;

}  // namespace

// False both for a run that is gone and for one that has ended but is still in the Stage's list.
bool RoutineHandle::Running() const {
    const auto started = run.lock();
    return started && !started->ended;
}

void RoutineHandle::Stop() {
    if (const auto started = run.lock()) started->Stop();
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
    // Zero seconds still last until the frame number changes, as Advance ignores the frame in
    // which a wait began.
    return await_transform(Seconds{0});
}

Routine::Pause Routine::promise_type::await_transform(Seconds seconds) {
    run->waitingSinceFrame = Clock::Get().Frame();
    run->secondsLeft = seconds.count;
    return {};
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame) {
    run->waitsForEndOfFrame = true;
    return {};
}

Routine::Pause Routine::promise_type::await_transform(RoutineHandle& other) {
    run->awaited = other;
    run->secondsLeft = 0;
    // A run that was stopped must suspend even if the other has ended, so that Resume gets control
    // back and can clean up.
    return {.over = !other.Running() && !run->ended};
}

Routine::Call Routine::promise_type::await_transform(Routine& inner) {
    if (inner.handle && !inner.handle.done()) {
        inner.handle.promise().run = run;
        // The awaiting routine becomes the caller, to which Resume returns when the inner one is
        // done.
        inner.handle.promise().caller = std::exchange(run->innermost, inner.handle);
    }
    return {.inner = inner.handle};
}

bool Routine::Call::await_ready() const {
    return !inner || inner.done();
}

void Routine::Call::await_resume() const {
    if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
}

RoutineRun::RoutineRun(Component& startedOn, Routine routine, bool delayedCall)
    : owner(startedOn),
      outermost(std::move(routine)),
      innermost(outermost.handle),
      isDelayedCall(delayedCall) {
    if (innermost) innermost.promise().run = this;
    ended = !innermost;
}

void RoutineRun::Advance() {
    if (waitsForEndOfFrame || awaited.Running() || waitingSinceFrame == Clock::Get().Frame()) return;
    // A wait of 0.5 s at 0.2 s a frame ends in the third frame, at -0.1.
    secondsLeft -= FrameTime();
    if (secondsLeft <= ROUNDING) Resume();
}

void RoutineRun::Resume() {
    waitsForEndOfFrame = false;
    executing = true;
    while (!ended) {
        const Routine::Handle current = innermost;
        // Afterwards there are three cases: the routine is done and its caller goes on, it has
        // awaited an inner one that runs at once, or it waits and the loop ends.
        current.resume();
        if (current.done()) {
            innermost = current.promise().caller;
            ended = ended || !innermost;
        } else if (innermost == current) {
            break;
        }
    }
    executing = false;
    if (!ended) return;

    // Taken before Stop, which destroys the coroutine that holds it. Errors of inner routines
    // reach their callers through await_resume.
    const std::exception_ptr error = outermost.handle ? outermost.handle.promise().error : nullptr;
    Stop();
    if (error) Guarded([&] { std::rethrow_exception(error); });
}

void RoutineRun::Stop() {
    ended = true;
    // One that is stopped from inside itself runs on to its next wait.
    if (!executing) outermost = {};
}

}  // namespace engine
