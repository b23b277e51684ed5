#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/service.h"

namespace engine {

class Transfer;
class TransferLoop;

struct FetchOptions {
    /// Streams the body to disk, not to memory. It appears under this path on `WebRequest::KeepFile`.
    std::filesystem::path file;
    /// Real seconds after which the request fails with the error "timeout"; 0 for no limit.
    float timeLimit = 0;
    /// Bytes of body beyond which the request fails with `TOO_LARGE`, at once if the answer announces more.
    std::size_t largestBody = 64 << 20;
};

/// One GET request. It becomes done between two frames, never inside one. Dropping it aborts it.
class WebRequest {
public:
    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    ~WebRequest() { Abort(); }

    bool Done() const { return !transfer || Delivered(); }
    /// From 0 to 1; it stays at 0 until the end when the server does not announce a length.
    float Progress() const;
    /// Ends the request, which then is done and has failed. Nothing of it stays on disk.
    void Abort();

    // The rest tells of a request that is done.

    /// Empty if all went well. A status of 400 or more is an error too, such as "404 Not Found".
    const std::string& Error() const;
    bool Failed() const { return !Error().empty(); }
    /// The HTTP status; 0 if no whole answer arrived.
    int Status() const;
    /// A header of the answer, by its name in any letter case.
    std::optional<std::string> Header(std::string name) const;
    /// The answer's media type in lower case and without its parameters, such as "text/html"; empty if none.
    std::string MediaType() const;
    const std::string& Body() const;
    /// The body read as text, in UTF-8: in the encoding that its byte order mark, its Content-Type or its
    /// XML declaration names (`DecodeText`).
    std::string Text() const;
    /// How many bytes the body has, in memory or on disk.
    std::size_t BodySize() const;
    /// Takes the body out without copying it.
    std::string TakeBody();
    /// Puts a body that was streamed to disk in its place, replacing the file that was there.
    Result<> KeepFile();

private:
    friend class Http;
    explicit WebRequest(std::shared_ptr<Transfer> running) : transfer(std::move(running)) {}
    bool Delivered() const;

    std::shared_ptr<Transfer> transfer;
};

/// The web client. It speaks only http and https, also after a redirect, and checks certificates.
/// Transfers run on a thread of their own. Needs the `Network` service.
class Http : public Service<Http> {
public:
    /// The error of an answer beyond `FetchOptions::largestBody`.
    static constexpr const char* TOO_LARGE = "The answer is too large";
    /// The error of an answer packed in an encoding that was not asked for.
    static constexpr const char* PACKED = "The answer comes packed, unasked";

    Http();
    ~Http();

    [[nodiscard]] WebRequest Fetch(std::string url, FetchOptions options = {});
    /// A request that nobody needs to hold: it outlives scenes, and `done` (if given) hears of its end.
    void Send(std::string url, std::function<void(const WebRequest&)> done = {});

    /// Makes the requests that have ended done; once a frame.
    void Deliver();
    /// Whether any request is open.
    bool Busy() const;

private:
    struct Unattended {
        WebRequest request;
        std::function<void(const WebRequest&)> done;
    };

    std::unique_ptr<TransferLoop> loop;
    std::vector<std::shared_ptr<Transfer>> open;
    std::vector<Unattended> unattended;
};

/// Where an address leads after its redirects, which may lead only to https, as a request of the web client
/// would follow them. It asks with a HEAD request and waits for the answer: not for the main loop. It fails
/// as a download would, or at once when `stop` is asked for.
Result<std::string> FollowRedirects(std::string url, const std::string& trustedCertificates,
                                    const std::string& userAgent, float timeLimit, std::stop_token stop);

/// A small document fetched as the web client would, and waited for: not for the main loop. It fails past
/// `largestBody`, or when it comes in an encoding that was not asked for.
Result<std::string> FetchSmall(std::string url, const std::string& trustedCertificates,
                               const std::string& userAgent, float timeLimit, std::size_t largestBody,
                               std::stop_token stop);

}  // namespace engine
