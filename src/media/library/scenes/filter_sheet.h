#pragma once

#include "app/widgets/kit.h"
#include "media/library/filter_panel.h"

// The look of a filter panel. Each of its pages is a head row above a grid of keys.
namespace kiro::media {

/// Something to choose: its value in the filter, its name and its picture.
struct FilterOption {
    int value;
    const char* label;
    const char* symbol;
};

struct TypeOption : FilterOption {
    Tone tone;
};

/// The parts of the letter page, to which a panel may add.
struct LetterPage {
    Object& head;
    Object& keys;
};

/// Builds a whole panel over the scene: both pages, the buttons that turn them, close, and accept with a
/// reload. Among the `types` must be all items and the favourites.
LetterPage AddFilterSheet(Object& scene, FilterPanel& panel, std::span<const TypeOption> types,
                          std::span<const FilterOption> categories);

/// A further key of the letter page, which calls `SetCharacterFilter` with that code.
Button& AddKey(Object& keys, FilterPanel& panel, int code, std::string text, Tone tone = tone::PAPER);

inline constexpr float SIDE_SYMBOL_RIM = 22;
/// A round button with a picture, in the n-th place of the column at the right edge.
Button& AddSideButton(Object& canvas, std::string name, const Sprite& symbol, int place);
/// The green tick in the top right corner of something that is chosen.
Object& AddTick(Object& chosen);

}  // namespace kiro::media
