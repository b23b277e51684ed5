/*
 * Feeds small XML texts to HolodeckXMLParser::Parse and compares the picture names and the text it
 * leaves in a HolodeckThemaData. The second test parses a good document and then two bad ones into
 * the same object, so its last checks rely on that order.
 */
#include "holodeck/holodeck_xml_parser.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kiro::holodeck {
namespace {

TEST(HolodeckXml, PictureSizesFollowTheModuleType) {
    // Besides the type, a row holds the name expected for the video's picture and then for the
    // module's own. "Bild" gets 512 where "bild" gets 1280, so case matters.
    const std::array<const char*, 3> cases[] = {
        {"video", "v-1280.jpg", "b-512.jpg"},   {"textvideo", "v-512.jpg", "b-512.jpg"},
        {"bild", "v-512.jpg", "b-1280.jpg"},    {"bilderbox", "v-512.jpg", "b-1280.jpg"},
        {"textbild", "v-512.jpg", "b-512.jpg"}, {"Bild", "v-512.jpg", "b-512.jpg"},
    };
    for (const auto& [type, poster, picture] : cases) {
        HolodeckThemaData theme;
        ASSERT_TRUE(HolodeckXMLParser::Parse(
            fmt::format("<thema><kapitel><module><modul><type>{}</type><video><bild>v</bild></video>"
                        "<bild><url>b</url></bild></modul></module></kapitel></thema>",
                        type),
            theme));
        EXPECT_EQ(theme.kapitel.at(0).bildLink, "-1920.jpg");
        EXPECT_EQ(theme.kapitel[0].module.at(0).videos.at(0).bildLink, poster) << type;
        EXPECT_EQ(theme.kapitel[0].module[0].bilder.at(0).bildLink, picture) << type;
    }
}

TEST(HolodeckXml, BreaksAreDroppedAndABadDocumentChangesNothing) {
    HolodeckThemaData theme;
    ASSERT_TRUE(HolodeckXMLParser::Parse(
        "<thema><kapitel><text><![CDATA[a<br />b<br/><i>c</i>]]></text><module/></kapitel></thema>", theme));
    EXPECT_FALSE(HolodeckXMLParser::Parse("<thema><kapitel><module/></kapitel><kapitel/></thema>", theme));
    EXPECT_FALSE(HolodeckXMLParser::Parse("<thema>", theme));
    ASSERT_EQ(theme.kapitel.size(), 1);
    // Just the spelling with a space goes: "<br />" is dropped, "<br/>" and the italics stay.
    EXPECT_EQ(theme.kapitel[0].text, "ab<br/><i>c</i>");
}

}  // namespace
}  // namespace kiro::holodeck
