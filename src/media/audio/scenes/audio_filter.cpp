/*
 * Builds the filter sheet of the audio library from two tables of options. `AddFilterSheet` makes
 * the pages and buttons, and the rest rearranges them through the panel's button tables, so it can
 * only follow that call.
 */
#include "media/audio/scenes/audio_parts.h"
#include "media/library/scenes/filter_sheet.h"

namespace kiro::media {
namespace {

// The three kinds of item have their tiles' colours.
constexpr TypeOption TYPES[] = {
    {{FilterState::ALL_TYPES, "Alles", "media/listening/listener_head"},
     {palette::BERRY_TINT, palette::BERRY}},
    {{Audiobook::RADIO_PLAY, "Hörspiele", "media/listening/theatre"}, {palette::SEA_TINT, palette::SEA}},
    {{Audiobook::RADIO_STORY, "Geschichten", "media/cinema/stories"},
     {palette::MEADOW_TINT, palette::MEADOW}},
    {{Audiobook::OTHER, "Dies und das", "media/listening/speaker"}, {palette::AMBER_TINT, palette::AMBER}},
    {{FilterState::FAVOURITES, "Lieblinge", "media/cinema/favourites"}, {palette::SUN_TINT, palette::SUN}},
};

// Its number is the category a default `Audiobook` has.
constexpr FilterOption CATEGORIES[] = {
    {Audiobook::ONLY_CATEGORY, "Zum Hören", "media/listening/listener_head"}};

}  // namespace

AudioMTFilterMenu& AddAudioFilter(Object& scene) {
    auto& panel = scene.AddChild("FilterMenu").Add<AudioMTFilterMenu>();
    const LetterPage letters = AddFilterSheet(scene, panel, TYPES, CATEGORIES);

    // There is no search field, so the types can stay above both pages.
    Object& sheet =
        AddBox(*panel.ABCTransform->Parent(), "Types", anchor::CENTRE, {0, 0}, letters.head.Parent()->size);
    // The row is reached through one of its buttons, as the parent of that button's object. Its
    // new box has the size of the letter page, so the row finds the same room there.
    panel.TypeButtons.at(FilterState::ALL_TYPES)->Owner().Parent()->SetParent(sheet, false);
    // The parent is scaled and not the button, so that everything in it grows together.
    panel.CategoryButtons.at(Audiobook::ONLY_CATEGORY)->Owner().Parent()->SetScale(3);
    return panel;
}

}  // namespace kiro::media
