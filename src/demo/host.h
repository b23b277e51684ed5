#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

/// How the host answers in place of its usual way; for tests.
struct Answer {
    /// Seconds before the answer begins.
    float late = 0;
    std::optional<int> status;
    /// Sent in place of the document; `{{host}}` is filled in.
    std::optional<std::string> body;
    /// The media type of that `body`.
    std::string type = "application/octet-stream";
    /// Where to send the client instead.
    std::optional<std::string> redirect;
    /// Announces the whole body, sends half of it and hangs up.
    bool cutOff = false;
    /// Keeps the client waiting until the host ends or its overrides change.
    bool never = false;
    /// Sends the body again and again, without announcing a length, until the client hangs up.
    bool endless = false;
    /// Sends the body as one chunk and then trailers, each of another name, until the client hangs up.
    bool endlessTrailers = false;
    /// Sent besides those of the document, such as a "Content-Encoding" that nobody asked for.
    std::vector<std::pair<std::string, std::string>> headers;
};

/// The built-in content and analytics server: real HTTPS on a free port of 127.0.0.1, with a certificate that
/// is made at its start. It serves a folder as `Site` describes. Let it outlive its clients, or its end waits
/// for their idle connections.
class Host {
public:
    /// Plain http serves only tests that show what the app does with an address that leaves https.
    enum class Security { TLS, PLAIN };

    /// Is listening when it returns; throws if it cannot.
    explicit Host(const std::filesystem::path& root, Security security = Security::TLS);
    ~Host();

    /// "127.0.0.1:PORT"
    const std::string& Authority() const;
    /// "https://127.0.0.1:PORT" (or "http://" for a plain host), followed by `path`.
    std::string Url(std::string_view path = "") const;
    /// What a client must trust, as PEM text.
    std::string Certificate() const;

    /// The paths, with their queries as sent, of the latest requests that match a pattern; oldest first.
    std::vector<std::string> Requests(std::string_view pattern = "*") const;

    /// Changes the answer for every path that matches a pattern (`*` is any text). The latest override wins.
    void Override(std::string pattern, Answer answer);
    void ClearOverrides();

private:
    class Server;
    std::unique_ptr<Server> server;
};

}  // namespace demo
