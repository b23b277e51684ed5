/*
 * Hands the newest bytes to a thread of its own, which writes them with the lock released, so
 * `Write` does not wait for the disk.
 */
#include "engine/storage/file_writer.h"

#include "engine/core/log.h"

namespace engine {

FileWriter::FileWriter(Path target)
    : file(std::move(target)), thread([this](std::stop_token end) { Run(end); }) {}

void FileWriter::Write(std::string bytes) {
    {
        const std::lock_guard lock(mutex);
        waiting = std::move(bytes);
    }
    wake.notify_one();
}

void FileWriter::Finish() {
    std::unique_lock lock(mutex);
    written.wait(lock, [this] { return !waiting && !writing; });
}

void FileWriter::Run(const std::stop_token& end) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, end, [this] { return waiting.has_value(); })) {
        const std::string bytes = *std::exchange(waiting, std::nullopt);
        // Set under the same lock that emptied `waiting`, so `Finish` cannot find both clear while
        // the bytes are on their way.
        writing = true;
        lock.unlock();
        if (const auto done = WriteFile(file, bytes); !done) {
            LogError("{}", done.Error());
            failed = true;
        }
        lock.lock();
        writing = false;
        written.notify_all();
    }
}

}  // namespace engine
