#pragma once

#include "app/services/picture_cache.h"
#include "engine/storage/xml.h"

// How episodes and news get their documents, pictures and streams: each for as long as its `owner` lives.
namespace kiro::episodes {

/// Takes a document in, or says why it cannot.
using DocumentReader = std::function<Result<>(const std::string&)>;

/// A document that `read` turns down is a failed download.
void DownloadDocument(Component& owner, std::string url, DocumentReader read, ErrorHandler failed);

/// The addresses of a video's two versions; one that does not exist is empty.
using StreamsHandler = std::function<void(const std::string& normal, const std::string& signLanguage)>;

/// Looks them up in the media description at `url`. A failure is only logged.
void StartDownloadJSON(Component& owner, const std::string& url, StreamsHandler found);

/// A child's text that is an address, with https in place of http.
std::string SecureAddress(const Xml& child);

/// The one picture that a billboard or an episode slot keeps on disk, for when there is no network. Its files
/// are its own, even where another shows the same address.
struct KeptPicture {
    /// No billboard or still is shown larger.
    static constexpr int LONGEST_SIDE = 1024;

    std::string folder;
    /// The preference that holds the file's name.
    std::string key;

    bool IsCached(std::string_view url) const;
    /// From the cache, or else from the network in place of the last one, which is deleted only once the new
    /// one is written; from `fallback` where the host has none at `url`. An empty address loads nothing.
    void Load(Component& owner, const std::string& url, PictureHandler loaded, ErrorHandler failed,
              std::string fallback = {}) const;
    /// The one that was saved last, if it is there and can be read.
    void LoadLast(Component& owner, PictureHandler loaded) const;
    void CleanUpLastImage() const;

private:
    Path FileOf(std::string_view url) const;
    Path LastFile() const;
};

}  // namespace kiro::episodes
