/*
 * Finds the document for a request in a folder, through alias patterns first and then by the path
 * itself. The constructor reads the alias tables once; `Find` matches each pattern, fills the
 * captured stars into the alias's file path, and hands the same stars to `Read`, which fills them
 * into text documents. Binary types pass through unchanged.
 */
#include "demo/site.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace demo {
namespace {

/// The files that are served as they are. Every other file is a text document.
const std::map<std::string, std::string> BINARY_TYPES = {{".png", "image/png"},
                                                         {".jpg", "image/jpeg"},
                                                         {".mp3", "audio/mpeg"},
                                                         {".mp4", "video/mp4"},
                                                         {".ts", "video/mp2t"}};

const char* TextType(const std::string& extension) {
    if (extension == ".xml" || extension == ".php5") return "application/xml";
    if (extension == ".m3u8") return "application/vnd.apple.mpegurl";
    return "text/plain; charset=utf-8";
}

// Text that was put in is not searched again, so a replacement containing `from` cannot loop.
// `from` must not be empty, or the search would never advance.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    std::string replaced;
    std::size_t done = 0;
    for (std::size_t at; (at = text.find(from, done)) != text.npos; done = at + from.size()) {
        replaced.append(text, done, at - done).append(to);
    }
    text = replaced.append(text, done);
}

}  // namespace

// Tries the shortest text for the first star and matches the rest by recursion, lengthening the
// star until the rest fits. "*-*" on "a-b-c" therefore gives "a" and "b-c". A match without stars
// is an empty list, which differs from no match.
std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos)
        return pattern == text ? std::optional(std::vector<std::string>()) : std::nullopt;
    if (!text.starts_with(pattern.substr(0, star))) return std::nullopt;
    for (std::size_t end = star; end <= text.size(); ++end) {
        if (auto stars = Match(pattern.substr(star + 1), text.substr(end))) {
            // The recursion returns only the later stars, so this one goes in front.
            stars->emplace(stars->begin(), text.substr(star, end - star));
            return stars;
        }
    }
    return std::nullopt;
}

Site::Site(std::filesystem::path folder, std::string hostAndPort)
    : root(std::move(folder)), authority(std::move(hostAndPort)) {
    std::error_code noFolder;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(root, noFolder)) {
        if (entry.path().extension() == ".aliases") ReadAliases(entry.path());
    }
}

void Site::ReadAliases(const std::filesystem::path& table) {
    std::ifstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        Alias alias;
        // Lines that do not begin with a slash or lack a second word are skipped. Words are split
        // at whitespace, so neither part can contain a space.
        if (line.starts_with('/') && std::istringstream(line) >> alias.pattern >> alias.file) {
            aliases.push_back(std::move(alias));
        }
    }
}

std::optional<Document> Site::Find(const std::string& path, const std::string& query) const {
    for (const Alias& alias : aliases) {
        // "/play?id=*" is compared with "/play?id=7" and captures "7". The question mark is added
        // even when the query is empty.
        const bool withQuery = alias.pattern.find('?') != alias.pattern.npos;
        if (const auto stars = Match(alias.pattern, withQuery ? path + '?' + query : path)) {
            // An alias whose file cannot be found does not end the search; later aliases and the
            // plain path still get their turn.
            if (auto document = Read(Filled(alias.file, *stars), *stars)) return document;
        }
    }
    return Read(path, {});
}

std::string Site::Filled(std::string text, const std::vector<std::string>& stars) const {
    ReplaceAll(text, "{{host}}", authority);
    // In the format string doubled braces stand for single ones, so the first star replaces
    // `{{1}}`.
    for (std::size_t i = 0; i < stars.size(); ++i)
        ReplaceAll(text, fmt::format("{{{{{}}}}}", i + 1), stars[i]);
    return text;
}

std::optional<Document> Site::Read(const std::string& path, const std::vector<std::string>& stars) const {
    // The leading slash must go, since joining an absolute path to the root would discard the
    // root.
    const std::filesystem::path relative = std::filesystem::path(path).relative_path();
    const std::filesystem::path file = root / relative;
    std::error_code unreadable;
    // Compares whole path elements, so a name such as "a..b" is still allowed.
    if (std::find(relative.begin(), relative.end(), "..") != relative.end() ||
        !std::filesystem::is_regular_file(file, unreadable)) {
        return std::nullopt;
    }

    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    if (const auto binary = BINARY_TYPES.find(file.extension()); binary != BINARY_TYPES.end()) {
        return Document{binary->second, std::move(bytes).str()};
    }
    // For a file requested by its own path there are no stars, and any `{{1}}` in it stays as
    // written.
    return Document{TextType(file.extension()), Filled(std::move(bytes).str(), stars)};
}

}  // namespace demo
