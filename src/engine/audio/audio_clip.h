#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// A packaged sound, known by its name: "<section>/<bank>/<clip>". Its samples are read beside the main loop
/// when it is made, where the clips kept have room, and otherwise when it plays.
class AudioClip {
public:
    /// No sound; playing it does nothing.
    AudioClip() = default;
    /// A name that the build has not made throws.
    explicit AudioClip(std::string name);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const;
    /// In bytes, near those of its samples.
    std::size_t FileSize() const;

    /// One channel of 16-bit samples.
    struct Samples {
        std::string bytes;
        int rate = 1;

        float Length() const { return static_cast<float>(bytes.size() / 2) / static_cast<float>(rate); }
    };
    Samples Read() const;

private:
    std::string name;
};

}  // namespace engine
