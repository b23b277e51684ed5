#include "engine/net/transfer.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/net/curl_library.h"
#include "engine/net/url.h"

namespace engine {
namespace {

constexpr const char* PROTOCOLS = "http,https";
/// A redirect may not undo the choice of https, nor turn to it from plain http for an instant.
constexpr const char* REDIRECT_PROTOCOLS = "https";
constexpr long MOST_REDIRECTS = 10;
/// A link that stays silent for this long is given up, whatever time limit the caller set.
constexpr long SILENCE_SECONDS = 60;
constexpr int FIRST_ERROR_STATUS = 400;
/// Bytes of headers, trailers included, beyond which an answer is given up. Real ones take a few kilobytes,
/// and libcurl keeps them all.
constexpr std::size_t LARGEST_HEADERS = 256 << 10;

/// The address in the form that a request line needs: lists name their files with blanks now and then.
std::string WithoutBlanks(std::string url) {
    for (std::size_t at = 0; (at = url.find(' ', at)) != url.npos;) url.replace(at, 1, "%20");
    return url;
}

/// What every request of the app holds to: the web's two schemes, redirects only to https, certificates
/// checked against those trusted, no proxy for this machine's own address.
void Confine(CURL* easy, const std::string& url, const std::string& trustedCertificates,
             const std::string& userAgent) {
    Curl().setOption(easy, CURLOPT_URL, url.c_str());
    Curl().setOption(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    Curl().setOption(easy, CURLOPT_REDIR_PROTOCOLS_STR, REDIRECT_PROTOCOLS);
    Curl().setOption(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().setOption(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    Curl().setOption(easy, CURLOPT_USERAGENT, userAgent.c_str());
    Curl().setOption(easy, CURLOPT_NOSIGNAL, 1L);
    if (IsLoopbackAddress(url)) Curl().setOption(easy, CURLOPT_PROXY, "");

    if (!trustedCertificates.empty()) {
        curl_blob certificates{const_cast<char*>(trustedCertificates.data()), trustedCertificates.size(),
                               CURL_BLOB_COPY};
        Curl().setOption(easy, CURLOPT_CAINFO_BLOB, &certificates);
        Curl().setOption(easy, CURLOPT_CAINFO, nullptr);
    }
    // The system's bundle holds what its folder holds, and only without a folder does libcurl cache it.
    Curl().setOption(easy, CURLOPT_CAPATH, nullptr);
}

/// A request that the calling thread waits for: bounded, and ended when `stop` is asked for.
class Waited {
public:
    Waited(const std::string& address, const std::string& trustedCertificates, const std::string& userAgent,
           float timeLimit, std::stop_token asked)
        : url(WithoutBlanks(Trim(address))),
          stop(std::move(asked)),
          easy(Curl().easyInit(), Curl().easyCleanup) {
        if (!easy) return;
        Confine(easy.get(), url, trustedCertificates, userAgent);
        Curl().setOption(easy.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit * 1000));
        const curl_xferinfo_callback onProgress = [](void* self, curl_off_t, curl_off_t, curl_off_t,
                                                     curl_off_t) {
            return static_cast<const Waited*>(self)->stop.stop_requested() ? 1 : 0;
        };
        Curl().setOption(easy.get(), CURLOPT_XFERINFOFUNCTION, onProgress);
        Curl().setOption(easy.get(), CURLOPT_XFERINFODATA, this);
        Curl().setOption(easy.get(), CURLOPT_NOPROGRESS, 0L);
        const curl_write_callback onHeader = [](char* bytes, std::size_t, std::size_t size, void* self) {
            auto& waited = *static_cast<Waited*>(self);
            waited.headerBytes += size;
            const std::string_view line{bytes, size};
            // Each answer of a chain of redirects has its own.
            if (line.starts_with("HTTP/")) waited.encoding.clear();
            if (AsciiLower(line).starts_with("content-encoding:")) waited.encoding = Trim(line.substr(17));
            return waited.headerBytes > LARGEST_HEADERS ? 0 : size;
        };
        Curl().setOption(easy.get(), CURLOPT_HEADERFUNCTION, onHeader);
        Curl().setOption(easy.get(), CURLOPT_HEADERDATA, this);
    }

    CURL* Handle() const { return easy.get(); }

    /// The address that it reached.
    Result<std::string> Perform() {
        if (!easy) return Failure{"The web client could not start a request"};
        const CURLcode code = Curl().perform(easy.get());
        if (headerBytes > LARGEST_HEADERS || code == CURLE_FILESIZE_EXCEEDED) return Failure{Http::TOO_LARGE};
        if (code == CURLE_OPERATION_TIMEDOUT) return Failure{"timeout"};
        if (code != CURLE_OK) return Failure{Curl().errorText(code)};
        const char* reached = nullptr;
        Curl().getInfo(easy.get(), CURLINFO_EFFECTIVE_URL, &reached);
        return reached ? std::string(reached) : url;
    }

    const std::string url;
    const std::stop_token stop;
    std::size_t headerBytes = 0;
    std::string encoding;

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy;
};

}  // namespace

Result<std::string> FollowRedirects(std::string url, const std::string& trustedCertificates,
                                    const std::string& userAgent, float timeLimit, std::stop_token stop) {
    Waited request(url, trustedCertificates, userAgent, timeLimit, std::move(stop));
    if (request.Handle()) Curl().setOption(request.Handle(), CURLOPT_NOBODY, 1L);
    // Whether the address itself is to be had is the player's to find out.
    return request.Perform();
}

Result<std::string> FetchSmall(std::string url, const std::string& trustedCertificates,
                               const std::string& userAgent, float timeLimit, std::size_t largestBody,
                               std::stop_token stop) {
    struct Body {
        std::string bytes;
        std::size_t largest;
        bool tooLarge = false;
    } body{{}, largestBody};
    Waited request(url, trustedCertificates, userAgent, timeLimit, std::move(stop));
    if (request.Handle()) {
        const curl_write_callback onBody = [](char* bytes, std::size_t, std::size_t size, void* to) {
            auto& kept = *static_cast<Body*>(to);
            kept.tooLarge |= kept.bytes.size() + size > kept.largest;
            if (kept.tooLarge) return std::size_t{0};
            kept.bytes.append(bytes, size);
            return size;
        };
        Curl().setOption(request.Handle(), CURLOPT_WRITEFUNCTION, onBody);
        Curl().setOption(request.Handle(), CURLOPT_WRITEDATA, &body);
        Curl().setOption(request.Handle(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largestBody));
        Curl().setOption(request.Handle(), CURLOPT_FAILONERROR, 1L);
    }
    const Result<std::string> reached = request.Perform();
    if (!reached) return body.tooLarge ? Failure{Http::TOO_LARGE} : reached;
    // A few kilobytes can unpack into gigabytes.
    if (!request.encoding.empty() && AsciiLower(request.encoding) != "identity") return Failure{Http::PACKED};
    return std::move(body.bytes);
}

Transfer::Transfer(std::string address, FetchOptions wanted, std::string certificates, std::string agent)
    : url(WithoutBlanks(Trim(address))),
      options(std::move(wanted)),
      trustedCertificates(std::move(certificates)),
      userAgent(std::move(agent)) {}

std::string Transfer::HeaderKey(std::string name) {
    return AsciiLower(name);
}

std::optional<Transfer::Outcome> Transfer::TakeOutcome() {
    return finished ? std::optional(std::move(outcome)) : std::nullopt;
}

bool Transfer::Join(void* multi) {
    easy = Curl().easyInit();
    if (!easy) {
        Fail("The web client could not start a request");
        return false;
    }
    if (!options.file.empty()) outcome.file = std::make_shared<AtomicFile>(options.file);
    Configure();
    Curl().add(multi, easy);
    return true;
}

void Transfer::Leave(void* multi) {
    Curl().remove(multi, easy);
    Curl().easyCleanup(std::exchange(easy, nullptr));
}

void Transfer::Configure() {
    Confine(easy, url, trustedCertificates, userAgent);
    Curl().setOption(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit * 1000));
    Curl().setOption(easy, CURLOPT_CONNECTTIMEOUT, SILENCE_SECONDS);
    Curl().setOption(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    Curl().setOption(easy, CURLOPT_LOW_SPEED_TIME, SILENCE_SECONDS);
    Curl().setOption(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.largestBody));

    const curl_write_callback onHeader = [](char* bytes, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const Result<> kept = transfer.ReceiveHeader({bytes, size});
        if (!kept) transfer.outcome.error = kept.Error();
        return kept ? size : 0;
    };
    const curl_write_callback onBody = [](char* bytes, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const Result<> stored = transfer.ReceiveBody({bytes, size});
        if (!stored) transfer.outcome.error = stored.Error();
        return stored ? size : 0;
    };
    Curl().setOption(easy, CURLOPT_HEADERFUNCTION, onHeader);
    Curl().setOption(easy, CURLOPT_HEADERDATA, this);
    Curl().setOption(easy, CURLOPT_WRITEFUNCTION, onBody);
    Curl().setOption(easy, CURLOPT_WRITEDATA, this);
}

Result<> Transfer::ReceiveHeader(std::string_view line) {
    // Trailers come this way too, after the body, and could go on for ever.
    headerBytes += line.size();
    if (headerBytes > LARGEST_HEADERS) return Failure{Http::TOO_LARGE};
    if (line.starts_with("HTTP/")) {
        // Each answer of a chain of redirects starts anew.
        outcome.headers.clear();
        statusText = Trim(line.substr(line.find(' ') + 1));
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        outcome.headers[HeaderKey(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
    }
    return {};
}

Result<> Transfer::ReceiveBody(std::string_view bytes) {
    received += bytes.size();
    curl_off_t announced = 0;
    Curl().getInfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced > 0) progress = static_cast<float>(received) / static_cast<float>(announced);

    // An answer that announces its length ends there; one without could go on for ever, and fill the disk.
    if (received > options.largestBody) return Failure{Http::TOO_LARGE};
    if (outcome.file) return outcome.file->Append(bytes) ? Result<>() : outcome.file->Commit();
    outcome.body += bytes;
    return {};
}

void Transfer::Finish(int curlCode) {
    if (!outcome.error.empty()) return Fail(outcome.error);
    if (curlCode == CURLE_OPERATION_TIMEDOUT) return Fail("timeout");
    if (curlCode == CURLE_FILESIZE_EXCEEDED) return Fail(Http::TOO_LARGE);
    if (curlCode != CURLE_OK) return Fail(Curl().errorText(static_cast<CURLcode>(curlCode)));

    long status = 0;
    Curl().getInfo(easy, CURLINFO_RESPONSE_CODE, &status);
    outcome.status = static_cast<int>(status);
    outcome.size = received;
    if (status >= FIRST_ERROR_STATUS) return Fail(statusText);
    // Syncing is slow, so it is not left to the main loop's commit.
    if (outcome.file) outcome.file->Sync();
    finished = true;
}

void Transfer::Fail(std::string error) {
    outcome.error = std::move(error);
    outcome.body.clear();
    outcome.file.reset();
    finished = true;
}

}  // namespace engine
