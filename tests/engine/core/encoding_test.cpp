/*
 * Checks how the engine finds the encoding of a text and turns its bytes into UTF-8. One test
 * covers the two lookups alone, from label to encoding and from content type to charset; the other
 * runs whole texts through DecodeText, one row for each charset.
 */
#include "engine/core/encoding.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Encoding, ReadsLabelsAsTheWebDoes) {
    // Blanks around a label and its case do not count. An unknown or empty label gives nullopt,
    // which differs from the known encoding "replacement".
    for (const auto& [label, encoding] : std::map<std::string, std::optional<std::string>>{
             {"ISO-8859-1", "windows-1252"},
             {" latin1\t", "windows-1252"},
             {"US-ASCII", "windows-1252"},
             {"UTF8", "UTF-8"},
             {"utf-16", "UTF-16LE"},
             {"iso-2022-kr", "replacement"},
             {"x-klingon", std::nullopt},
             {"", std::nullopt},
         }) {
        EXPECT_EQ(EncodingOfLabel(label), encoding) << label;
    }
    // The quotes go, but the label keeps its spelling: "latin1" comes back as written, not as
    // windows-1252.
    EXPECT_EQ(CharsetOf("application/rss+xml; charset=\"Windows-1252\""), "Windows-1252");
    EXPECT_EQ(CharsetOf("text/xml;q=1 ; CharSet = latin1 ;x=y"), "latin1");
    EXPECT_EQ(CharsetOf("text/xml"), "");
}

// The encodings that the web names open a converter: a text in them is not read as UTF-8 by mistake.
TEST(Encoding, ConvertsWhatTheLabelsName) {
    for (const auto& [charset, bytes, text] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"windows-1252", "\x80 \xE4 \x9F", "€ ä Ÿ"},
             {"ISO-8859-15", "\xA4", "€"},
             {"ISO-8859-2", "\xB1", "ą"},
             {"KOI8-R", "\xC1", "а"},
             {"IBM866", "\xA0", "а"},
             {"macintosh", "\x8A", "ä"},
             {"x-mac-cyrillic", "\xE0", "а"},
             {"windows-1251", "\xE0", "а"},
             {"ISO-8859-8-I", "\xE0", "א"},
             {"Shift_JIS", "\x82\xA0", "あ"},
             {"EUC-JP", "\xA4\xA2", "あ"},
             {"ISO-2022-JP", "\x1B$B$\"\x1B(B", "あ"},
             {"EUC-KR", "\xB0\xA1", "가"},
             {"GBK", "\xC4\xE3", "你"},
             {"gb18030", "\xC4\xE3", "你"},
             {"Big5", "\xA4\x40", "一"},
             {"x-user-defined", "a\x80", "a\uF780"},
             {"hz-gb-2312", "abc", "\uFFFD"},
         }) {
        // The charset travels inside a content type. For hz-gb-2312 the three bytes "abc" become a
        // single U+FFFD, not three.
        EXPECT_EQ(DecodeText(bytes, "text/plain; charset=" + charset), text) << charset;
    }
}

}  // namespace
}  // namespace engine
