/*
 * Checks how the film list is read, filtered and sorted, without starting the app. The helper
 * builds a list document from short item texts and numbers them, so that expectations can name
 * films by place. Parsing also tells the filter which choices would find something, which is why
 * the tests ask the filter right after it.
 */
#include <gmock/gmock.h>

#include "engine/storage/temp_folder.h"
#include "media/films/film_order.h"
#include "media/services/mt_filter.h"
#include "media/services/mt_save.h"
#include "media/services/mt_xml_parser.h"

namespace kiro::media {
namespace {

using namespace engine;
using testing::ElementsAre;

struct FilmList : testing::Test {
    // This runs before the members are destroyed, so the lasting objects go while their data
    // folder still stands.
    ~FilmList() override { ResetLasting(); }

    /// Each text is what one item holds; its id is its place, from 1.
    static Films Parse(const std::vector<std::string>& items) {
        std::string text = "<content>";
        int id = 0;
        for (const std::string& item : items)
            text += fmt::format("<item>{}<zmdbid>{}</zmdbid></item>", item, ++id);
        Films films;
        EXPECT_TRUE(MTXMLParser::Parse(text + "</content>", films));
        return films;
    }

    static std::vector<int> Ids(const Films& films) {
        std::vector<int> ids;
        for (const auto& film : films) ids.push_back(film->ZMDBID());
        return ids;
    }

    // The order matters: the data folder needs the temporary one, and the filter is first asked
    // for when both are there.
    TempFolder folder;
    DataFolder data{folder.Root()};
    MTFilter& filter = MTFilter::Get();
};

TEST_F(FilmList, OddItemsStayInTheListAndCountOnlyWhereTheyFit) {
    // The blanks around 4 are ignored. The first film answers 2 for its type, yet the filter
    // counts its category 29 under 4. Category 30 becomes 0, and a missing one is -1.
    const Films films =
        Parse({"<typ> 4 </typ><cat1>30</cat1><cat2>29</cat2><streamAdaptiv>http://h/x</streamAdaptiv>",
               "<typ>5</typ><cat1>3</cat1><season>abc</season>", "<typ>99</typ><cat1>-7</cat1>", ""});
    ASSERT_THAT(Ids(films), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(films[0]->Typ(), 2);
    EXPECT_THAT(films[0]->Categories(), ElementsAre(0, 29, -1));
    EXPECT_EQ(films[0]->StreamAdaptiv(), "https://h/x");
    EXPECT_EQ(films[1]->Season(), 0);
    EXPECT_EQ(films[3]->Typ(), -1);

    EXPECT_TRUE(filter.IsValidFilter(4, 29));
    EXPECT_FALSE(filter.IsValidFilter(2, 29));
    EXPECT_TRUE(filter.IsValidFilter(0, 3));
    EXPECT_FALSE(filter.FavFilmsFilterAvailable());

    Films none;
    // A list that fails to parse also wipes what the filter knew, so category 3 no longer finds
    // anything.
    EXPECT_FALSE(MTXMLParser::Parse("<content><item>", none));
    EXPECT_FALSE(filter.IsValidFilter(0, 3));
}

TEST_F(FilmList, TheFirstLetterSkipsBlanksAndDotsButNotCapitals) {
    // Umlauts count as their base letter. The number is the character's code less 96: z is 122 -
    // 96 = 26, but capital Z is 90 - 96 = -6 and so matches no letter button.
    const std::pair<std::string, int> cases[] = {{"ärger", 1}, {"  öl", 15}, {"über", 21},
                                                 {"zoo", 26},  {"Zoo", -6},  {"", 0}};
    for (const auto& [title, letter] : cases) {
        EXPECT_EQ(Parse({"<sorttitel>" + title + "</sorttitel>"})[0]->SortCharacterAsInt(), letter) << title;
    }
}

TEST_F(FilmList, ChoicesNarrowEachOtherAndASearchOutweighsThem) {
    MTSave::Get().AddFavFilm(3);
    const Films films =
        Parse({"<typ>1</typ><cat3>7</cat3><sorttitel>der tiger übt</sorttitel>",
               "<typ>1</typ><cat1>7</cat1><sorttitel>Tiger</sorttitel>",
               "<typ>2</typ><cat2>7</cat2><sorttitel>dachs</sorttitel>", "<typ>1</typ><cat1>2</cat1>"});
    const auto passing = [&] { return Ids(filter.Filter(films)); };
    filter.SetFilterCategory(7);
    EXPECT_THAT(passing(), ElementsAre(1, 2, 3));
    // 4 is the letter d, which leaves "der tiger" and "dachs".
    filter.SetFilterCharacter(4);
    EXPECT_THAT(passing(), ElementsAre(1, 3));
    filter.SetFilterType(FilterState::FAVOURITES);
    EXPECT_THAT(passing(), ElementsAre(3));
    // The search ignores category, letter and favourites alike, and also case, for Ü too. Both
    // words must occur, so "Tiger" alone is not enough.
    filter.SetSearchText("TIGER Ü");
    EXPECT_THAT(passing(), ElementsAre(1));

    filter.SetSearchText("");
    // Choosing again what is already chosen takes it back. After these three calls nothing narrows
    // the list.
    filter.SetFilterType(FilterState::FAVOURITES);
    filter.SetFilterCharacter(4);
    filter.SetFilterCategory(7);
    EXPECT_THAT(passing(), ElementsAre(1, 2, 3, 4));
}

TEST_F(FilmList, SortsNewestFirstWithTheUndatedLastOrAsADictionary) {
    Films films = Parse(
        {"<titel>Zebra</titel><beginn>bald</beginn>", "<titel>Äpfel</titel><beginn>31.01.2020 10:00</beginn>",
         "<titel>bär</titel><beginn>1.2.2024</beginn>", "<titel>Affe</titel><beginn>01.02.2020</beginn>",
         "<titel>Ente</titel><beginn>01.01.2021</beginn>"});
    SortNewestFirst(films);
    // "bald" and "1.2.2024" do not count as dates, the latter for want of two digits each; both go
    // last in list order. Of the rest, 01.02.2020 is newer than 31.01.2020, which comparing the
    // texts would get wrong.
    EXPECT_THAT(Ids(films), ElementsAre(5, 4, 2, 1, 3));
    SortByTitle(films);
    EXPECT_THAT(Ids(films), ElementsAre(4, 2, 3, 5, 1));
}

}  // namespace
}  // namespace kiro::media
