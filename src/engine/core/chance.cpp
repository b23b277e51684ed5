/*
 * Draws numbers by adding a constant to a 64-bit state and mixing the sum. Chance keeps one
 * generator just for seeding others and making GUIDs, so draws from the shared one do not change
 * those.
 */
#include "engine/core/chance.h"

#include <random>

#include <fmt/format.h>

namespace engine {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int Random::Int(int min, int max) {
    if (max <= min) return min;
    // Counted in 64 bits, since the distance from min to max can exceed an int.
    const std::uint64_t count = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Float(float min, float max) {
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

Chance::Chance(std::optional<std::uint64_t> seed) {
    std::random_device device;
    seeds = Random{seed ? *seed : std::uint64_t{device()} << 32 | device()};
    shared = NewGenerator();
}

std::string Chance::NewGuid() {
    const std::uint64_t high = seeds.Next();
    const std::uint64_t low = seeds.Next();
    // The fixed 4 marks a random GUID. Shifting by 50 leaves 14 bits under the 0x8000, so the
    // fourth group runs from 8000 to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFFFFFFFFFF);
}

}  // namespace engine
