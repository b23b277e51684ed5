#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

/// What each `*` of `pattern` stands for in `text`, or nothing when the two do not match.
std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view text);

struct Document {
    std::string type;
    std::string body;
};

/// The documents of the demo host: the files of a folder, under their own paths and under aliases.
///
/// Every `*.aliases` file in the folder holds lines of a pattern and the file that answers it. A pattern with
/// a `?` is matched against path and query. In the file's path and in text documents, `{{1}}`, `{{2}}`...
/// become what the pattern's stars stood for, and `{{host}}` becomes the host's name and port.
class Site {
public:
    Site(std::filesystem::path root, std::string authority);

    std::optional<Document> Find(const std::string& path, const std::string& query) const;

    /// Replaces the placeholders in a text.
    std::string Filled(std::string text, const std::vector<std::string>& stars = {}) const;

private:
    struct Alias {
        std::string pattern;
        std::string file;
    };

    void ReadAliases(const std::filesystem::path& table);
    std::optional<Document> Read(const std::string& path, const std::vector<std::string>& stars) const;

    std::filesystem::path root;
    std::string authority;
    std::vector<Alias> aliases;
};

}  // namespace demo
