#include "app/services/download_manager.h"
#include "engine/core/text.h"
#include "episodes/news/aktuelles_xml_parser.h"
#include "episodes/room/aktuelle_sendung_xml_parser.h"
#include "games/small/differences/games_list.h"
#include "holodeck/holodeck_xml_parser.h"
#include "media/audio/audio_mt_xml_parser.h"
#include "media/services/mt_xml_parser.h"
#include "support/app_test.h"
#include "timemachine/clip_table.h"

namespace kiro::media {
namespace {

using namespace std::string_literals;

// The title as such hosts write it in windows-1252, and as it must read.
const std::string WINDOWS_TITLE =
    "M\xE4rchen f\xFCr Kinder \x96 \x84"
    "Der B\xE4r\x93 gro\xDF";
const std::string TITLE = "Märchen für Kinder – „Der Bär“ groß";

std::string Feed(const std::string& title, const std::string& declaration = "<?xml version=\"1.0\"?>") {
    return declaration + "\n<rss><channel><item><title>" + title +
           "</title><enclosure url='https://a.example/123/1.mp3'/></item>"
           "<item><title>Zweites</title><enclosure "
           "url='https://a.example/123/2.mp3'/></item></channel></rss>";
}

std::string Utf16(const std::string& text, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

class OutsideText : public AppTest {
protected:
    OutsideText() { Start("HelpScene"); }

    /// Serves the bytes and has the download service hand them to a reader.
    std::string Fetched(const std::string& bytes, const std::string& type) {
        Host().Override("/feed", {.body = bytes, .type = type});
        std::optional<std::string> text;
        DownloadManager::Create().DownloadFileFromURL(
            Host().Url("/feed"), [&](const std::string& data, auto) { text = data; },
            [&](const std::string& error, auto) { text = "failed " + error; });
        driver->Until("the feed", [&] { return text.has_value(); });
        return *text;
    }

    Audiobooks Podcast(const std::string& bytes, const std::string& type = "application/rss+xml") {
        Audiobooks items;
        EXPECT_TRUE(AudioMTXMLParser::Parse(Fetched(bytes, type), items));
        return items;
    }
};

TEST_F(OutsideText, ATitleReadsAsItsWriterWroteIt) {
    const std::string declared = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";
    const std::string latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?>";
    const std::string unknown = "<?xml version='1.0' encoding='x-klingon'?>";
    const std::string utf16 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
    struct Case {
        std::string name, bytes, type = "application/rss+xml", title = TITLE;
    };
    for (const Case& row : std::vector<Case>{
             {"declared windows-1252", Feed(WINDOWS_TITLE, declared)},
             {"declared ISO-8859-1", Feed(WINDOWS_TITLE, latin1)},
             {"charset of the answer", Feed(WINDOWS_TITLE), "application/rss+xml; charset=windows-1252"},
             {"the answer before the declaration", Feed(TITLE, declared), "text/xml; charset=UTF-8"},
             {"a label that names nothing", Feed(WINDOWS_TITLE, declared), "text/xml; charset=x-klingon"},
             {"a declaration that names nothing", Feed(TITLE, unknown)},
             {"HTML entities", Feed("B&auml;r &ndash; Wolf"), "text/xml", "Bär – Wolf"},
             {"escaped once more", Feed("B&amp;auml;r &amp;amp; Wolf"), "text/xml", "Bär & Wolf"},
             {"tags in CDATA", Feed("<![CDATA[<b>Bär</b> &amp; Wolf]]>"), "text/xml", "Bär & Wolf"},
             {"several lines", Feed("\n        Der Bär\n        und   der Wolf\n    "), "text/xml",
              "Der Bär und der Wolf"},
             {"UTF-16 with a mark", "\xFF\xFE"s + Utf16(Feed(TITLE, utf16), false)},
             {"UTF-16 big-endian with a mark", "\xFE\xFF"s + Utf16(Feed(TITLE, utf16), true)},
             {"UTF-16 without a mark", Utf16(Feed(TITLE, utf16), false)},
             {"UTF-16 by the answer", Utf16(Feed(TITLE), true), "text/xml; charset=utf-16be"},
             {"UTF-8 with a mark", "\xEF\xBB\xBF" + Feed(TITLE, declared)},
             {"a bad byte in UTF-8", Feed("B\xE4r"), "text/xml", "B\uFFFDr"},
             {"an encoding that no converter reads",
              Feed("B\xE4r", "<?xml version='1.0' encoding='ISO-8859-16'?>"), "text/xml", "B\uFFFDr"},
             {"a bad byte in windows-1252", Feed("B\x81r", declared), "text/xml", "B\uFFFDr"},
             {"an unending byte in UTF-16", Utf16(Feed(TITLE), false) + "<", "text/xml; charset=utf-16le"},
         }) {
        const Audiobooks items = Podcast(row.bytes, row.type);
        ASSERT_EQ(items.size(), 2u) << row.name;
        EXPECT_EQ(items[0].Titel(), row.title) << row.name;
        EXPECT_EQ(items[1].Titel(), "Zweites") << row.name;
    }
}

// Favourites and downloads hold ids made of titles, as written, when the address holds none.
TEST_F(OutsideText, AnIdMadeOfATitleStaysWhatItWas) {
    const std::string written = "  B&amp;auml;r\n  &lt;b&gt;Wolf&lt;/b&gt;";
    const std::string feed = "<rss><channel><item><title>" + written +
                             "</title><enclosure url='https://a.example/x.mp3'/></item></channel></rss>";
    const Audiobook item = Podcast(feed).at(0);
    EXPECT_EQ(item.Titel(), "Bär Wolf");
    EXPECT_EQ(item.ZMDBID(), AudioMTXMLParser::HashTitle("  B&auml;r\n  <b>Wolf</b>"));
}

TEST_F(OutsideText, TheFilmAndGamesListsAreDecodedAlike) {
    const std::string type = "text/xml; charset=windows-1252";
    const std::string films = "<content><item><titel>" + WINDOWS_TITLE + "</titel><sorttitel>&auml;rger " +
                              WINDOWS_TITLE + "</sorttitel></item></content>";
    Films parsed;
    ASSERT_TRUE(MTXMLParser::Parse(Fetched(films, type), parsed));
    EXPECT_EQ(parsed.at(0)->Titel(), TITLE);
    EXPECT_EQ(parsed.at(0)->SortCharacterAsInt(), 1);

    Host().Override("/games",
                    {.body = "<games><game><theme> Tiere &amp; " + WINDOWS_TITLE + "</theme></game></games>",
                     .type = type});
    std::optional<Result<std::string>> list;
    NewObject("Games").Add<Component>().StartRoutine(small::DownloadGamesList(
        Host().Url("/games"), [&](Result<std::string> text) { list = std::move(text); }));
    driver->Until("the games", [&] { return list.has_value(); });
    ASSERT_TRUE(*list);
    EXPECT_EQ(small::ParseStDXML(**list)->at(0)._theme, "Tiere & " + TITLE);
}

TEST_F(OutsideText, EveryReaderShowsItsTitlesPlain) {
    const std::string written = "\n  B&amp;auml;r &lt;i&gt;und&lt;/i&gt;\n  Wolf ";
    const std::string shown = "Bär und Wolf";
    const auto element = [&](const std::string& name) {
        return "<" + name + ">" + written + "</" + name + ">";
    };

    const auto episode = episodes::AktuelleSendungXMLParser::Parse("<content><item>" + element("titel") +
                                                                   element("beginn") + "</item></content>");
    EXPECT_EQ((*episode)->m_title, shown);
    EXPECT_EQ((*episode)->m_from, shown);

    std::vector<episodes::Aktuelles> news;
    ASSERT_TRUE(episodes::AktuellesXMLParser::Parse(
        "litfass",
        "<config><aktuelles><aktuell>" + element("ueberschrift") + "</aktuell></aktuelles></config>", news));
    EXPECT_EQ(news.at(0).m_title, shown);

    std::vector<holodeck::HolodeckThemaData> themes;
    ASSERT_TRUE(holodeck::HolodeckXMLParser::Parse("<themen><thema>" + element("titel") + "</thema></themen>",
                                                   themes));
    ASSERT_TRUE(holodeck::HolodeckXMLParser::Parse("<thema><kapitel>" + element("titel") + "<module><modul>" +
                                                       element("headline") + "<video>" + element("title") +
                                                       "</video><bild>" + element("title") + element("alt") +
                                                       "</bild></modul></module></kapitel></thema>",
                                                   themes.at(0)));
    const auto& chapter = themes.at(0).kapitel.at(0);
    const auto& module = chapter.module.at(0);
    for (const std::string& title :
         {themes[0].titel, chapter.titel, module.headline, module.videos.at(0).titel,
          module.bilder.at(0).title, module.bilder.at(0).altText}) {
        EXPECT_EQ(title, shown);
    }

    // A semicolon ends a field of the clip table, so it holds no entities.
    const auto clips =
        timemachine::ReadClipTable("id;year;title\n1;1990; Bär <i>und</i>\tWolf ;Text;d;t;Tiere, Wald");
    EXPECT_EQ(clips.at(0).title, shown);
    EXPECT_THAT(clips.at(0).tags, testing::ElementsAre("Tiere", " Wald"));
}

}  // namespace
}  // namespace kiro::media
