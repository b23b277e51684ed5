#pragma once

#include "app/services/picture_cache.h"
#include "engine/net/http.h"

namespace kiro {

/// Fetches a text, read as `WebRequest::Text` reads it, and calls one of the handlers. After `timeLimit`
/// seconds of frame time it fails with "timeout", and beyond `largestBody` bytes with `Http::TOO_LARGE`.
Routine FetchText(std::string url, float timeLimit, std::function<void(const std::string&)> completed,
                  ErrorHandler failed, std::size_t largestBody = FetchOptions{}.largestBody);

/// Runs one download and calls back once. Whoever made it destroys its object, or leaves that to the scene.
class DownloadManager : public Component {
public:
    using OnDownloadCompletedDelegate = std::function<void(const std::string& data, Ref<DownloadManager>)>;
    using OnImageDownloadCompletedDelegate = std::function<void(const Sprite& picture, Ref<DownloadManager>)>;
    using OnDownloadFaildDelegate = std::function<void(const std::string& error, Ref<DownloadManager>)>;
    /// Whole percent, with at least two digits.
    using DownloadProgressDelegate = std::function<void(const std::string& progress)>;

    /// Seconds of frame time after which a text download fails with "timeout".
    float TIMEOUT = 10;
    /// Bytes far beyond any episode, at which a download to disk stops and fails, so that a host that sends
    /// without end cannot fill the device.
    std::size_t LARGEST_DOWNLOAD = 500'000'000;

    /// A size as the downloads report it, such as "41,3".
    static std::string MegabytesText(double bytes);

    /// On a new object of the running scene.
    static DownloadManager& Create();

    void DownloadFileFromURL(std::string url, OnDownloadCompletedDelegate completed,
                             OnDownloadFaildDelegate failed);
    /// Asks with "https:" in place of "http:", and without a time limit.
    void DownloadImageFromURL(std::string url, OnImageDownloadCompletedDelegate completed,
                              OnDownloadFaildDelegate failed);
    void LoadImageFromFile(Path path, OnImageDownloadCompletedDelegate completed,
                           OnDownloadFaildDelegate failed);
    /// Saves into "/audio/". `completed` gets the size in megabytes as text, and no manager.
    void StartDownloadAndSave(std::string url, std::string filename, OnDownloadCompletedDelegate completed,
                              OnDownloadFaildDelegate failed, DownloadProgressDelegate progress);
    /// The download then fails with "Abgebrochen".
    void AbortDownloadAndSave() { abortDownloadAndSave = true; }

private:
    Routine StartDownload(std::string url);
    Routine StartDownloadImage(std::string url);
    Routine StartLoadImageFromFile(Path path);
    Routine DownloadAndSave(std::string url, std::string filename);
    Routine ReportPicture(PictureSource source);
    void Fail(const std::string& error);

    OnDownloadCompletedDelegate OnDownloadCompleted;
    OnImageDownloadCompletedDelegate OnImageDownloadCompleted;
    OnDownloadFaildDelegate OnDownloadFaild;
    DownloadProgressDelegate DownloadProgress;
    bool abortDownloadAndSave = false;
};

}  // namespace kiro
