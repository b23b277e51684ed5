#include "engine/net/transfer_loop.h"

#include <algorithm>
#include <chrono>

#include "engine/net/curl_library.h"
#include "engine/net/transfer.h"

namespace engine {
namespace {

/// Handshakes are dear: beyond this many connections, waiting for a free one is quicker. Also, libcurl gives
/// a request up when it finds more than five connections in a row that the server has closed meanwhile.
constexpr long CONNECTIONS_PER_HOST = 5;
/// How long a cancelled transfer may linger, and how long the thread sleeps when there is none at all.
constexpr int BUSY_POLL_MS = 50;
constexpr int IDLE_POLL_MS = 60'000;

}  // namespace

TransferLoop::TransferLoop() : thread([this](std::stop_token stop) { Run(stop); }) {}

TransferLoop::~TransferLoop() {
    thread.request_stop();
    {
        const std::lock_guard lock(mutex);
        if (multi) Curl().wakeUp(multi);
    }
    thread.join();
    if (!multi) return;
    for (const auto& transfer : running) transfer->Leave(multi);
    Curl().multiCleanup(multi);
}

void TransferLoop::Add(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex);
    arrivals.push_back(std::move(transfer));
    // Before the thread has begun, it finds them as it begins.
    if (multi) Curl().wakeUp(multi);
}

bool TransferLoop::Begin() {
    void* made = nullptr;
    try {
        made = Curl().multiInit();
    } catch (const std::exception& error) {
        missing = error.what();
    }
    if (made) {
        Curl().multiSetOption(made, CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
        Curl().multiSetOption(made, CURLMOPT_MAXCONNECTS, 2 * CONNECTIONS_PER_HOST);
    } else if (missing.empty()) {
        missing = "The web client could not start";
    }
    const std::lock_guard lock(mutex);
    multi = made;
    return made;
}

void TransferLoop::Run(std::stop_token stop) {
    if (!Begin()) {
        // Each request fails as it comes.
        for (std::unique_lock lock(mutex); !stop.stop_requested(); lock.lock()) {
            auto arrived = std::exchange(arrivals, {});
            lock.unlock();
            for (const auto& transfer : arrived) transfer->Fail(missing);
            std::this_thread::sleep_for(std::chrono::milliseconds{BUSY_POLL_MS});
        }
        return;
    }
    while (!stop.stop_requested()) {
        std::erase_if(running, [this](const std::shared_ptr<Transfer>& transfer) {
            const bool cancelled = transfer->Cancelled();
            if (cancelled) transfer->Leave(multi);
            return cancelled;
        });
        StartArrivals();
        int active = 0;
        Curl().multiPerform(multi, &active);
        CollectFinished();
        Curl().poll(multi, nullptr, 0, running.empty() ? IDLE_POLL_MS : BUSY_POLL_MS, nullptr);
    }
}

void TransferLoop::StartArrivals() {
    std::unique_lock lock(mutex);
    auto arrived = std::exchange(arrivals, {});
    lock.unlock();
    for (auto& transfer : arrived) {
        if (!transfer->Cancelled() && transfer->Join(multi)) running.push_back(std::move(transfer));
    }
}

void TransferLoop::CollectFinished() {
    int left = 0;
    while (const CURLMsg* message = Curl().readInfo(multi, &left)) {
        const auto transfer = std::ranges::find(running, message->easy_handle, &Transfer::Handle);
        (*transfer)->Finish(message->data.result);
        (*transfer)->Leave(multi);
        running.erase(transfer);
    }
}

}  // namespace engine
