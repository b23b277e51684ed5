#include "media/services/stream_lookup.h"

#include "app/services/download_manager.h"

namespace kiro::media {

Routine LookUpStreams(std::string url, std::function<void(const MTFilmJSON&)> found,
                      std::function<void(const std::string&)> failed, float timeLimit) {
    if (!failed) failed = [](const std::string&) {};
    const auto read = [found = std::move(found)](const std::string& answer) {
        if (const auto media = MTFilmJSON::FromAnswer(answer)) found(*media);
    };
    return FetchText(std::move(url), timeLimit, read, std::move(failed));
}

}  // namespace kiro::media
