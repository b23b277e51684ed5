/*
 * Worker threads take jobs from two queues, run the work without holding the lock and put each
 * finished job in a list. Deliver empties that list on the thread that calls it and runs each
 * done, so results arrive in the order of finishing, not of adding. The mutex guards the queues,
 * the list and the closing flag.
 */
#include "engine/core/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/guard.h"

namespace engine {

struct Background::Pool {
    static constexpr int THREADS = 2;

    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return closing || !waiting.empty() || !patient.empty(); });
            // On closing, jobs still queued are done first; only when both queues are empty does
            // this pick an empty one, which ends the thread.
            std::deque<Job>& queue = waiting.empty() ? patient : waiting;
            if (queue.empty()) return;
            Job job = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            try {
                job.work();
            } catch (...) {
                // The error takes the place of done, and so is thrown on the thread that calls
                // Deliver.
                job.done = [error = std::current_exception()] { std::rethrow_exception(error); };
            }
            lock.lock();
            finished.push_back(std::move(job));
        }
    }

    void Add(std::deque<Job>& queue, Job job) {
        ++undelivered;
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(job));
        wake.notify_one();
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> waiting;
    std::deque<Job> patient;
    std::vector<Job> finished;
    bool closing = false;
    // Not under the mutex: Add, Deliver and Busy use it and the workers do not, so those three
    // belong on one thread.
    int undelivered = 0;
    // Declared last to be destroyed first: the threads are joined while the mutex and the queues
    // still exist.
    std::vector<std::jthread> threads;
};

Background::Background() : pool(std::make_unique<Pool>()) {
    for (int i = 0; i < Pool::THREADS; ++i) pool->threads.emplace_back(&Pool::Serve, pool.get());
}

Background::~Background() {
    {
        const std::lock_guard lock(pool->mutex);
        pool->closing = true;
    }
    pool->wake.notify_all();
}

void Background::Enqueue(std::function<void()> work, std::function<void()> done) {
    pool->Add(pool->waiting, {std::move(work), std::move(done)});
}

void Background::RunWhenIdle(std::function<void()> work, std::function<void()> done) {
    pool->Add(pool->patient, {std::move(work), std::move(done)});
}

void Background::Deliver() {
    std::vector<Pool::Job> jobs;
    {
        const std::lock_guard lock(pool->mutex);
        // Taking the whole list lets done run without the lock, so it may add new work.
        jobs.swap(pool->finished);
    }
    for (const Pool::Job& job : jobs) {
        --pool->undelivered;
        Guarded(job.done);
    }
}

bool Background::Busy() const {
    return pool->undelivered > 0;
}

}  // namespace engine
