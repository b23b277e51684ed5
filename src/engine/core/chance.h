#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/service.h"

namespace engine {

/// A generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but without `max`; `min` when that leaves nothing.
    int Int(int min, int max);
    float Float(float min, float max);

private:
    std::uint64_t state;
};

/// The source of all chance that has no seed of its own.
class Chance : public Service<Chance> {
public:
    /// With a `seed`, a whole run repeats.
    explicit Chance(std::optional<std::uint64_t> seed = {});

    /// The app's shared generator; assign `Random{seed}` to seed it anew.
    Random shared;

    /// A generator of its own, which neither depends on the shared one nor disturbs it.
    Random NewGenerator() { return Random{seeds.Next()}; }
    /// A random GUID in lower case, as 8-4-4-4-12 digits.
    std::string NewGuid();

private:
    Random seeds;
};

inline int RandomInt(int min, int max) {
    return Chance::Get().shared.Int(min, max);
}

inline float RandomFloat(float min, float max) {
    return Chance::Get().shared.Float(min, max);
}

/// One of the items, of which there must be some.
const auto& RandomItem(const auto& items) {
    return items.at(RandomInt(0, static_cast<int>(items.size())));
}

}  // namespace engine
