/*
 * Builds the film library's filter panel and the sign that shows the current filter. TYPES and
 * CATEGORIES feed both, so an option's value, label and picture are the same in each. The sheet
 * supplies the pages, and this code adds the search field and the extra keys, whose codes
 * MTFilterMenu turns into text. The sign is drawn once from the filter's state when it is built
 * and does not follow later changes.
 */
#include "media/films/scenes/film_filter.h"

#include "engine/core/text.h"
#include "engine/ui/layouts.h"
#include "media/library/scenes/filter_sheet.h"
#include "media/services/mt_filter.h"

namespace kiro::media {
namespace {

// The three kinds of film have their tiles' colours.
constexpr TypeOption TYPES[] = {
    {{FilterState::ALL_TYPES, "Alle Filme", "media/cinema/all"}, {palette::BERRY_TINT, palette::BERRY}},
    {{1, "Wissen", "media/cinema/knowledge"}, {palette::SEA_TINT, palette::SEA}},
    {{2, "Geschichten", "media/cinema/stories"}, {palette::MEADOW_TINT, palette::MEADOW}},
    {{3, "Kiro-Quatsch", "media/cinema/fun"}, {palette::AMBER_TINT, palette::AMBER}},
    {{FilterState::FAVOURITES, "Lieblingsfilme", "media/cinema/favourites"},
     {palette::SUN_TINT, palette::SUN}},
};

// The array's size comes from the filter. One entry too many does not compile, but one too few
// would leave a blank option at the end.
constexpr FilterOption CATEGORIES[MTFilter::NumberOfCategories] = {
    {1, "Tiere", "media/topics/cat"},           {2, "Vögel", "media/topics/owl"},
    {3, "Krabbler", "media/topics/ladybird"},   {4, "Meer", "media/topics/fish"},
    {5, "Pflanzen", "media/topics/flower"},     {6, "Wald", "media/topics/mushroom"},
    {7, "Bauernhof", "media/topics/cow"},       {8, "Wetter", "media/topics/weather"},
    {9, "Wasser", "media/topics/drop"},         {10, "Weltall", "media/topics/rocket"},
    {11, "Erde", "media/topics/globe"},         {12, "Essen", "media/topics/apple"},
    {13, "Körper", "media/topics/tooth"},       {14, "Autos", "media/topics/car"},
    {15, "Züge", "media/topics/train"},         {16, "Schiffe", "media/topics/boat"},
    {17, "Fliegen", "media/topics/plane"},      {18, "Baustelle", "media/topics/digger"},
    {19, "Technik", "media/topics/gears"},      {20, "Strom", "media/topics/bulb"},
    {21, "Berufe", "media/topics/fire_engine"}, {22, "Wohnen", "media/topics/house"},
    {23, "Kleidung", "media/topics/sock"},      {24, "Musik", "media/topics/drum"},
    {25, "Sport", "media/topics/ball"},         {26, "Malen", "media/topics/paints"},
    {27, "Früher", "media/topics/castle"},      {28, "Feste", "media/topics/cake"},
    {29, "Winter", "media/topics/snowman"},
};

void AddSearchField(Object& head, MTFilterMenu& panel) {
    head.Add<Panel>(WHITE, Panel::ROUND);
    panel.SearchActiveImage = AddImage(head, "media/cinema/search", anchor::LEFT, {110, 0}, 0.9f);
    // Both lines lie in the same place; MTFilterMenu::SetSearch sees to it that one of them is
    // empty.
    const auto addLine = [&](TextStyle style) -> Label& {
        style.alignment = anchor::LEFT;
        return AddFill(head, "Text", {200, 20, 70, 20}).Add<Label>("", style);
    };
    panel.Textfield = addLine({.size = 96, .color = palette::INK, .bold = true});
    panel.Placeholder = addLine({.size = 72, .color = palette::STONE_SHADE});
}

void AddSearchKeys(Object& keys, MTFilterMenu& panel) {
    // A key's code is the letter's Unicode number, 196 for Ä, because that is what AfterKey looks
    // up.
    for (const char32_t umlaut : std::u32string_view{U"ÄÖÜ"})
        AddKey(keys, panel, static_cast<int>(umlaut), ToUtf8({&umlaut, 1}));
    AddIcon(FaceOf(AddKey(keys, panel, ' ', "", tone::LAGOON)), "space_bar", palette::PAPER, 110);
    AddIcon(FaceOf(AddKey(keys, panel, MTFilterMenu::DELETE_KEY, "", tone::AMBER)), "backspace",
            palette::PAPER, 100);
}

void AddSignBoard(Object& sign, const char* symbol, std::string text) {
    Object& board = AddCard(sign, "Board", anchor::CENTRE, {0, 0}, {176, 160}, palette::SUN_TINT);
    // Odd and even child counts lean opposite ways, so boards that follow each other do not hang
    // parallel.
    board.SetAngle(sign.ChildCount() % 2 ? 3 : -3).Get<Panel>().radius = 20;
    AddImage(board, symbol, anchor::CENTRE, {0, 22}, 0.75f);
    AddText(board, std::move(text), {.size = 30, .color = palette::INK, .bold = true}, anchor::BOTTOM,
            {0, 28}, {164, 44});
}

}  // namespace

MTFilterMenu& AddFilmFilter(Object& scene) {
    auto& panel = scene.AddChild("FilterMenu").Add<MTFilterMenu>();
    const LetterPage letters = AddFilterSheet(scene, panel, TYPES, CATEGORIES);
    // MTFilterMenu writes to the field's two labels without asking whether they are set, so the
    // panel needs both before its first search.
    AddSearchField(letters.head, panel);
    AddSearchKeys(letters.keys, panel);
    return panel;
}

void AddFilterSign(Object& canvas) {
    Object& sign = AddBox(canvas, "FilterSign", anchor::TOP_RIGHT, {-CORNER_INSET, -420}, {0, 0});
    // The box has no size; with the pivot at its top the boards hang down from that point.
    sign.pivot = anchor::TOP;
    sign.Add<Stack>(Stack::Direction::DOWN, 24);

    const MTFilter& filter = MTFilter::Get();
    // A search stands alone on the sign. Otherwise there are at most two boards: type 2 with
    // category 9 gives Geschichten above Wasser, while all films and favourites get none.
    if (!filter.SearchText().empty())
        return AddSignBoard(sign, "media/cinema/letters", ToUpper(filter.SearchText()));
    for (const FilterOption& type : TYPES) {
        const bool isKind = type.value != FilterState::ALL_TYPES && type.value != FilterState::FAVOURITES;
        if (isKind && type.value == filter.Type()) AddSignBoard(sign, type.symbol, type.label);
    }
    for (const FilterOption& category : CATEGORIES) {
        if (category.value == filter.Category()) AddSignBoard(sign, category.symbol, category.label);
    }
}

}  // namespace kiro::media
