#pragma once

#include <array>
#include <string_view>

#include "app/frame/basics.h"

namespace kiro {

struct CollectionTools {
    /// In place, by a generator that nothing seeds.
    template <class List>
    static List& Shuffle(List& list) {
        if (!*rng) rng = Chance::Get().NewGenerator();
        for (int n = static_cast<int>(std::size(list)); n > 1; --n)
            std::swap(list[(*rng)->Int(0, n)], list[n - 1]);
        return list;
    }

private:
    static inline Lasting<std::optional<Random>> rng;
};

struct Utility {
    /// In place; the same seed gives the same order.
    template <class Array>
    static Array& ShuffleArray(Array& array, int seed) {
        prng->emplace(seed);
        const int length = static_cast<int>(std::size(array));
        for (int i = 0; i < length - 1; ++i) std::swap(array[i], array[(*prng)->Int(i, length)]);
        return array;
    }

    /// From the generator of the last shuffle; 1 before the first.
    static int RandomInRange(int min, int max) { return *prng ? (*prng)->Int(min, max) : 1; }

private:
    static inline Lasting<std::optional<Random>> prng;
};

struct ValueManager {
    static constexpr std::array<std::string_view, 12> monthStr{
        "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

    static std::string_view GetMonthStr(int month) {
        return month >= 1 && month <= 12 ? monthStr[month - 1] : "n/a";
    }
};

}  // namespace kiro
