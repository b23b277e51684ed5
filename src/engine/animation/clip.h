#pragma once

#include <vector>

#include "engine/core/easing.h"
#include "engine/graphics/displayed.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A value at a time in seconds.
template <class T>
struct Key {
    float time;
    T value;
};

template <class T>
using Keys = std::vector<Key<T>>;

/// Keyframed changes of objects, with events. Moves, turns and scales are relative to the pose in which the
/// animator first finds the object; what a clip does not touch returns to that pose.
class Clip {
public:
    explicit Clip(float seconds = 0) : length(seconds) {}

    Clip& Loop();
    /// Takes a new pose only so many times a second, as a puppet filmed a step at a time: a slow motion then
    /// changes the picture less often. At 20 or more it takes a pose on every beat (`PixelSteps::OnBeat`), so
    /// that what moves too fast to keep to the beat in whole pixels still changes the picture only on it.
    Clip& PosedAt(float posesPerSecond);
    /// None: a pose each frame.
    float PosesPerSecond() const { return posesPerSecond; }
    /// How the tracks that follow get from key to key; at first `IN_OUT`.
    Clip& Easing(Ease between);

    Clip& Move(Object& object, const Keys<Vec2>& offsets);
    Clip& Move3D(Object& object, const Keys<Vec3>& offsets);
    /// Degrees about z, anticlockwise.
    Clip& Turn(Object& object, const Keys<float>& degrees);
    Clip& Turn3D(Object& object, const Keys<Vec3>& eulerDegrees);
    Clip& Scale(Object& object, const Keys<float>& factors);
    Clip& Squash(Object& object, const Keys<Vec2>& factors);
    /// The alpha of the object's canvas group, which it gets if it has none.
    Clip& Fade(Object& object, const Keys<float>& alphas);
    Clip& Tint(Graphic& graphic, const Keys<Color>& colors);
    /// These two switch at their keys.
    Clip& Show(Object& object, const Keys<bool>& active);
    Clip& Frames(Object& spriteOrImage, const Keys<Sprite>& sprites);
    /// Any other number; it is neither blended nor returned.
    Clip& Drive(std::function<void(float)> set, const Keys<float>& values);
    Clip& At(float time, Action event);

    float Length() const { return length; }

private:
    friend class Animator;

    /// A property as an animator holds it: how to set it, and the value that stands for its first pose.
    struct Channel {
        std::function<void(Vec4)> set;
        Vec4 rest;
    };
    enum class Property { POSITION, ROTATION, SCALE, ALPHA, COLOR, ACTIVE, SPRITE, OTHER };

    struct Track {
        const void* target;
        Property property;
        /// Captures the pose.
        std::function<Channel()> bind;
        Keys<Vec4> keys;
        Ease ease;
        /// Of a SPRITE or OTHER track: what it does with its own values.
        std::function<void(float)> apply;
        std::size_t channel = 0;

        bool Switches() const { return property == Property::ACTIVE || property == Property::SPRITE; }
        Vec4 Sample(float time) const;
    };

    Clip& Add(const void* target, Property property, std::function<Channel()> bind, Keys<Vec4> keys,
              std::function<void(float)> apply = {});

    float length;
    bool loops = false;
    /// None: a pose each frame.
    float posesPerSecond = 0;
    Ease ease = Ease::IN_OUT;
    std::vector<Track> tracks;
    Keys<Action> events;
};

}  // namespace engine
