#include "media/services/stream_lookup.h"

#include "engine/core/clock.h"
#include "engine/net/http.h"

namespace kiro::media {

using namespace engine;

Routine LookUpStreams(std::string url, std::function<void(const MTFilmJSON&)> found,
                      std::function<void(const std::string&)> failed, float timeLimit) {
    const WebRequest request = Http::Get().Fetch(std::move(url));
    for (float timer = 0; !request.Done() && timer <= timeLimit;) {
        timer += FrameTime();
        co_await NextFrame{};
    }

    if (!request.Done() || request.Failed()) {
        if (failed) failed(request.Done() ? request.Error() : "timeout");
    } else if (const auto media = MTFilmJSON::FromAnswer(request.Body())) {
        found(*media);
    }
}

}  // namespace kiro::media
