#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

// What a routine can wait for. Every wait but `EndOfFrame` lasts at least until the next frame.
struct NextFrame {};
struct Seconds {
    float count;
};
/// Until the frame has been drawn.
struct EndOfFrame {};

struct RoutineRun;

/// A routine that has been started. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

    bool Running() const;
    void Stop();

private:
    friend class Routine;
    std::weak_ptr<RoutineRun> run;
};

/// A timed sequence. It does nothing until a component starts it or another routine awaits it.
/// Take parameters by value, and give a routine a name before awaiting it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Pause : std::suspend_always {
        bool over = false;
        bool await_ready() const noexcept { return over; }
    };
    struct Call : std::suspend_always {
        Handle inner;
        bool await_ready() const;
        void await_resume() const;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Handle caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Pause await_transform(NextFrame);
        Pause await_transform(Seconds seconds);
        Pause await_transform(EndOfFrame);
        Pause await_transform(RoutineHandle& other);
        Call await_transform(Routine& inner);
        // g++ 12 destroys temporaries inside a co_await expression twice.
        void await_transform(Routine&&) = delete;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend struct RoutineRun;
    explicit Routine(Handle made) : handle(made) {}

    Handle handle;
};

}  // namespace engine
