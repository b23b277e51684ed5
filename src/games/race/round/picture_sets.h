#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/lasting.h"
#include "engine/graphics/sprite.h"

namespace kiro::race {

/// The picture stories, and the order in which they are dealt: each of a length once before any repeats.
struct PictureSets {
    static constexpr int FEWEST_CARDS = 3;
    static constexpr int MOST_CARDS = 5;

    /// Of every shuffle of the deal.
    static inline engine::Lasting<int> seed;

    /// The names of the stories of that length, the seasonal ones first.
    static std::vector<std::string> CombinedImageSet(int cardCount);
    /// The next story's name; empty for a length that no story has.
    static std::string GetImageSet(int cardCount);
    /// The next story's index; -1 for a length that no story has.
    static int GetRandomImageSet(int cardCount);
    /// The picture of a path such as "season/hase_2"; an empty sprite if there is none.
    static engine::Sprite Picture(const std::string& imagePath);

private:
    /// By length: the indices that are still to be dealt.
    static inline engine::Lasting<std::map<int, std::deque<int>>> randomValues;
};

}  // namespace kiro::race
