#pragma once

#include <memory>
#include <mutex>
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
    void StartArrivals();
    void CollectFinished();

    void* multi;
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> arrivals;
    std::vector<std::shared_ptr<Transfer>> running;
    std::jthread thread;
};

}  // namespace engine
