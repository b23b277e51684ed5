#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace engine {

/// One request on its way: what the main loop and the transfer thread share of it.
class Transfer {
public:
    struct Outcome {
        std::string error;
        int status = 0;
        std::map<std::string, std::string> headers;
        std::string body;
        /// The body's bytes, also when they went to disk.
        std::size_t size = 0;
        /// The body, if it went to disk.
        std::shared_ptr<AtomicFile> file;
    };

    Transfer(std::string url, FetchOptions options, std::string trustedCertificates, std::string userAgent);

    static std::string HeaderKey(std::string name);

    // For the main loop.
    void Cancel() { cancelled = true; }
    bool Cancelled() const { return cancelled; }
    float Progress() const { return progress; }
    /// The outcome, once there is one.
    std::optional<Outcome> TakeOutcome();
    std::optional<Outcome> delivered;

    // For the transfer thread.
    /// Starts within a libcurl multi handle, or fails and returns false.
    bool Join(void* multi);
    void Leave(void* multi);
    void* Handle() const { return easy; }
    void Finish(int curlCode);
    void Fail(std::string error);

private:
    void Configure();
    Result<> ReceiveHeader(std::string_view line);
    Result<> ReceiveBody(std::string_view bytes);

    const std::string url;
    const FetchOptions options;
    std::string trustedCertificates;
    std::string userAgent;

    void* easy = nullptr;
    std::string statusText;
    std::size_t received = 0;
    /// Of all the answers of a chain of redirects.
    std::size_t headerBytes = 0;
    /// Belongs to the transfer thread until `finished` is set.
    Outcome outcome;
    std::atomic<bool> finished = false;
    std::atomic<bool> cancelled = false;
    std::atomic<float> progress = 0;
};

}  // namespace engine
