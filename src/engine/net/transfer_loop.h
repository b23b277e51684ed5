#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Transfer;

/// The thread on which all transfers run side by side and share their connections.
class TransferLoop {
public:
    TransferLoop();
    ~TransferLoop();

    void Add(std::shared_ptr<Transfer> transfer);

private:
    void Run(std::stop_token stop);
    /// Opens the web client's library on this thread, so that no frame waits for it; false if it is missing.
    bool Begin();
    void StartArrivals();
    void CollectFinished();

    /// Set once by the thread, under the lock.
    void* multi = nullptr;
    std::string missing;
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> arrivals;
    std::vector<std::shared_ptr<Transfer>> running;
    std::jthread thread;
};

}  // namespace engine
