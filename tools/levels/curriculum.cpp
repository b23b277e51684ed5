/*
 * Expands a table of pages into one recipe per level. Each page gives a first and a last value for
 * its ingredients, and the levels between are interpolated, so 12 pages of 9 levels make 108
 * recipes in playing order.
 */
#include "curriculum.h"

#include <algorithm>

namespace levels {
namespace {

constexpr int LEVELS_PER_PAGE = 9;
constexpr int STRAIGHT_LEVELS = 2;

struct Rise {
    int first;
    int last;

    int At(int step) const {
        // Adding half the divisor rounds to the nearest whole number: from 3 to 8, step 4 gives 3
        // + (20 + 4) / 8 = 6. Step 0 yields `first` and step 8 `last`. `last` must not be below
        // `first`, or the rounding is off.
        return first + ((last - first) * step + LEVELS_PER_PAGE / 2) / (LEVELS_PER_PAGE - 1);
    }
};

/// One page of the level select. Each brings something new, starts gently and rises.
struct Page {
    // At most 5, as the layout numbers colours modulo 5 and a sixth would repeat the first.
    int colours;
    // The values of a page must fit on the board together, because MakeLayout keeps trying until a
    // layout succeeds.
    Rise length, junctions, crossings, bridges, rocks, gaps;
};

// clang-format off
constexpr Page PAGES[] = {
    // colours, length, junctions, crossings, bridges, rocks, gaps
    {1, {3, 8},  {0, 0}, {0, 0}, {0, 0}, {0, 3}, {1, 4}},
    {1, {5, 9},  {1, 2}, {0, 0}, {0, 0}, {2, 4}, {2, 6}},
    {2, {4, 7},  {0, 1}, {0, 0}, {0, 0}, {2, 4}, {3, 7}},
    {2, {4, 7},  {0, 1}, {0, 0}, {1, 2}, {2, 4}, {3, 8}},
    {2, {4, 7},  {0, 1}, {1, 1}, {0, 1}, {2, 4}, {4, 9}},
    {3, {4, 6},  {0, 1}, {0, 0}, {0, 2}, {3, 4}, {5, 9}},
    {3, {5, 6},  {1, 2}, {0, 1}, {1, 2}, {3, 4}, {6, 10}},
    {3, {5, 7},  {1, 2}, {1, 1}, {2, 3}, {3, 4}, {7, 11}},
    {4, {4, 5},  {0, 1}, {0, 0}, {1, 3}, {3, 4}, {7, 12}},
    {4, {4, 5},  {1, 2}, {1, 1}, {2, 3}, {3, 4}, {9, 13}},
    {5, {3, 5},  {0, 1}, {0, 0}, {2, 4}, {3, 4}, {9, 14}},
    {5, {4, 4},  {1, 2}, {1, 1}, {3, 4}, {3, 4}, {11, 16}},
};
// clang-format on

}  // namespace

std::vector<Recipe> Curriculum() {
    std::vector<Recipe> recipes;
    for (const Page& page : PAGES) {
        for (int step = 0; step < LEVELS_PER_PAGE; ++step) {
            // `bends` looks at the size before this recipe is added, so it is false for the first
            // two levels and true from the third on.
            recipes.push_back({.colours = page.colours,
                               .length = page.length.At(step),
                               .junctions = page.junctions.At(step),
                               .crossings = page.crossings.At(step),
                               .bridges = page.bridges.At(step),
                               .rocks = page.rocks.At(step),
                               .gaps = page.gaps.At(step),
                               .bends = std::ssize(recipes) >= STRAIGHT_LEVELS});
        }
    }
    return recipes;
}

}  // namespace levels
