/*
 * Builds clips out of typed keys. Each builder method widens its keys to Vec4 and gives `Add` a
 * track made of a target, a property and a bind function. Nothing of the pose is read while most
 * of these tracks are built: bind does that when it is called, and returns a setter that works
 * from the pose it found. `Track::Sample` then gives the value at a time. `Easing` affects just
 * the tracks added after it, so the order of calls matters.
 */
#include "engine/animation/clip.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

template <class To, class From>
Keys<To> Converted(const Keys<From>& keys, const auto& convert) {
    Keys<To> converted;
    for (const Key<From>& key : keys) converted.push_back({key.time, convert(key.value)});
    return converted;
}

Keys<Vec4> Widened(const Keys<Vec3>& keys) {
    return Converted<Vec4>(keys, [](Vec3 value) { return Vec4{value, 0}; });
}

// The number fills all four components, so a setter can take it from x.
Keys<Vec4> Widened(const Keys<float>& keys) {
    return Converted<Vec4>(keys, [](float value) { return Vec4{value}; });
}

Vec4 AsVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// A setter that does nothing once its target is gone.
template <class T>
std::function<void(Vec4)> Setter(Ref<T> target, auto set) {
    return [=](Vec4 value) {
        if (target) set(*target, value);
    };
}

// With both components on the object, the sprite renderer's sprite is the one used.
Sprite& SpriteOf(const Object& object) {
    auto* renderer = object.Find<SpriteRenderer>();
    return renderer ? renderer->sprite : object.Get<Image>().sprite;
}

}  // namespace

Clip& Clip::Loop() {
    loops = true;
    return *this;
}

Clip& Clip::PosedAt(float perSecond) {
    posesPerSecond = perSecond;
    return *this;
}

Clip& Clip::Easing(Ease between) {
    ease = between;
    return *this;
}

// A track always has at least one key, because `Sample` reads the first key without a check. Keys
// must come in order of time, as `Sample` searches them by halves.
Clip& Clip::Add(const void* target, Property property, std::function<Channel()> bind, Keys<Vec4> keys,
                std::function<void(float)> apply) {
    if (!keys.empty())
        tracks.push_back({target, property, std::move(bind), std::move(keys), ease, std::move(apply)});
    return *this;
}

Clip& Clip::Move(Object& object, const Keys<Vec2>& offsets) {
    return Move3D(object, Converted<Vec3>(offsets, [](Vec2 offset) { return Vec3{offset, 0}; }));
}

Clip& Clip::Move3D(Object& object, const Keys<Vec3>& offsets) {
    // The first position is read when bind runs, not when the clip is built, so the object must
    // still exist then. The channel's rest value is left at zero, which is no offset.
    const auto bind = [ref = Ref{&object}] {
        return Channel{Setter(
            ref, [pose = ref->localPosition](Object& o, Vec3 offset) { o.localPosition = pose + offset; })};
    };
    return Add(&object, Property::POSITION, bind, Widened(offsets));
}

Clip& Clip::Turn(Object& object, const Keys<float>& degrees) {
    return Turn3D(object, Converted<Vec3>(degrees, [](float angle) { return Vec3{0, 0, angle}; }));
}

Clip& Clip::Turn3D(Object& object, const Keys<Vec3>& eulerDegrees) {
    const auto bind = [ref = Ref{&object}] {
        // The turn is multiplied on the right, so its axes are those of the object as first posed.
        return Channel{Setter(ref, [pose = ref->localRotation](Object& o, Vec3 angles) {
            o.localRotation = pose * Euler(angles);
        })};
    };
    return Add(&object, Property::ROTATION, bind, Widened(eulerDegrees));
}

Clip& Clip::Scale(Object& object, const Keys<float>& factors) {
    return Squash(object, Converted<Vec2>(factors, [](float factor) { return Vec2{factor}; }));
}

Clip& Clip::Squash(Object& object, const Keys<Vec2>& factors) {
    const auto bind = [ref = Ref{&object}] {
        // The rest value is one, since these are factors: zero would flatten the object instead of
        // leaving its scale alone.
        return Channel{
            Setter(ref, [pose = ref->localScale](Object& o, Vec3 factor) { o.localScale = pose * factor; }),
            Vec4{1}};
    };
    // Depth goes with the width.
    return Add(&object, Property::SCALE, bind, Converted<Vec4>(factors, [](Vec2 f) {
        // A key of 1.2 by 0.8 becomes 1.2, 0.8, 1.2.
        return Vec4{f, f.x, 1};
    }));
}

Clip& Clip::Fade(Object& object, const Keys<float>& alphas) {
    // The group is added while the clip is built, even if the clip never plays. Alphas are
    // absolute, so the rest value is the alpha found at binding.
    const auto bind = [ref = Ref{&object.GetOrAdd<CanvasGroup>()}] {
        return Channel{Setter(ref, [](CanvasGroup& group, Vec4 alpha) { group.alpha = alpha.x; }),
                       Vec4{ref->alpha}};
    };
    return Add(&object, Property::ALPHA, bind, Widened(alphas));
}

Clip& Clip::Tint(Graphic& graphic, const Keys<Color>& colors) {
    const auto bind = [ref = Ref{&graphic}] {
        return Channel{Setter(ref,
                              [](Graphic& g, Vec4 c) {
                                  g.color = {c.x, c.y, c.z, c.w};
                              }),
                       AsVector(ref->color)};
    };
    return Add(&graphic, Property::COLOR, bind, Converted<Vec4>(colors, AsVector));
}

Clip& Clip::Show(Object& object, const Keys<bool>& active) {
    const auto bind = [ref = Ref{&object}] {
        // Anything but zero counts as on, so a value between two keys would show the object too
        // early; `Sample` therefore holds the last key.
        return Channel{Setter(ref, [](Object& o, Vec4 on) { o.SetActive(on.x != 0); }), Vec4(ref->Active())};
    };
    return Add(&object, Property::ACTIVE, bind, Converted<Vec4>(active, [](bool on) { return Vec4(on); }));
}

Clip& Clip::Frames(Object& spriteOrImage, const Keys<Sprite>& sprites) {
    const Ref ref{&spriteOrImage};
    Keys<float> numbers;
    // Sprites cannot be interpolated, so each key carries its index: three sprites get 0, 1 and 2,
    // and the apply function looks them up in its own copy.
    for (const Key<Sprite>& key : sprites) numbers.push_back({key.time, static_cast<float>(numbers.size())});
    const auto bind = [ref] {
        // The value is ignored: this setter just puts back the sprite found at binding.
        return Channel{Setter(ref, [pose = SpriteOf(*ref)](Object& o, Vec4) { SpriteOf(o) = pose; })};
    };
    return Add(&spriteOrImage, Property::SPRITE, bind, Widened(numbers), [ref, sprites](float number) {
        if (ref) SpriteOf(*ref) = sprites[static_cast<std::size_t>(number)].value;
    });
}

Clip& Clip::Drive(std::function<void(float)> set, const Keys<float>& values) {
    return Add(
        nullptr, Property::OTHER, [] { return Channel{[](Vec4) {}}; }, Widened(values), std::move(set));
}

Clip& Clip::At(float time, Action event) {
    events.push_back({time, std::move(event)});
    return *this;
}

// Holds the first value before the first key and the last value from the last key on. With keys at
// 0.2 and 0.6, time 0.4 eases a fraction of 0.5. Of two keys at the same time the later one wins,
// which makes a jump, and the two keys interpolated never share a time.
Vec4 Clip::Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Vec4>::time);
    if (next == keys.begin()) return next->value;
    const Key<Vec4>& last = next[-1];
    if (next == keys.end() || Switches()) return last.value;
    return Lerp(last.value, next->value, Eased(ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace engine
