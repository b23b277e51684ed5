/*
 * Fetches texts, pictures and audio files over the network in routines that wait frame by frame,
 * and reports the outcome through callbacks. The public methods of DownloadManager store the
 * handlers in members and start a routine, which later calls them from there. A second call on the
 * same manager therefore replaces handlers that a running download still needs, so each download
 * wants its own manager. Failures go through Fail, which passes the manager along with the error.
 */
#include "app/services/download_manager.h"

#include "engine/core/text.h"
#include "engine/net/http.h"

namespace kiro {
namespace {

// Cuts off instead of rounding, so 0.076 gives "07" and 0.999 still "99"; "100" appears only at
// full progress.
std::string Percent(const WebRequest& request) {
    return fmt::format("{:02}", static_cast<int>(request.Progress() * 100));
}

/// Whether a finished download is the file: a portal's login page or an empty answer is not kept, so it
/// cannot take the place of a good copy.
Result<> Usable(const WebRequest& request) {
    constexpr std::string_view PAGE_TYPES[] = {"text/html", "application/xhtml+xml"};
    // The request's own error comes first, as it says more than the empty body that a failure may
    // leave.
    if (request.Failed()) return Failure{request.Error()};
    if (request.BodySize() == 0) return Failure{"the answer was empty"};
    if (std::ranges::find(PAGE_TYPES, request.MediaType()) != std::end(PAGE_TYPES))
        return Failure{"a web page came in place of the file"};
    return {};
}

/// Calls a copy, since a callback may start the next download and so replace itself.
void CallBack(auto callback, const auto&... arguments) {
    callback(arguments...);
}

}  // namespace

// The routine outlives the call, so it takes its arguments by value. The limit is checked only
// while the request is unfinished: an answer that is complete by the next look counts, even if
// that frame passed the limit.
Routine FetchText(std::string url, float timeLimit, std::function<void(const std::string&)> completed,
                  ErrorHandler failed, std::size_t largestBody) {
    const WebRequest request = Http::Get().Fetch(url, {.largestBody = largestBody});
    for (float timer = 0; !request.Done(); timer += FrameTime()) {
        if (timer > timeLimit) co_return failed("timeout");
        co_await NextFrame{};
    }
    if (request.Failed()) co_return failed(request.Error());
    completed(request.Text());
}

// Counts a megabyte as a million bytes and rounds to one place: 41,260,000 becomes "41.3" and then
// "41,3", with the German decimal comma.
std::string DownloadManager::MegabytesText(double bytes) {
    return Replace(fmt::format("{:.1f}", bytes / 1e6), ".", ",");
}

DownloadManager& DownloadManager::Create() {
    return NewObject("").Add<DownloadManager>();
}

void DownloadManager::DownloadFileFromURL(std::string url, OnDownloadCompletedDelegate completed,
                                          OnDownloadFaildDelegate failed) {
    OnDownloadCompleted = std::move(completed);
    OnDownloadFaild = std::move(failed);
    StartRoutine(StartDownload(std::move(url)));
}

void DownloadManager::DownloadImageFromURL(std::string url, OnImageDownloadCompletedDelegate completed,
                                           OnDownloadFaildDelegate failed) {
    OnImageDownloadCompleted = std::move(completed);
    OnDownloadFaild = std::move(failed);
    StartRoutine(StartDownloadImage(std::move(url)));
}

void DownloadManager::LoadImageFromFile(Path path, OnImageDownloadCompletedDelegate completed,
                                        OnDownloadFaildDelegate failed) {
    OnImageDownloadCompleted = std::move(completed);
    OnDownloadFaild = std::move(failed);
    StartRoutine(StartLoadImageFromFile(std::move(path)));
}

void DownloadManager::StartDownloadAndSave(std::string url, std::string filename,
                                           OnDownloadCompletedDelegate completed,
                                           OnDownloadFaildDelegate failed,
                                           DownloadProgressDelegate progress) {
    OnDownloadCompleted = std::move(completed);
    OnDownloadFaild = std::move(failed);
    DownloadProgress = std::move(progress);
    // Clears an abort left over from before, which would otherwise end this download in its first
    // frame.
    abortDownloadAndSave = false;
    StartRoutine(DownloadAndSave(std::move(url), std::move(filename)));
}

void DownloadManager::Fail(const std::string& error) {
    CallBack(OnDownloadFaild, error, this);
}

Routine DownloadManager::StartDownload(std::string url) {
    return FetchText(
        std::move(url), TIMEOUT,
        [this](const std::string& text) { CallBack(OnDownloadCompleted, text, this); },
        [this](const std::string& error) { Fail(error); });
}

// An address that already begins with "https:" does not contain "http:" and stays as it is.
Routine DownloadManager::StartDownloadImage(std::string url) {
    return ReportPicture({.url = Replace(url, "http:", "https:")});
}

Routine DownloadManager::StartLoadImageFromFile(Path path) {
    return ReportPicture({.file = std::move(path)});
}

// Web and file pictures share this path; only the source differs, and both end in the same two
// handlers.
Routine DownloadManager::ReportPicture(PictureSource source) {
    return LoadPicture(
        std::move(source),
        [this](const Sprite& picture) { CallBack(OnImageDownloadCompleted, picture, this); },
        Bind(*this, &DownloadManager::Fail));
}

// Waits for the request while reporting progress, then checks the answer and keeps the file only
// if it is usable. Every way out calls exactly one of the two final handlers.
Routine DownloadManager::DownloadAndSave(std::string url, std::string filename) {
    const FetchOptions options{.file = CacheFile("/audio/", filename), .largestBody = LARGEST_DOWNLOAD};
    WebRequest request = Http::Get().Fetch(url, options);
    while (!request.Done()) {
        CallBack(DownloadProgress, Percent(request));
        // Looked at after the progress callback, so an abort made inside it takes effect in the
        // same frame.
        if (abortDownloadAndSave) break;
        co_await NextFrame{};
    }
    // Also catches an abort that came while the last bytes arrived and the loop ended by itself.
    // The file is then not kept, and the flag is reset for the next download.
    if (std::exchange(abortDownloadAndSave, false)) co_return Fail("Abgebrochen");
    // Holds the first failure: KeepFile runs only after the check has passed, so a rejected answer
    // never reaches it.
    Result<> kept = Usable(request);
    if (kept) kept = request.KeepFile();
    if (!kept) {
        LogWarning("Download fehlgeschlagen: {}", kept.Error());
        co_return Fail(kept.Error());
    }

    // The size comes from the header, not from the file. If the header is missing or not a number,
    // it counts as 0 and the handler gets "0,0", though the download has succeeded.
    const int bytes = ParseInt(request.Header("Content-Length").value_or("")).value_or(0);
    const std::string megabytes = MegabytesText(bytes);
    Log("Downloadgröße: {} at {}", megabytes, Percent(request));
    Log("Download finished and saved as: {}", options.file.string());
    CallBack(OnDownloadCompleted, megabytes, nullptr);
}

}  // namespace kiro
