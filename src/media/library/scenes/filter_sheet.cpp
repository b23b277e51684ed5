/*
 * Builds the filter panel's objects and wires them to a `FilterPanel`. Each button is bound to a
 * panel method with its value and, if it is a choice, stored under that value in the panel's maps,
 * which the panel later uses to mark and enable it. Object and trigger names matter, as the panel
 * finds "Mark", "Show" and "Hide" by name.
 */
#include "media/library/scenes/filter_sheet.h"

#include "app/frame/furniture.h"
#include "engine/ui/layouts.h"

namespace kiro::media {
namespace {

constexpr int KEY_COLUMNS = 8;
constexpr Vec2 KEY{174, 188};
constexpr float GAP = 14;
constexpr float RADIUS = 32;
constexpr float HEAD_HEIGHT = 170;
// The width is that of eight keys with the gaps between them, without one after the last: 8 * 188
// - 14 = 1490.
constexpr Vec2 PAGE{KEY_COLUMNS * (KEY.x + GAP) - GAP, 1010};

/// The box of a page's head row, and the grid below it.
LetterPage AddPage(Object& page) {
    Object& sheet = AddBox(page, "Sheet", anchor::CENTRE, {0, 0}, PAGE);
    Object& head = AddBox(sheet, "Head", anchor::TOP, {0, -HEAD_HEIGHT / 2}, {PAGE.x, HEAD_HEIGHT});
    // The grid hangs from its top edge, 212 below the sheet's top: 170 for the head and three gaps
    // of 14.
    Object& keys = AddBox(sheet, "Keys", anchor::TOP, {0, -HEAD_HEIGHT - 3 * GAP}, {0, 0});
    keys.pivot = anchor::TOP;
    keys.Add<Grid>(KEY_COLUMNS, KEY, Vec2{GAP}).centresLastRow = true;
    return {head, keys};
}

/// A button with a picture above its name.
Button& AddOption(Object& parent, std::string_view operation, const FilterOption& option, Tone tone,
                  Vec2 size, float textSize) {
    // Kept free below the picture for the name: a text size of 36 gives a strip of 54.
    const float strip = textSize * 1.5f;
    Button& button = AddBlankButton(parent, fmt::format("{}:{}", operation, option.value), tone,
                                    anchor::CENTRE, {0, 0}, size, RADIUS);
    AddFill(FaceOf(button), "Symbol", {.top = 10, .bottom = strip}).Add<Image>(option.symbol);
    AddText(FaceOf(button), option.label, {.size = textSize, .color = palette::INK, .bold = true},
            anchor::BOTTOM, {0, strip / 2 + 3}, {size.x - 10, strip});
    return button;
}

void AddTypes(Object& head, FilterPanel& panel, std::span<const TypeOption> types) {
    head.Add<Stack>(Stack::Direction::ACROSS, 2 * GAP);
    // Shares the page's width evenly with 28 between buttons. Four types give 1518 / 4 - 28 =
    // 351.5 each, and 4 * 351.5 + 3 * 28 = 1490 again. There must be at least one type.
    const float width = (PAGE.x + 2 * GAP) / static_cast<float>(types.size()) - 2 * GAP;
    for (const TypeOption& type : types) {
        Button& button = AddOption(head, "SetTypeFilter", type, type.tone, {width, HEAD_HEIGHT}, 36);
        button.clicked += Bind(panel, &FilterPanel::SetTypeFilter, type.value);
        // Values must differ: a repeated one would leave only the later button in the map, and the
        // earlier one could not be marked.
        panel.TypeButtons[type.value] = button;
        Object& mark = AddFill(button.Owner(), "Mark");
        AddTick(mark);
        // Hidden until `HighlightTypeBtn` shows it for the chosen type.
        mark.SetActive(false);
    }
}

void AddCategories(Object& keys, FilterPanel& panel, std::span<const FilterOption> categories) {
    for (const FilterOption& category : categories) {
        Button& button = AddOption(keys, "SetCategoryFilter", category, tone::PAPER, KEY, 30);
        button.restingAlpha = 0.25f;
        button.clicked += Bind(panel, &FilterPanel::SetCategoryFilter, category.value);
        // Comes on top of the click that `SetCategoryFilter` plays; the letter keys have no such
        // second sound.
        button.clicked += Bind(panel, &FilterPanel::PlayBingSound);
        panel.CategoryButtons[category.value] = button;
    }
}

void AddControls(Object& layer, FilterPanel& panel) {
    Button& close = AddRoundButton(layer, "HideFilter", "arrow_back", tone::CORAL, anchor::TOP_LEFT,
                                   {CORNER_INSET, -CORNER_INSET});
    close.clicked += Bind(panel, &FilterPanel::HideFilter);

    panel.ShowCategoriesBtn = AddSideButton(layer, "ShowCategoriesButtons", "media/cinema/pictures", 0);
    panel.ShowCategoriesBtn->clicked += Bind(panel, &FilterPanel::ShowCategoriesButtons);
    panel.ShowABCBtn = AddSideButton(layer, "ShowABCButtons", "media/cinema/letters", 1);
    panel.ShowABCBtn->clicked += Bind(panel, &FilterPanel::ShowABCButtons);

    panel.ShowCategoriesBtn->restingAlpha = panel.ShowABCBtn->restingAlpha = 1;

    Button& accept = AddRoundButton(layer, "Accept", "check", tone::FOREST, anchor::BOTTOM_RIGHT,
                                    {-CORNER_INSET, CORNER_INSET + 10}, 170);
    accept.clicked += Bind(panel, &FilterPanel::Accept);
    // Bound after `Accept`, which is the panel's own step before the scene is loaded again.
    accept.clicked += Bind(panel, &FilterPanel::ReloadScene);
}

}  // namespace

// Fills every reference and map that `FilterPanel` works with, apart from keys the caller adds
// later, so it has to run before the panel's methods are used.
LetterPage AddFilterSheet(Object& scene, FilterPanel& panel, std::span<const TypeOption> types,
                          std::span<const FilterOption> categories) {
    panel.DefaultColor = palette::PAPER;
    panel.DefaultTypeColor = palette::INK;
    panel.SelectionColor = palette::BERRY_SHADE;
    panel.Filter = AddDialogLayer(AddCanvas(scene, "FilterCanvas", canvas_order::DIALOG), "Filter");
    Object& layer = panel.Filter->Owner();
    layer.Get<Panel>().color = palette::DEEP;
    layer.Get<Panel>().bottomColor = palette::INK;

    Object& pages = AddFill(layer, "Pages");
    panel.animator = pages.Add<Animator>();
    // Only the scale of the pages is animated here, from 0.9 slightly past full size and back to
    // 1; the panel's `Blend` fades the alpha alongside. The hiding clip lasts 0.25 seconds, as
    // long as that fade.
    panel.animator->AddState("Rest")
        .AddTriggered("Show", Clip{0.35f}.Scale(pages, {{0, 0.9f}, {0.22f, 1.015f}, {0.35f, 1}}))
        .AddTriggered("Hide", Clip{0.25f}.Scale(pages, {{0, 1}, {0.25f, 0.9f}}));

    panel.CategoriesTransform = AddFill(pages, "Categories");
    const auto [typeRow, categoryGrid] = AddPage(*panel.CategoriesTransform);
    AddTypes(typeRow, panel, types);
    AddCategories(categoryGrid, panel, categories);

    panel.ABCTransform = AddFill(pages, "ABC");
    const LetterPage letters = AddPage(*panel.ABCTransform);
    // Codes start at 1 for "A", since the panel takes 0 as no letter; 3 gives "C".
    for (int letter = 1; letter <= FilterState::LAST_CHARACTER; ++letter) {
        panel.CharacterButtons[letter] =
            AddKey(letters.keys, panel, letter, {static_cast<char>('A' + letter - 1)});
    }
    AddControls(layer, panel);
    return letters;
}

// The key is bound but not stored in `CharacterButtons`. A caller must do that, as the letter loop
// does, because `Choose` looks up the chosen code there and throws if it is absent.
Button& AddKey(Object& keys, FilterPanel& panel, int code, std::string text, Tone tone) {
    Button& key = AddBlankButton(keys, fmt::format("SetCharacterFilter:{}", code), tone, anchor::CENTRE,
                                 {0, 0}, KEY, RADIUS);
    key.restingAlpha = 0.25f;
    key.clicked += Bind(panel, &FilterPanel::SetCharacterFilter, code);
    AddFill(FaceOf(key), "Text")
        .Add<Label>(std::move(text), TextStyle{.size = 110, .color = tone.symbol, .bold = true});
    return key;
}

Button& AddSideButton(Object& canvas, std::string name, const Sprite& symbol, int place) {
    // From one place to the next: the button's own size and a space of 36. Place 0 is at the
    // corner inset, place 1 that far below it.
    constexpr float DISTANCE = MAIN_CONTROL + 36;
    Button& button = AddBlankButton(canvas, std::move(name), tone::PAPER, anchor::TOP_RIGHT,
                                    {-CORNER_INSET, -CORNER_INSET - DISTANCE * place}, Vec2{MAIN_CONTROL});
    AddFill(FaceOf(button), "Symbol", Margins::All(SIDE_SYMBOL_RIM)).Add<Image>(symbol);
    return button;
}

Object& AddTick(Object& chosen) {
    Object& tick = AddBox(chosen, "Tick", anchor::TOP_RIGHT, {-18, -18}, {68, 68});
    tick.Add<Panel>(WHITE, Panel::ROUND);
    // A margin of 6 leaves a green disc 56 wide on the white one of 68, which shows as a rim.
    AddFill(tick, "Disc", Margins::All(6)).Add<Panel>(palette::FOREST, Panel::ROUND);
    AddIcon(tick, "check", WHITE, 46);
    return tick;
}

}  // namespace kiro::media
