#include "media/services/mt_film_json.h"

#include <gtest/gtest.h>

namespace kiro::media {
namespace {

const std::string PREFIX = "$mediaObject.jsonpHelper.storeAndPlay(";

TEST(MediaObject, NamesItsStreamsAndOnlyTheDefaultLosesItsSubtitles) {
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
    for (const std::string& answer :
         {std::string("{});"), PREFIX, PREFIX + "{}", PREFIX + "[]);", ");" + PREFIX + "{});",
          " " + PREFIX + "{});", PREFIX + R"x({"a": ");"});)x"}) {
        EXPECT_FALSE(MTFilmJSON::FromAnswer(answer)) << answer;
    }
}

TEST(MediaObject, StreamAddressesBecomeHttps) {
    for (const char* url : {"//h/v", "http://h/v", "https://h/v"})
        EXPECT_EQ(SecureStreamUrl(url), "https://h/v");
    EXPECT_EQ(SecureStreamUrl(""), "");
}

}  // namespace
}  // namespace kiro::media
