/*
 * Packs boxes under a skyline: each column remembers how far down it is filled, and each box,
 * tallest first, takes the highest place it can get. Pack repeats this for several widths and
 * keeps the result with the smallest area.
 */
#include "packer.h"

#include <algorithm>
#include <numeric>

namespace art {
namespace {

// With a limit of 2048 and a widest box of 100, the widths tried are 2048, 1984 and so on down to
// 128.
constexpr int WIDTH_STEP = 64;

/// The place nearest the top for a box, given how far down each column is filled.
Box BestPlace(Box box, const std::vector<int>& filled) {
    std::optional<Box> best;
    for (int x = 0; x + box.width <= std::ssize(filled); ++x) {
        // Starting one column further right at the same depth can never give a higher place, so it
        // is skipped.
        if (x > 0 && filled[x] == filled[x - 1]) continue;
        // The deepest column decides: over depths 3, 5, 2 a box three wide lands at 5, and the
        // gaps above it stay unused.
        int y = *std::max_element(filled.begin() + x, filled.begin() + x + box.width);
        if (!best || y < best->y) best = Box{x, y, box.width, box.height};
    }
    // Set whenever the box is no wider than the area, which Pack ensures by stopping at the widest
    // box.
    return *best;
}

Packing PackInWidth(const std::vector<Box>& boxes, const std::vector<std::size_t>& order, int width) {
    Packing packing{.boxes = boxes};
    std::vector<int> filled(width, 0);
    for (std::size_t index : order) {
        Box& box = packing.boxes[index];
        box = BestPlace(box, filled);
        std::fill_n(filled.begin() + box.x, box.width, box.y + box.height);
        packing.width = std::max(packing.width, box.x + box.width);
        packing.height = std::max(packing.height, box.y + box.height);
    }
    return packing;
}

}  // namespace

std::optional<Packing> Pack(const std::vector<Box>& boxes, int limit) {
    if (boxes.empty()) return Packing{.width = 1, .height = 1};
    std::vector<std::size_t> tallestFirst(boxes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Sorts indices, so the results keep the order of the input.
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t i) { return boxes[i].height; });

    int widest = std::ranges::max(boxes, {}, &Box::width).width;
    std::optional<Packing> best;
    // Does not run if a box is wider than the limit, and the result is then empty.
    for (int width = limit; width >= widest; width -= WIDTH_STEP) {
        Packing packing = PackInWidth(boxes, tallestFirst, width);
        if (packing.height > limit) continue;
        if (!best || packing.width * packing.height < best->width * best->height) best = std::move(packing);
    }
    return best;
}

}  // namespace art
