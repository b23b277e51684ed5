#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/service.h"

namespace engine {

/// Runs slow work (decoding, encoding, writing) on other threads and delivers its result on the main loop.
class Background : public Service<Background> {
public:
    Background();
    /// Finishes the work that was given; results are no longer delivered.
    ~Background();

    /// Calls `work()` on another thread, where it must touch no scene, and later `done(its result)` here.
    template <class Work, class Done>
    void Run(Work work, Done done) {
        auto result = std::make_shared<std::optional<decltype(work())>>();
        Enqueue([result, work = std::move(work)]() mutable { result->emplace(work()); },
                [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }

    /// For a routine, which waits until the result is there.
    template <class Work>
    auto Start(Work work) {
        auto result = std::make_shared<std::optional<decltype(work())>>();
        Run(std::move(work), [result](auto value) { result->emplace(std::move(value)); });
        return result;
    }

    /// Work that nobody waits for; all other work goes first. `done` is called here when it is finished.
    void RunWhenIdle(
        std::function<void()> work, std::function<void()> done = [] {});

    /// Calls the `done` of finished work; once a frame.
    void Deliver();
    /// Whether any work is still to be done or delivered.
    bool Busy() const;

private:
    void Enqueue(std::function<void()> work, std::function<void()> done);

    struct Pool;
    std::unique_ptr<Pool> pool;
};

}  // namespace engine
