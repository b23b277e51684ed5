#include "engine/net/transfer.h"

#include <algorithm>

#include <curl/curl.h>

#include "engine/core/text.h"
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

/// The address in the form that a request line needs: lists name their files with blanks now and then.
std::string WithoutBlanks(std::string url) {
    for (std::size_t at = 0; (at = url.find(' ', at)) != url.npos;) url.replace(at, 1, "%20");
    return url;
}

/// What every request of the app holds to: the web's two schemes, redirects only to https, certificates
/// checked against those trusted, no proxy for this machine's own address.
void Confine(CURL* easy, const std::string& url, const std::string& trustedCertificates,
             const std::string& userAgent) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, REDIRECT_PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (IsLoopbackAddress(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");

    if (!trustedCertificates.empty()) {
        curl_blob certificates{const_cast<char*>(trustedCertificates.data()), trustedCertificates.size(),
                               CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &certificates);
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    }
    // The system's bundle holds what its folder holds, and only without a folder does libcurl cache it.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

}  // namespace

Result<std::string> FollowRedirects(std::string url, const std::string& trustedCertificates,
                                    const std::string& userAgent, float timeLimit, std::stop_token stop) {
    url = WithoutBlanks(Trim(url));
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy) return Failure{"The web client could not start a request"};
    Confine(easy.get(), url, trustedCertificates, userAgent);
    curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit * 1000));
    const curl_xferinfo_callback onProgress = [](void* token, curl_off_t, curl_off_t, curl_off_t,
                                                 curl_off_t) {
        return static_cast<const std::stop_token*>(token)->stop_requested() ? 1 : 0;
    };
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(easy.get());
    if (code == CURLE_OPERATION_TIMEDOUT) return Failure{"timeout"};
    if (code != CURLE_OK) return Failure{curl_easy_strerror(code)};
    // Whether the address itself is to be had is the player's to find out.
    const char* reached = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &reached);
    return reached ? std::string(reached) : url;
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
    easy = curl_easy_init();
    if (!easy) {
        Fail("The web client could not start a request");
        return false;
    }
    if (!options.file.empty()) outcome.file = std::make_shared<AtomicFile>(options.file);
    Configure();
    curl_multi_add_handle(multi, easy);
    return true;
}

void Transfer::Leave(void* multi) {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
}

void Transfer::Configure() {
    Confine(easy, url, trustedCertificates, userAgent);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, SILENCE_SECONDS);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, SILENCE_SECONDS);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.largestBody));

    const curl_write_callback onHeader = [](char* bytes, std::size_t, std::size_t size, void* self) {
        static_cast<Transfer*>(self)->ReceiveHeader({bytes, size});
        return size;
    };
    const curl_write_callback onBody = [](char* bytes, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const Result<> stored = transfer.ReceiveBody({bytes, size});
        if (!stored) transfer.outcome.error = stored.Error();
        return stored ? size : 0;
    };
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
}

void Transfer::ReceiveHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // Each answer of a chain of redirects starts anew.
        outcome.headers.clear();
        statusText = Trim(line.substr(line.find(' ') + 1));
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        outcome.headers[HeaderKey(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
    }
}

Result<> Transfer::ReceiveBody(std::string_view bytes) {
    received += bytes.size();
    curl_off_t announced = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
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
    if (curlCode != CURLE_OK) return Fail(curl_easy_strerror(static_cast<CURLcode>(curlCode)));

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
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
