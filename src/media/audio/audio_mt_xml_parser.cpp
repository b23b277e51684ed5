/*
 * Turns the text of a podcast feed into audio records. Parse resets the filter's counters, reads
 * the XML and sends each item through ReadItem, which derives type, age, sort letter, date and id
 * from the feed's texts with the helpers above it. An item without an audio address is left out,
 * while an unreadable date or a missing age only gets a stand-by value. The id ties an item to its
 * favourite mark and its download, so GenerateID and HashTitle must keep giving the same results.
 */
#include "media/audio/audio_mt_xml_parser.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/html.h"
#include "media/audio/audio_mt_filter.h"
#include "media/services/mt_save.h"
#include "media/services/mt_xml_parser.h"

namespace kiro::media {

using namespace engine;
namespace chrono = std::chrono;

namespace {

// Items without a readable date get this one, which places them behind later ones when the wall
// sorts by date.
constexpr chrono::sys_days UNKNOWN_DATE = chrono::year{1990} / 1 / 1;
constexpr int HIGHEST_STATED_AGE = 15;
constexpr int UNSTATED_AGE = 18;
constexpr std::string_view DIGITS = "0123456789";

// Also true for an empty text; the callers here pass pieces of fixed length.
bool AllDigits(std::string_view text) {
    return text.find_first_not_of(DIGITS) == text.npos;
}

/// "05 Mar 2019", and no other form.
std::optional<chrono::sys_days> ReadDay(std::string_view text) {
    // The spaces belong to the names, so one comparison checks the month and both separators.
    constexpr std::array<std::string_view, 12> MONTHS{" jan ", " feb ", " mar ", " apr ", " may ", " jun ",
                                                      " jul ", " aug ", " sep ", " oct ", " nov ", " dec "};
    const std::string_view day = text.substr(0, 2);
    const std::string_view year = text.substr(7);
    if (!AllDigits(day) || !AllDigits(year)) return std::nullopt;
    // " mar " is at index 2 and gives 3. An unknown name gives 13, which `ok` rejects below, as it
    // does a day like 31 February.
    const auto month = std::ranges::find(MONTHS, ToLower(text.substr(2, 5))) - MONTHS.begin() + 1;
    const auto date = chrono::year{*ParseInt(year)} / static_cast<int>(month) / *ParseInt(day);
    if (!date.ok() || date.year() < chrono::year{1}) return std::nullopt;
    return date;
}

/// The day of "Tue, 05 Mar 2019 10:00:00 +0100".
chrono::sys_days DateOf(std::string_view pubDate) {
    // Skips "Tue, " and takes "05 Mar 2019". A day of one digit shifts the text: "5 Mar 2019 "
    // begins with "5 ", which is no number, and the date counts as unknown.
    constexpr std::size_t START = 5, LENGTH = 11;
    if (pubDate.size() < START + LENGTH) return UNKNOWN_DATE;
    const std::string_view day = pubDate.substr(START, LENGTH);
    if (const auto date = ReadDay(day)) return *date;
    Log("Audio Parser Error: Wrong Date Format: {}", day);
    return UNKNOWN_DATE;
}

// Drops the articles and quotation marks wherever they stand, not just in front, and minds upper
// and lower case: "Der Bär und die Maus" becomes "Bär und die Maus".
std::string SortTitleOf(std::string_view title) {
    constexpr std::array<std::string_view, 4> LEFT_OUT{"Der ", "Die ", "Das ", "\""};
    std::string kept;
    while (!title.empty()) {
        const auto found = std::ranges::find_if(LEFT_OUT, [&](auto word) { return title.starts_with(word); });
        if (found == LEFT_OUT.end()) kept += title.front();
        title.remove_prefix(found == LEFT_OUT.end() ? 1 : found->size());
    }
    return kept;
}

int LetterOf(std::string_view sortTitle) {
    if (sortTitle.empty()) return 0;
    // In UTF-8 an umlaut takes two bytes, so the first byte alone would not do. A title that
    // begins with A gives 1, one with B gives 2; an empty one has returned 0 already.
    char16_t first = ToUtf16(sortTitle).front();
    if (const auto umlaut = std::u16string_view{u"äöü"}.find(first); umlaut != std::u16string_view::npos) {
        first = u"aou"[umlaut];
    }
    return first - u'A' + 1;
}

int TypeOf(std::string_view title) {
    // Tested first, so a title that names both kinds counts as a radio play.
    if (Contains(title, "Hörspiel") || Contains(title, "hörspiel")) return Audiobook::RADIO_PLAY;
    if (Contains(title, "Radiogeschichte") || Contains(title, "radiogeschichte"))
        return Audiobook::RADIO_STORY;
    return Audiobook::OTHER;
}

int AgeOf(std::string_view description) {
    // Counts down, so of several stated ages the highest wins: "ab 4 Jahren" and "ab 8 Jahren"
    // together give 8. The space before the number keeps "ab 10 Jahre" from matching age 0.
    for (int age = HIGHEST_STATED_AGE; age >= 0; --age) {
        const std::string years = fmt::format(" {} Jahre", age);
        if (Contains(description, "ab" + years) || Contains(description, "Ab" + years)) return age;
    }
    return UNSTATED_AGE;
}

int IdOf(std::string_view url, std::string_view title) {
    // Some feeds have addresses like /917/0/name.mp3, which would give all their items one id.
    const int id = AudioMTXMLParser::GenerateID(url);
    // NO_ID means that the address has no such folder, 0 that no usable number follows it.
    if (id != AudioMTXMLParser::NO_ID && id != 0) return id;
    Log("zmdbid not valid. Use Hash");
    return AudioMTXMLParser::HashTitle(title);
}

std::optional<Audiobook> ReadItem(const Xml& item) {
    const std::string url = item.Child("enclosure").Attribute("url");
    if (url.empty()) return std::nullopt;
    // The id keeps being made of the title as written, so that it stays what favourites and downloads hold.
    const std::string writtenTitle = item.ChildText("title");
    const int id = IdOf(url, writtenTitle);
    // IdOf replaces a missing id by the hash, so this only catches a hash that happens to equal
    // NO_ID.
    if (id == AudioMTXMLParser::NO_ID) return std::nullopt;

    const std::string title = OneLineText(writtenTitle);
    const std::string description = item.ChildText("description");
    const std::string sortTitle = SortTitleOf(title);
    const bool isFavourite = MTSave::Get().IsFavAudio(id);
    return Audiobook(TypeOf(title), title, description, OneLineText(item.ChildText("itunesduration")), url,
                     item.Child("itunesimage").Attribute("href"), item.ChildText("beginn"),
                     item.ChildText("ende"), AgeOf(description), LetterOf(sortTitle),
                     Audiobook::ONLY_CATEGORY, sortTitle, isFavourite, id,
                     DateOf(OneLineText(item.ChildText("pubDate"))));
}

}  // namespace

// Appends to `items` without emptying it. The counters are reset even if the text then turns out
// to be no XML. The colon is taken out of the iTunes names before parsing, which is why ReadItem
// asks for "itunesduration" and "itunesimage".
Result<> AudioMTXMLParser::Parse(std::string_view feed, Audiobooks& items) {
    AudioMTFilter::Get().ResetFilterOptions();
    // The teaser variant of a picture has the shape of our tiles.
    const auto document =
        Xml::Parse(Replace(Replace(feed, "itunes:", "itunes"), "~_v-Podcast.jpg", "~_v-TeaserAufmacher.jpg"));
    if (!document) return Failure{document.Error()};

    for (const Xml& element : document->Select("//rss/channel/item")) {
        if (auto item = ReadItem(element)) AudioMTFilter::Get().Count(items.emplace_back(std::move(*item)));
    }
    return {};
}

// Moves a window of five characters along the address until it holds a folder like "/123/", then
// takes the digits right behind it. "/media/123/4567/a.mp3" gives 4567. A later folder overrides
// an earlier one, but digits already taken as a number are not tested as a folder:
// "/123/456/78.mp3" gives 456.
int AudioMTXMLParser::GenerateID(std::string_view url) {
    constexpr std::size_t FOLDER = std::string_view{"/123/"}.size();
    int id = NO_ID;
    while (url.size() >= FOLDER) {
        if (url[0] != '/' || url[FOLDER - 1] != '/' || !AllDigits(url.substr(1, FOLDER - 2))) {
            url.remove_prefix(1);
            continue;
        }
        url.remove_prefix(FOLDER);
        const std::string_view number = url.substr(0, url.find_first_not_of(DIGITS));
        id = ParseInt(number).value_or(0);
        url.remove_prefix(number.size());
    }
    return id;
}

int AudioMTXMLParser::HashTitle(std::string_view title) {
    const std::u16string units = ToUtf16(title);
    std::array<std::uint32_t, 2> halves{5381, 5381};
    // Units at even positions go into the first half, those at odd ones into the second. The loop
    // ends at the terminating zero, which a string lets one read at its size. For "A" the first
    // half becomes (5381 * 33) ^ 65 = 177636 and the second stays 5381.
    for (std::size_t i = 0; units[i] != 0; ++i) halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    // The unsigned arithmetic wraps by definition, and the result may be negative as an int.
    return static_cast<int>(halves[0] + halves[1] * 0x5D588B65u);
}

int AudioMTXMLParser::ChildNodeValueAsInt(const Xml& element, std::string_view child) {
    return MTXMLParser::ChildNodeValueAsInt(element, child);
}

}  // namespace kiro::media
