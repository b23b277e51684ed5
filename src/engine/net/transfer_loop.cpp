#include "engine/net/transfer_loop.h"

#include <algorithm>

#include <curl/curl.h>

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

TransferLoop::TransferLoop() : multi(curl_multi_init()) {
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 2 * CONNECTIONS_PER_HOST);
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

TransferLoop::~TransferLoop() {
    thread.request_stop();
    curl_multi_wakeup(multi);
    thread.join();
    for (const auto& transfer : running) transfer->Leave(multi);
    curl_multi_cleanup(multi);
}

void TransferLoop::Add(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex);
    arrivals.push_back(std::move(transfer));
    curl_multi_wakeup(multi);
}

void TransferLoop::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::erase_if(running, [this](const std::shared_ptr<Transfer>& transfer) {
            const bool cancelled = transfer->Cancelled();
            if (cancelled) transfer->Leave(multi);
            return cancelled;
        });
        StartArrivals();
        int active = 0;
        curl_multi_perform(multi, &active);
        CollectFinished();
        curl_multi_poll(multi, nullptr, 0, running.empty() ? IDLE_POLL_MS : BUSY_POLL_MS, nullptr);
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
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        const auto transfer = std::ranges::find(running, message->easy_handle, &Transfer::Handle);
        (*transfer)->Finish(message->data.result);
        (*transfer)->Leave(multi);
        running.erase(transfer);
    }
}

}  // namespace engine
