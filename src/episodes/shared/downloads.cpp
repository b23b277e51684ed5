/*
 * Fetches documents, stream addresses and pictures as work tied to an owner component. A document
 * has a DownloadManager of its own, whose object the handlers here destroy at the end; the other
 * loads are routines on the owner. KeptPicture finds its last file through a preference, which
 * changes only when a new picture has been kept.
 */
#include "episodes/shared/downloads.h"

#include "app/services/download_manager.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "media/services/stream_lookup.h"

namespace kiro::episodes {

namespace {

// Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the whole text is the
// name. A text that ends in a slash gives an empty one.
std::string FileNameOf(std::string_view url) {
    return std::string{url.substr(url.rfind('/') + 1)};
}

}  // namespace

void DownloadDocument(Component& owner, std::string url, DocumentReader read, ErrorHandler failed) {
    const auto fail = [owner = Ref{&owner}, failed](const std::string& error, Ref<DownloadManager> download) {
        download->Owner().Destroy();
        if (owner) failed(error);
    };
    const auto complete = [owner = Ref{&owner}, read, fail](const std::string& text,
                                                            Ref<DownloadManager> download) {
        // With the owner gone, nothing is read; the empty result counts as success and leads
        // straight to the clean-up.
        const Result<> taken = owner ? read(text) : Result<>{};
        if (!taken) return fail(taken.Error(), download);
        download->Owner().Destroy();
    };
    DownloadManager::Create().DownloadFileFromURL(std::move(url), complete, fail);
}

void StartDownloadJSON(Component& owner, const std::string& url, StreamsHandler found) {
    if (url.empty()) return;
    owner.StartRoutine(media::LookUpStreams(
        url,
        [found](const media::MTFilmJSON& media) {
            found(media::SecureStreamUrl(media.GetDFLT()), media::SecureStreamUrl(media.GetDFLT_SL()));
        },
        [url](const std::string& error) { Log("JSON Download <<{}>> fehlgeschlagen: {}", url, error); }));
}

std::string SecureAddress(const Xml& child) {
    return Replace(child.Text(), "http://", "https://");
}

bool KeptPicture::IsCached(std::string_view url) const {
    return FileExists(FileOf(url));
}

void KeptPicture::Load(Component& owner, const std::string& url, PictureHandler loaded, ErrorHandler failed,
                       std::string fallback) const {
    if (url.empty()) return;
    PictureSource source{
        .url = url, .file = FileOf(url), .longestSide = LONGEST_SIDE, .fallback = std::move(fallback)};
    if (!FileExists(source.file)) {
        // Until the new one is on disk, the last one is all there is to show offline.
        source.kept = [picture = *this, file = source.file] {
            // Read before the preference changes, as LastFile() looks there too: afterwards it
            // would name the new file, and the old one would stay on disk.
            const Path last = picture.LastFile();
            Preferences::Get().SetString(picture.key, file.filename().string());
            // They are the same when the file that the preference names had vanished and was
            // fetched again; it must not be deleted then.
            if (last != file) DeleteFile(last);
        };
    }
    owner.StartRoutine(LoadPicture(std::move(source), std::move(loaded), std::move(failed)));
}

void KeptPicture::LoadLast(Component& owner, PictureHandler loaded) const {
    owner.StartRoutine(LoadPicture({.file = LastFile(), .longestSide = LONGEST_SIDE}, std::move(loaded)));
}

void KeptPicture::CleanUpLastImage() const {
    // Only the file goes; the preference keeps its name.
    DeleteFile(LastFile());
}

Path KeptPicture::FileOf(std::string_view url) const {
    return PictureFile(folder, key + "_" + FileNameOf(url), url);
}

Path KeptPicture::LastFile() const {
    const std::string name = Preferences::Get().GetString(key);
    return name.empty() ? Path{} : CacheFile(folder, name);
}

}  // namespace kiro::episodes
