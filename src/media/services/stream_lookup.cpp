/*
 * Fetches a text, has it parsed in the background and looks once per frame whether the result is
 * there, so `found` runs within this routine.
 */
#include "media/services/stream_lookup.h"

#include "app/services/download_manager.h"
#include "engine/core/background.h"

namespace kiro::media {
namespace {

auto StartReading(std::string answer) {
    return Background::Get().Start([answer = std::move(answer)] { return MTFilmJSON::FromAnswer(answer); });
}

}  // namespace

Routine LookUpStreams(std::string url, std::function<void(const MTFilmJSON&)> found,
                      std::function<void(const std::string&)> failed, float timeLimit) {
    if (!failed) failed = [](const std::string&) {};
    std::optional<std::string> answer;
    // The handler writes into this routine's own `answer`, which outlives the fetch awaited here.
    Routine fetch = FetchText(
        std::move(url), timeLimit, [&answer](const std::string& text) { answer = text; }, std::move(failed),
        MTFilmJSON::LARGEST_ANSWER);
    co_await fetch;
    // Still unset after a failure, which `failed` deals with.
    if (!answer) co_return;

    const auto reading = StartReading(std::move(*answer));
    while (!*reading) co_await NextFrame{};
    if (const std::optional<MTFilmJSON>& media = **reading) found(*media);
}

}  // namespace kiro::media
