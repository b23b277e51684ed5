#include <cstring>
#include <fstream>
#include <regex>

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

std::vector<std::int16_t> SamplesOf(const std::string& clip) {
    const std::string bytes = AudioClip{clip}.Read().bytes;
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

void ExpectClean(const std::string& clip, bool loops) {
    const auto samples = SamplesOf(clip);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(300), testing::Lt(24000)))
        << clip;

    // From its end to its beginning it steps no further than it does close by.
    constexpr int CLOSE_BY = 400;
    int usualStep = 64;
    for (int i = 1; loops && i < CLOSE_BY; ++i) {
        usualStep = std::max({usualStep, std::abs(samples[i] - samples[i - 1]),
                              std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep * 3 / 2) << clip;
}

TEST(BuiltClips, NoneIsSilentClipsOrClicks) {
    const std::regex heading(R"(^([^\s#:]+):( .*loop )?)");
    int clips = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("../assets")) {
        const auto& bank = entry.path();
        if (bank.parent_path().filename() != "sounds") continue;
        const auto name = bank.parent_path().parent_path().filename() / bank.stem();
        std::ifstream text(bank);
        std::smatch match;
        for (std::string line; std::getline(text, line);) {
            if (!std::regex_search(line, match, heading)) continue;
            ExpectClean(name / match.str(1), match[2].matched);
            ++clips;
        }
    }
    EXPECT_GT(clips, 50);
}

}  // namespace
}  // namespace engine
