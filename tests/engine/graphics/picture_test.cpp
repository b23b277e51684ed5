/*
 * Checks that pictures survive encoding and decoding, that bad files are refused, and that
 * shrinking weighs colours by their alpha. DecodePicture() gives either a picture or an error, and
 * the refusal tests cut or patch the bytes of a valid file. FOUR_PIXELS, red and clear green over
 * blue and clear grey, is shared by several tests, so changing it changes their expected numbers.
 */
#include "engine/graphics/picture.h"

#include <chrono>

#include <gmock/gmock.h>

#include "engine/storage/files.h"

namespace engine {
namespace {

using testing::HasSubstr;

const Picture FOUR_PIXELS{2, 2, {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 9, 9, 9, 0}};

TEST(Picture, SurvivesPngWithItsAlphaAndRowOrder) {
    const Picture decoded = *DecodePicture(*EncodePng(FOUR_PIXELS));
    EXPECT_EQ(decoded.rgba, FOUR_PIXELS.rgba);
    EXPECT_EQ(decoded.At(0, 1), (Color{0, 0, 1, 1}));
}

TEST(Picture, DecodesJpeg) {
    const Picture decoded = *DecodePicture(*ReadFile("engine/graphics/red.jpg"));
    EXPECT_EQ(decoded.width, 16);
    EXPECT_EQ(decoded.height, 8);
    EXPECT_NEAR(decoded.At(3, 3).r, 1, 0.02);
    EXPECT_NEAR(decoded.At(3, 3).b, 0, 0.02);
}

TEST(Picture, RefusesCutOffFiles) {
    const std::string jpeg = *ReadFile("engine/graphics/red.jpg");
    for (std::size_t size = 0; size < jpeg.size(); ++size) EXPECT_FALSE(DecodePicture(jpeg.substr(0, size)));
    const std::string png = *EncodePng(FOUR_PIXELS);
    EXPECT_FALSE(DecodePicture(png.substr(0, png.find("IDAT") + 8)));
}

TEST(Picture, RefusesAbsurdSizesBeforeDecoding) {
    std::string png = *EncodePng(FOUR_PIXELS);
    // Bytes 16 to 19 hold the PNG's width, highest byte first; a 1 in byte 17 adds 65536 to the 2.
    png[17] = 1;
    EXPECT_THAT(DecodePicture(png).Error(), HasSubstr("65538 x 2 is too large"));

    std::string jpeg = *ReadFile("engine/graphics/red.jpg");
    // Height and width start five bytes after the frame marker; both become 0x3001, or 12289.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x30\x01\x30\x01");
    EXPECT_THAT(DecodePicture(jpeg).Error(), HasSubstr("too large"));
}

TEST(Picture, RefusesAProgressiveJpegOfEndlessScansBeforeDecoding) {
    const std::string jpeg = *ReadFile("engine/graphics/progressive.jpg");
    ASSERT_TRUE(DecodePicture(jpeg));
    // Its last scan again and again, each of which the decoder would take in turn.
    const std::size_t lastScan = jpeg.rfind("\xFF\xDA");
    // The last two bytes end the image and must stay out of the repeated scan.
    const std::string scan = jpeg.substr(lastScan, jpeg.size() - 2 - lastScan);
    std::string endless = jpeg.substr(0, jpeg.size() - 2);
    for (int i = 0; i < 20'000; ++i) endless += scan;
    endless += "\xFF\xD9";
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_THAT(DecodePicture(endless).Error(), HasSubstr("too long to decode"));
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(500));
}

TEST(Picture, HalvingIgnoresTheColourOfClearPixels) {
    // The two clear pixels count for alpha only: red is 255 / 2 and alpha 510 / 4, both rounded to
    // 128.
    EXPECT_THAT(FOUR_PIXELS.Halved().rgba, testing::ElementsAre(128, 0, 128, 128));
    EXPECT_EQ(Picture::Filled(5, 1, WHITE).Halved().rgba, Picture::Filled(3, 1, WHITE).rgba);
}

TEST(Picture, AReducedPixelIsTheAverageOfWhatItCoversWithoutTheColourOfClearPixels) {
    // Three columns into two: each takes one whole and half of the middle one.
    const Picture row{3, 1, {255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 0}};
    // In the first pixel red weighs 1 and blue 1/2, giving 170 and 85. In the second, clear green
    // adds no colour but lowers alpha to 255 x 0.5 / 1.5 = 85.
    EXPECT_THAT(row.Reduced(2, 1).rgba, testing::ElementsAre(170, 0, 85, 255, 0, 0, 255, 85));
    EXPECT_EQ(FOUR_PIXELS.Reduced(1, 1).rgba, FOUR_PIXELS.Halved().rgba);
    EXPECT_EQ(Picture::Filled(7, 5, WHITE).Reduced(3, 2).rgba, Picture::Filled(3, 2, WHITE).rgba);
    EXPECT_EQ(FOUR_PIXELS.Reduced(9, 9).rgba, FOUR_PIXELS.rgba);
}

}  // namespace
}  // namespace engine
