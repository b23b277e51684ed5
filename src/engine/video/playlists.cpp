/*
 * Fetches a stream's playlists ahead of the player and refuses those that break the limits set
 * here. `CheckPlaylists` loads the top list, has `NamedPlaylists` pull the addresses out of its
 * text, with `ResolveAddress` completing the relative ones, and loads these one after the other.
 * It goes down one level only, so there are at most 33 fetches: the top list and 32 named ones.
 */
#include "engine/video/playlists.h"

#include <vector>

#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/net/url.h"

namespace engine {
namespace {

/// A two-hour film in pieces of two seconds lists 3,600 of them in about 250 kB.
constexpr std::size_t LARGEST_PLAYLIST = 1 << 20;
/// Real lists name a dozen qualities and a few sound tracks at most.
constexpr std::size_t MOST_PLAYLISTS = 32;
constexpr float TIME_LIMIT = 15;

// The query and fragment are cut off first, so "a.M3U8?x=1" counts as a playlist and
// "a.mp4?list=b.m3u8" does not.
bool NamesPlaylist(std::string_view url) {
    const std::string path = AsciiLower(url.substr(0, url.find_first_of("?#")));
    return path.ends_with(".m3u8") || path.ends_with(".m3u");
}

bool IsListOfPlaylists(const std::string& text) {
    return Contains(text, "#EXT-X-STREAM-INF") || Contains(text, "#EXT-X-MEDIA:");
}

}  // namespace

std::vector<std::string> NamedPlaylists(const std::string& text, const std::string& base) {
    std::vector<std::string> named;
    bool quality = false;
    for (std::string line : Split(text, "\n")) {
        line = Trim(line);
        if (line.starts_with("#EXT-X-STREAM-INF")) {
            // The address stands on a later line; blank lines and other tags in between leave the
            // flag set.
            quality = true;
        } else if (line.starts_with("#EXT-X-MEDIA:")) {
            if (const std::size_t at = line.find("URI=\""); at != line.npos) {
                const std::size_t begin = at + 5;
                // Without a closing quote `find` gives npos, and `substr` takes the rest of the
                // line.
                named.push_back(ResolveAddress(base, line.substr(begin, line.find('"', begin) - begin)));
            }
        } else if (quality && !line.empty() && !line.starts_with('#')) {
            named.push_back(ResolveAddress(base, line));
            quality = false;
        }
    }
    return named;
}

std::string ResolveAddress(const std::string& base, const std::string& reference) {
    if (Contains(reference, "://")) return reference;
    const std::size_t schemeEnd = base.find("://");
    if (schemeEnd == base.npos) return reference;
    if (reference.starts_with("//")) return base.substr(0, schemeEnd + 1) + reference;
    const std::size_t pathStart = base.find('/', schemeEnd + 3);
    const std::string origin = base.substr(0, pathStart);
    if (reference.starts_with('/')) return origin + reference;
    // Cut before the query, so that a slash in there is not taken for a folder. From
    // "/a/b.m3u8?x=/1" the folder is "/a/", and "c.m3u8" becomes "/a/c.m3u8".
    const std::string path = pathStart == base.npos
                                 ? "/"
                                 : base.substr(pathStart, base.find_first_of("?#", pathStart) - pathStart);
    return origin + path.substr(0, path.rfind('/') + 1) + reference;
}

Result<> CheckPlaylists(const std::string& url, const std::string& trustedCertificates,
                        const std::string& userAgent, std::stop_token stop) {
    if (!NamesPlaylist(url)) return {};
    const auto fetch = [&](const std::string& address) {
        return FetchSmall(address, trustedCertificates, userAgent, TIME_LIMIT, LARGEST_PLAYLIST, stop);
    };
    const Result<std::string> top = fetch(url);
    // Unlike the playlists it names, the top list must load: any error here fails the check.
    if (!top) return Failure{top.Error()};
    const std::vector<std::string> named = NamedPlaylists(*top, url);
    if (named.size() > MOST_PLAYLISTS) return Failure{"The playlist names too many playlists"};
    for (const std::string& each : named) {
        const Result<std::string> playlist = fetch(each);
        // One that is missing or slow the player skips, as it would without this check.
        if (!playlist) {
            if (playlist.Error() == Http::TOO_LARGE || playlist.Error() == Http::PACKED)
                return Failure{playlist.Error()};
            continue;
        }
        if (IsListOfPlaylists(*playlist)) return Failure{"The playlist names lists of playlists"};
    }
    return {};
}

}  // namespace engine
