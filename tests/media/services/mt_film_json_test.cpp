/*
 * Checks how stream addresses are taken from a media description, which arrives as a script call
 * around a JSON object. An answer either yields its addresses or nothing at all, and limits on
 * depth and size are tried on both sides.
 */
#include "media/services/mt_film_json.h"

#include <gtest/gtest.h>

namespace kiro::media {
namespace {

const std::string PREFIX = "$mediaObject.jsonpHelper.storeAndPlay(";

TEST(MediaObject, NamesItsStreamsAndOnlyTheDefaultLosesItsSubtitles) {
    // What follows the closing of the call, here more(), does not disturb the reading.
    const auto media = MTFilmJSON::FromAnswer(PREFIX + R"x({"extra": 1, "mediaResource": {
        "dflt": {"videoURL": "//h/v.m3u8?subtitle_identifier=x", "slVideoURL": "//h/s?subtitle_identifier=x"},
        "alt": {"videoURL": "//h/a.mp4"}}}); more();)x");
    ASSERT_TRUE(media);
    EXPECT_EQ(media->GetDFLT(), "//h/v.m3u8");
    EXPECT_EQ(media->GetDFLT_SL(), "//h/s?subtitle_identifier=x");
    EXPECT_EQ(media->GetAlt(), "//h/a.mp4");
    EXPECT_EQ(media->GetDFLTAudio(), "");
}

TEST(MediaObject, AnyOtherAnswerIsNone) {
    // Among these are a missing prefix, a missing end, an array instead of an object, and a prefix
    // with something before it, be it a single blank.
    for (const std::string& answer :
         {std::string("{});"), PREFIX, PREFIX + "{}", PREFIX + "[]);", ");" + PREFIX + "{});",
          " " + PREFIX + "{});", PREFIX + R"x({"a": ");"});)x"}) {
        EXPECT_FALSE(MTFilmJSON::FromAnswer(answer)) << answer;
    }
}

/// A description that names its stream after `depth` levels of nesting, padded to `size` bytes.
std::string Description(int depth, std::size_t size = 0) {
    std::string answer = PREFIX + R"({"mediaResource": {"dflt": {"videoURL": "//h/v"}}, "deep": )";
    for (int level = 0; level < depth; ++level) answer += "[";
    answer += std::string(depth, ']') + R"(, "padding": ")";
    // The 4 stands for the closing characters "}); added at the end, so the result has exactly
    // `size` bytes. Taking the maximum first keeps the unsigned subtraction from wrapping when
    // `size` is smaller than the text, as with 0.
    answer += std::string(std::max(size, answer.size() + 4) - answer.size() - 4, ' ') + R"("});)";
    return answer;
}

TEST(MediaObject, AnAnswerFarBeyondARealOneIsNone) {
    using Case = std::tuple<int, std::size_t, bool>;
    // The size limit itself is still read and one byte more is not. The enclosing object adds a
    // level to `depth`. At 100,000 levels the reader has to refuse, not run out of stack.
    for (const auto& [depth, size, read] :
         {Case{2, 0, true}, Case{MTFilmJSON::DEEPEST_ANSWER - 2, 0, true},
          Case{MTFilmJSON::DEEPEST_ANSWER, 0, false}, Case{100'000, 0, false},
          Case{2, MTFilmJSON::LARGEST_ANSWER, true}, Case{2, MTFilmJSON::LARGEST_ANSWER + 1, false}}) {
        const std::string answer = Description(depth, size);
        ASSERT_GE(answer.size(), size);
        const auto media = MTFilmJSON::FromAnswer(answer);
        EXPECT_EQ(media.has_value(), read) << depth << " levels, " << answer.size() << " bytes";
        if (media) {
            EXPECT_EQ(media->GetDFLT(), "//h/v");
        }
    }
}

TEST(MediaObject, StreamAddressesBecomeHttps) {
    for (const char* url : {"//h/v", "http://h/v", "https://h/v"})
        EXPECT_EQ(SecureStreamUrl(url), "https://h/v");
    EXPECT_EQ(SecureStreamUrl(""), "");
}

}  // namespace
}  // namespace kiro::media
