/*
 * Runs a web server on a free loopback port and answers GET requests from overrides or, failing
 * those, from the site's documents. A listener thread accepts connections and pool threads run
 * `Serve`, which first passes each request through `Admit` to be recorded and perhaps held. The
 * public methods of `Host` reach the same request log and overrides under one mutex, and changes
 * go through `Change`, which wakes the held requests.
 */
#include "demo/host.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <ranges>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "demo/certificate.h"
#include "demo/site.h"

namespace demo {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
/// Each open connection holds a thread: more than the HTTP client and the players open between them.
constexpr int THREADS = 24;
constexpr int IDLE_SECONDS = 2;
// Bounds the log: beyond this the oldest request is dropped.
constexpr std::size_t REQUESTS_KEPT = 2000;

// These paths are answered with 204 instead of 404 when no document exists for them. The star also
// spans slashes, so "/a/b/wt" matches.
bool IsAnalytics(const std::string& path) {
    return path == "/event" || Match("/*/wt", path);
}

// The full size is announced, but for a body of 1000 bytes only 500 are written. Returning false
// then makes the library give up the response, and the client sees the connection end early.
void SendHalf(const Document& document, httplib::Response& response) {
    response.set_content_provider(
        document.body.size(), document.type,
        [body = document.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            const std::size_t half = body.size() / 2;
            if (offset < half) sink.write(body.data() + offset, half - offset);
            return false;
        });
}

void SendForEver(const Document& document, httplib::Response& response) {
    // Ends in any case, should a client never stop reading.
    constexpr std::size_t MOST_BYTES = std::size_t{4} << 30;
    response.set_chunked_content_provider(
        document.type, [body = document.body](std::size_t offset, httplib::DataSink& sink) {
            // An empty body must stop at once, since the offset would never grow towards the
            // limit.
            return !body.empty() && offset < MOST_BYTES && sink.write(body.data(), body.size());
        });
}

void SendTrailersForEver(const Document& document, httplib::Response& response) {
    constexpr std::size_t MOST_BYTES = std::size_t{4} << 30;
    // Written as they stand, since the library's chunks end with no trailers of their own.
    response.set_header("Transfer-Encoding", "chunked");
    response.set_content_provider(
        document.type, [body = document.body](std::size_t offset, httplib::DataSink& sink) {
            if (offset == 0) {
                // A body of "abc" becomes "3", "abc" and "0" on lines of their own. The zero chunk
                // ends the body, and as no blank line follows, the client goes on reading
                // trailers.
                const std::string chunk = fmt::format("{:x}\r\n{}\r\n0\r\n", body.size(), body);
                return sink.write(chunk.data(), chunk.size());
            }
            // The offset grows with what has been written, which gives each trailer a different
            // name.
            const std::string trailer = fmt::format("X-Trailer-{}: {}\r\n", offset, std::string(1000, 't'));
            return offset < MOST_BYTES && sink.write(trailer.data(), trailer.size());
        });
}

}  // namespace

// The order of the members matters. The certificate must exist before the TLS server, that server
// before `Bind`, and the authority before the site. The listener comes last, so it is joined first
// on destruction, while all that its requests use is still alive.
class Host::Server {
public:
    Server(const std::filesystem::path& root, bool plain)
        : scheme(plain ? "http" : "https"),
          http(plain ? std::make_unique<httplib::Server>()
                     : std::unique_ptr<httplib::Server>(
                           std::make_unique<httplib::SSLServer>(certificate.Public(), certificate.Key()))),
          authority(Bind()),
          site(root, authority) {
        http->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
        http->set_keep_alive_max_count(1000);
        http->set_keep_alive_timeout(IDLE_SECONDS);
        http->Get(".*", [this](const auto& request, auto& response) { Serve(request, response); });
        listener = std::jthread([this] { http->listen_after_bind(); });
        // A server that does not run yet would miss being stopped.
        while (!http->is_running()) std::this_thread::yield();
    }

    ~Server() {
        // Held requests are released first; otherwise their pool threads would go on waiting and
        // the listener could not finish.
        Change([this] { closing = true; });
        http->stop();
    }

    /// Changes the shared state, and lets held requests think again.
    template <class Step>
    void Change(Step step) {
        // The step runs with the mutex held, so it must not lock it again.
        const std::lock_guard lock(mutex);
        step();
        changed.notify_all();
    }

    const demo::Certificate certificate;
    const std::string scheme;
    const std::unique_ptr<httplib::Server> http;
    const std::string authority;

    std::mutex mutex;
    std::deque<std::string> requests;
    std::vector<std::pair<std::string, Answer>> overrides;

private:
    std::string Bind() {
        int socket = -1;
        http->set_tcp_nodelay(true);
        // The library hands over the socket it opens here, and the number is kept for the second
        // `listen` below.
        http->set_socket_options([&socket](int opened) { socket = opened; });
        const int port = http->bind_to_any_port(LOOPBACK);
        // The callback refers to a local variable and must be gone before this method returns.
        http->set_socket_options(nullptr);
        if (port < 0) throw std::runtime_error("the demo host cannot listen on 127.0.0.1");
        // With the library's backlog of five, a burst of connections waits a second for a retry.
        listen(socket, SOMAXCONN);
        return fmt::format("{}:{}", LOOPBACK, port);
    }

    // Call with the mutex held. Searching backwards lets the latest matching override win; without
    // a match, a default answer leaves the usual handling in place.
    Answer AnswerFor(const std::string& path) const {
        for (const auto& [pattern, answer] : overrides | std::views::reverse) {
            if (Match(pattern, path)) return answer;
        }
        return {};
    }

    /// Records a request and holds it for as long as its override says.
    Answer Admit(const httplib::Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before any waiting, so a request that is still held already shows up in
        // `Requests`.
        requests.push_back(request.target);
        if (requests.size() > REQUESTS_KEPT) requests.pop_front();

        // Waiting releases the mutex, so other requests and changes to the overrides go on
        // meanwhile.
        changed.wait(lock, [&] { return closing || !AnswerFor(request.path).never; });
        // Looked up anew, since the override may have been replaced or cleared during the wait.
        // The copy then stays fixed: later changes do not shorten the delay, but closing does.
        const Answer answer = AnswerFor(request.path);
        changed.wait_for(lock, std::chrono::duration<float>(answer.late), [this] { return closing; });
        return answer;
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const Answer answer = Admit(request);
        // A redirect comes first, so the override's status, headers and body play no part in it.
        if (answer.redirect) return response.set_redirect(*answer.redirect);

        const std::size_t mark = request.target.find('?');
        const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
        // A body from an override has no stars to fill in, so only `{{host}}` is replaced.
        const std::optional<Document> document =
            answer.body ? Document{answer.type, site.Filled(*answer.body)} : site.Find(request.path, query);

        // The status of an ordinary answer is left to the library, which then serves byte ranges.
        if (answer.status) {
            response.status = *answer.status;
        } else if (!document) {
            response.status = IsAnalytics(request.path) ? 204 : 404;
        }
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        // An override with a status alone, on a path without a document, ends here with its
        // headers and no body.
        if (!document) return;
        if (answer.endlessTrailers) return SendTrailersForEver(*document, response);
        if (answer.cutOff) return SendHalf(*document, response);
        if (answer.endless) return SendForEver(*document, response);
        response.set_header("Accept-Ranges", "bytes");
        response.set_content(document->body, document->type);
    }

    const Site site;
    std::condition_variable changed;
    bool closing = false;
    std::jthread listener;
};

Host::Host(const std::filesystem::path& root, Security security)
    : server(std::make_unique<Server>(root, security == Security::PLAIN)) {}

// Defined here because the unique_ptr needs the complete `Server` to delete it.
Host::~Host() = default;

const std::string& Host::Authority() const {
    return server->authority;
}

std::string Host::Url(std::string_view path) const {
    return fmt::format("{}://{}{}", server->scheme, server->authority, path);
}

std::string Host::Certificate() const {
    return server->certificate.Pem();
}

std::vector<std::string> Host::Requests(std::string_view pattern) const {
    const std::lock_guard lock(server->mutex);
    std::vector<std::string> matching;
    // The pattern is compared with the query included: "/a" does not find "/a?x=1", but "/a*"
    // does.
    std::ranges::copy_if(server->requests, std::back_inserter(matching),
                         [&](const std::string& request) { return Match(pattern, request).has_value(); });
    return matching;
}

void Host::Override(std::string pattern, Answer answer) {
    server->Change([&] { server->overrides.emplace_back(std::move(pattern), std::move(answer)); });
}

void Host::ClearOverrides() {
    server->Change([&] { server->overrides.clear(); });
}

}  // namespace demo
