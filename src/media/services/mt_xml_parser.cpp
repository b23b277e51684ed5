/*
 * Turns the content host's XML into films and, in the same pass, tallies them in the shared film
 * filter. Each item is read into plain fields, tidied there, marked as a favourite if the user
 * store holds its id, counted and then appended. The filter's options are reset first, so they
 * describe the latest text alone, while `films` keeps what it held before.
 */
#include "media/services/mt_xml_parser.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/html.h"
#include "media/services/mt_filter.h"
#include "media/services/mt_save.h"

namespace kiro::media {
namespace {

using namespace engine;

// Places a title in the alphabet from 1: "  österreich" skips its spaces, counts as 'o' and gives
// 111 - 97 + 1 = 15. An empty or blank title gives 0, and one that starts with a digit a negative
// number, '7' for instance -41.
int SortLetter(std::string_view sortTitle) {
    const std::size_t start = sortTitle.find_first_not_of(' ');
    if (start == sortTitle.npos) return 0;
    // UTF-8 takes at most four bytes for a character, so the slice holds the first one whole, even
    // if it cuts a later one.
    constexpr std::size_t LONGEST_CHARACTER = 4;
    char32_t first = ToUtf32(sortTitle.substr(start, LONGEST_CHARACTER)).front();
    if (first == U'ä') first = 'a';
    if (first == U'ö') first = 'o';
    if (first == U'ü') first = 'u';
    return static_cast<int>(first) - 'a' + 1;
}

Film::Fields ReadItem(const Xml& item) {
    const auto number = [&](std::string_view name) { return MTXMLParser::ChildNodeValueAsInt(item, name); };
    const auto text = [&](std::string_view name) { return MTXMLParser::ChildNodeValueAsString(item, name); };
    Film::Fields fields{.typ = number("typ"),
                        .categories = {number("cat1"), number("cat2"), number("cat3")},
                        .season = number("season"),
                        .titel = OneLineText(text("titel")),
                        .sorttitel = OneLineText(text("sorttitel")),
                        .zmdbid = number("zmdbid"),
                        .streamAdaptiv = Replace(text("streamAdaptiv"), "http://", "https://"),
                        .startpic = text("startpic"),
                        .beginn = OneLineText(text("beginn")),
                        .ende = text("ende")};
    fields.sortCharacterAsInt = SortLetter(fields.sorttitel);
    for (int& category : fields.categories) {
        // A category beyond the range that the filter was built for becomes 0, as 30 would; the -1
        // of a missing child stays.
        if (category > MTFilter::NumberOfCategories) category = 0;
    }
    return fields;
}

}  // namespace

Result<> MTXMLParser::Parse(std::string_view text, Films& films) {
    MTFilter& filter = MTFilter::Get();
    filter.ResetFilterOptions();
    std::set<int> favourites;
    for (const int id : MTSave::Get().GetFavFilmIDs()) {
        Log("Film ID: {}", id);
        favourites.insert(id);
    }

    const Result<Xml> document = Xml::Parse(text);
    // The options are already reset here, so a text that fails leaves them that way and `films`
    // untouched.
    if (!document) return Failure{document.Error()};
    for (const Xml& item : document->Select("//content/item")) {
        Film::Fields fields = ReadItem(item);
        fields.isFav = favourites.contains(fields.zmdbid);
        if (fields.isFav) Log("Marked : {} {} ({})", fields.zmdbid, fields.titel, fields.sortCharacterAsInt);
        // Counted before the next step moves the fields into the film.
        filter.CountItem(fields.typ, fields.isFav, fields.sortCharacterAsInt, fields.categories);
        films.push_back(std::make_shared<Film>(std::move(fields)));
    }
    return {};
}

int MTXMLParser::ChildNodeValueAsInt(const Xml& element, std::string_view child) {
    const Xml node = element.Child(child);
    return node ? ParseInt(node.Text()).value_or(0) : -1;
}

}  // namespace kiro::media
