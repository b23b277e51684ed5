#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/files.h"

namespace engine {

/// Writes a file whole and atomically on a thread of its own, one version after another; of those still
/// waiting, only the newest. A write waits until the disk has it, which another program's writes can make
/// take a tenth of a second: no frame waits for it. Ends once nothing waits.
class FileWriter {
public:
    explicit FileWriter(Path target);

    void Write(std::string bytes);
    /// Returns once what was given has been written, or has failed.
    void Finish();
    /// Whether a write has failed since this was last asked; each failure is logged.
    bool Failed() { return failed.exchange(false); }

private:
    void Run(const std::stop_token& end);

    const Path file;
    std::mutex mutex;
    std::condition_variable_any wake, written;
    std::optional<std::string> waiting;
    bool writing = false;
    std::atomic<bool> failed = false;
    std::jthread thread;
};

}  // namespace engine
