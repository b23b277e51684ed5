#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "engine/core/lasting.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

Lasting<float> largestMagnification{0.f};

/// How much nearer to or farther from the eye than its middle a plane that faces it may reach, as a share of
/// its distance.
constexpr float FACING = 1e-4f;

/// How far inside a picture's solid part its covers stop: a texel's neighbours, and in a smaller copy of the
/// art its wider surroundings, take part in a pixel.
constexpr float FILTERED_PIXELS = 3;

/// How many times a linear map stretches what it stretches most.
float LargestStretch(glm::mat2 map) {
    const float sum = glm::dot(map[0], map[0]) + glm::dot(map[1], map[1]);
    const float determinant = glm::determinant(map);
    return std::sqrt((sum + std::sqrt(std::max(sum * sum - 4 * determinant * determinant, 0.f))) / 2);
}

template <class Vector>
Vector Direction(Vector vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

/// Whether points in clip space come within `margin` of the screen (1 is half of it on that axis), or lie
/// about the eye.
bool NearScreen(std::span<const DrawQueue::Vertex> points, Vec2 margin) {
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const DrawQueue::Vertex& point : points) {
        if (point.clip.w <= 0) return true;
        const Vec2 at = Vec2{point.clip} / point.clip.w;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return glm::all(glm::lessThanEqual(low, 1.f + margin)) &&
           glm::all(glm::greaterThanEqual(high, -1.f - margin));
}

/// The part of a convex outline that lies within a rectangle, still anticlockwise.
std::vector<Vec2> ClippedTo(std::span<const Vec2> outline, Rect within) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    // Each side of the rectangle in turn: an axis, a bound and which side of it is kept.
    for (const auto& [axis, bound, below] : {std::tuple{0, within.min.x, false},
                                             {0, within.max.x, true},
                                             {1, within.min.y, false},
                                             {1, within.max.y, true}}) {
        const auto inside = [&](Vec2 point) { return below ? point[axis] <= bound : point[axis] >= bound; };
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 from = points[i];
            const Vec2 to = points[(i + 1) % points.size()];
            if (inside(from)) kept.push_back(from);
            if (inside(from) != inside(to))
                kept.push_back(glm::mix(from, to, (bound - from[axis]) / (to[axis] - from[axis])));
        }
        points = std::move(kept);
    }
    return points;
}

/// The pixels that a unit along `axis` takes at `origin`; both in clip space.
float PixelsAlong(Vec4 axis, Vec4 origin, const View& view) {
    return glm::length(Vec2{axis} * view.pixels.Size() / 2.f) / std::max(origin.w, 1e-3f);
}

}  // namespace

Painter::Painter(DrawQueue& into, const View& through, bool testDepth)
    : queue(into), view(through), depthTest(testDepth), lighting(Light::OfScene()) {}

void Painter::Begin(const Mat4& localToWorld, float opacity, Rect window, bool addLight) {
    stepping.reset();
    covering.clear();
    alpha = opacity;
    scissor = window;
    additive = addLight;
    SetMatrix(localToWorld);
}

void Painter::SetMatrix(const Mat4& localToWorld) {
    matrix = localToWorld;
    localToClip = view.worldToClip * matrix;
    pixelsPerUnit = std::max({PixelsAlong(localToClip[0], localToClip[3], view),
                              PixelsAlong(localToClip[1], localToClip[3], view), 1e-4f});
}

std::optional<Painter::Placed> Painter::PlacedInSteps(const Mat4& pivot, Rect box, bool inPlace,
                                                      Vec3 drift) const {
    const Vec4 centre = view.worldToClip * pivot[3];
    // Behind the eye, or so near that a step would not be a pixel anywhere.
    if (centre.w <= 0) return {};
    const Vec2 from = view.ToPixel(Vec3{pivot[3]});
    // The axes as directions, from the linear parts alone: the same turn and stretch give the same steps
    // wherever the pivot stands, so that both ends of a round world look alike. Through a perspective they
    // are how a pixel moves with a step along them at the pivot.
    const Vec2 half = view.pixels.Size() / 2.f;
    const auto alongPixels = [&](const Vec4& direction) {
        const Vec4 clip = view.worldToClip * direction;
        return (Vec2{clip} * centre.w - Vec2{centre} * clip.w) / (centre.w * centre.w) * half;
    };
    const glm::mat2 axes{alongPixels(pivot[0]), alongPixels(pivot[1])};
    glm::mat2 change{1};
    std::optional<float> depth;
    if (glm::determinant(axes) != 0) {
        // In pixels, how far the box reaches along each of its axes, and to its farthest corner.
        const Vec2 extent = glm::max(glm::abs(box.min), glm::abs(box.max));
        const Vec2 along{glm::length(axes[0]) * extent.x, glm::length(axes[1]) * extent.y};
        float reach = 0;
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}})
            reach = std::max(reach, glm::length(axes * box.At(corner)));
        // Each step of a stretch moves an edge by a pixel, and each step of the turn the farthest corner.
        Vec2 stretch{1};
        for (const int axis : {0, 1}) {
            if (along[axis] >= 1) stretch[axis] = std::round(along[axis]) / along[axis];
        }
        float turn = 0;
        if (reach >= 1) {
            // From the nearest quarter turn, so that what stands on its head or is mirrored keeps still.
            constexpr float QUARTER = glm::pi<float>() / 2;
            const float angle = std::atan2(axes[0].y, axes[0].x);
            const float fromSquare = angle - std::round(angle / QUARTER) * QUARTER;
            turn = std::round(fromSquare * reach) / reach - fromSquare;
        }
        const float cos = std::cos(turn), sin = std::sin(turn);
        change = glm::mat2{cos, sin, -sin, cos} * axes * glm::mat2{stretch.x, 0, 0, stretch.y} *
                 glm::inverse(axes);
        // A plane that faces the eye and comes nearer grows in steps too, and stands at the depth where it
        // is as large as it is shown; rounded, so that between steps its bytes stay the same.
        const float tilt = std::max(std::abs((view.worldToClip * pivot[0]).w) * extent.x,
                                    std::abs((view.worldToClip * pivot[1]).w) * extent.y);
        if (view.perspective && tilt <= FACING * centre.w) {
            constexpr float DEPTH_GRID = 1 << 16;
            const float distance = centre.w / stretch[along.y > along.x ? 1 : 0];
            const Vec4 ahead = view.worldToClip * Vec4{view.eye + view.facing * FORWARD * distance, 1};
            depth = std::round(ahead.z / ahead.w * DEPTH_GRID) / DEPTH_GRID;
        }
    }
    // Taken, like the axes, without the translations, which differ between places that look alike.
    const Vec2 moved = alongPixels(Vec4{drift, 0});
    return Placed{
        Steps{from, inPlace ? from + glm::round(moved) - moved : glm::round(from), change, centre.w, depth},
        axes};
}

void Painter::InSteps(const DisplayState::Steps& steps) {
    std::optional<Placed> now = PlacedInSteps(steps.pivot, steps.box, steps.inPlace, steps.drift);
    if (!now) return;
    stepping = now->steps;
    if (!steps.beat || glm::determinant(now->axes) == 0) return;
    // Slow, it is shown as it stood at the last beat: moved from where it is now to where it was then.
    float farthest = 0;
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f}}) {
        const Vec4 local{steps.box.At(corner), 0, 1};
        farthest = std::max(farthest, glm::distance(view.ToPixel(Vec3{steps.beat->pivot * local}),
                                                    view.ToPixel(Vec3{steps.beat->before * local})));
    }
    if (farthest > PixelSteps::SLOW_PIXELS) return;
    const std::optional<Placed> then =
        PlacedInSteps(steps.beat->pivot, steps.box, steps.inPlace, steps.beat->drift);
    if (!then || glm::determinant(then->axes) == 0) return;
    // Drawn from where it stood then, rather than by moving this frame's corners there: the same bits on
    // every frame until the next beat.
    SetMatrix(steps.beat->matrix);
    stepping = then->steps;
}

bool Painter::CanSee(Rect local) const {
    return view.perspective || view.ToPixels(matrix, local).Overlaps(scissor);
}

Vec4 Painter::Stepped(Vec4 clip) const {
    if (!stepping || clip.w <= 0) return clip;
    // Rounded finely as well, so that what has not moved a step gives the same bytes as before, whatever the
    // last bits of its matrix. Depth and the perspective's divisor stay: the picture is only moved and turned
    // on the screen, within a pixel.
    constexpr float GRID = 16;
    const Vec2 half = view.pixels.Size() / 2.f;
    const Vec2 pixel = view.pixels.min + (Vec2{clip} / clip.w + 1.f) * half;
    const Vec2 moved = glm::round((stepping->to + stepping->change * (pixel - stepping->from)) * GRID) / GRID;
    const Vec2 onScreen = (moved - view.pixels.min) / half - 1.f;
    // Where all its corners lie as far from the eye, dividing by one draws the same picture.
    if (stepping->depth && std::abs(clip.w - stepping->distance) <= FACING * stepping->distance)
        return Vec4{onScreen, *stepping->depth, 1};
    return Vec4{onScreen * clip.w, clip.z, clip.w};
}

Rect Painter::PixelsWithin(Rect local, float margin) const {
    // Within a pixel's hundredth, a corner of the box is a corner of the rectangle.
    constexpr float UPRIGHT = 0.01f;
    if (local.Empty()) return {};
    const Vec2 half = view.pixels.Size() / 2.f;
    std::array<Vec2, 4> corners{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    Rect box{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (Vec2& corner : corners) {
        const Vec4 clip = Stepped(localToClip * Vec4{local.At(corner), 0, 1});
        if (clip.w <= 0) return {};
        corner = view.pixels.min + (Vec2{clip} / clip.w + 1.f) * half;
        box = box.Union({corner, corner});
    }
    const bool upright = std::ranges::all_of(corners, [&](const Vec2& corner) {
        const Vec2 off = glm::min(glm::abs(corner - box.min), glm::abs(corner - box.max));
        return off.x <= UPRIGHT && off.y <= UPRIGHT;
    });
    if (upright) return Rect{glm::ceil(box.min + margin - UPRIGHT), glm::floor(box.max - margin + UPRIGHT)};

    // Turned, slanted or seen at an angle, it is still a convex outline: the box around it, shrunk about its
    // middle until each corner lies within every side, and `margin` more.
    float twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (std::abs(twiceArea) < 1) return {};
    const Vec2 middle = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.f;
    const Vec2 reach = box.Size() / 2.f;
    float shrink = 1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], side = corners[(i + 1) % corners.size()] - a;
        const Vec2 inward = Direction(Vec2{-side.y, side.x}) * (twiceArea > 0 ? 1.f : -1.f);
        const float room = glm::dot(inward, middle - a) - margin;
        if (room <= 0) return {};
        shrink = std::min(shrink, room / (std::abs(inward.x) * reach.x + std::abs(inward.y) * reach.y));
    }
    const Rect inside = Rect::Around(middle, box.Size() * shrink);
    return Rect{glm::ceil(inside.min), glm::floor(inside.max)};
}

void Painter::Covers(Rect pixels) {
    const Rect within = pixels.Intersection(scissor);
    const auto holds = [&](const Rect& other) { return other.Intersection(within) == within; };
    if (within.Empty() || std::ranges::any_of(covering, holds)) return;
    // The largest first, which leaves the fewest pieces of what it partly hides to the others.
    std::erase_if(covering, [&](const Rect& other) { return within.Intersection(other) == other; });
    const auto smaller =
        std::ranges::find_if(covering, [&](const Rect& other) { return other.Area() < within.Area(); });
    covering.insert(smaller, within);
}

bool Painter::HidesBehind(const Sprite& picture, Color color) const {
    return picture && !picture.solid.Empty() && Opaque(color) && picture.texture->OnCard();
}

void Painter::Put(Vec4 clip, Vec2 uv, Color color) {
    clip = Stepped(clip);
    const float opacity = Clamp01(color.a * alpha);
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * opacity * 255 + 0.5f);
    };
    vertices.push_back({clip, uv, {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)}});
}

void Painter::PutQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

float Painter::TakeLargestMagnification() {
    return std::exchange(*largestMagnification, 0.f);
}

void Painter::Note(float magnification) {
    *largestMagnification = std::max(*largestMagnification, magnification);
}

void Painter::Measure(const std::shared_ptr<Texture>& measured, float narrowest) const {
    if (!measureMagnification || !measured || measured->TexelFormat().frames) return;
    const Texture& texture = *measured;
    // A triangle whose texels are fewer than this is a flat colour taken from a texture.
    constexpr float LEAST_TEXELS = 1e-2f;
    constexpr float NEAREST = 1e-4f;
    const Vec2 texels{texture.Size()};
    const Vec2 halfScreen = view.pixels.Size() / 2.f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const DrawQueue::Vertex& a = vertices[indices[i]];
        const DrawQueue::Vertex& b = vertices[indices[i + 1]];
        const DrawQueue::Vertex& c = vertices[indices[i + 2]];
        if (std::min({a.clip.w, b.clip.w, c.clip.w}) < NEAREST) continue;
        const glm::mat2 inTexels{(b.uv - a.uv) * texels, (c.uv - a.uv) * texels};
        if (std::abs(glm::determinant(inTexels)) < LEAST_TEXELS) continue;
        const auto pixel = [&](Vec4 clip) { return Vec2{clip} / clip.w * halfScreen; };
        const Vec2 origin = pixel(a.clip);
        const glm::mat2 inPixels{pixel(b.clip) - origin, pixel(c.clip) - origin};
        const float longest = std::max(
            {glm::length(inPixels[0]), glm::length(inPixels[1]), glm::length(inPixels[1] - inPixels[0])});
        if (std::abs(glm::determinant(inPixels)) < narrowest * longest) continue;
        Note(LargestStretch(inPixels * glm::inverse(inTexels)));
    }
}

DrawQueue::Material Painter::MaterialOf(const std::shared_ptr<Texture>& texture, bool solid,
                                        bool oneSided) const {
    using enum DrawQueue::Depth;
    return {texture, scissor, !depthTest ? IGNORE : solid ? SOLID : TEST, oneSided};
}

void Painter::Submit(const std::shared_ptr<Texture>& texture, bool solid, bool oneSided) {
    // Art a little way off the screen is in use too, so that it is there when it scrolls into view; art
    // further off may give its texels back.
    if (texture && NearScreen(vertices, view.artInUseWithin)) texture->Painted();
    queue.Add(MaterialOf(texture, solid, oneSided), vertices, indices, covering);
    vertices.clear();
    indices.clear();
    covering.clear();
}

void Painter::Picture(const Sprite& sprite, Rect rect, Color color) {
    if (!sprite || sprite.opaque.Empty()) return;
    if (HidesBehind(sprite, color))
        Covers(PixelsWithin({rect.At(sprite.solid.min), rect.At(sprite.solid.max)}, FILTERED_PIXELS));
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 at = sprite.opaque.At(corner);
        Put(localToClip * Vec4{rect.At(at), 0, 1}, sprite.uv.At(at), color);
    }
    PutQuad(0, 1, 2, 3);
    Measure(sprite.texture);
    Submit(sprite.texture);
}

void Painter::Sliced(const Sprite& sprite, Rect rect, Color color, float borderScale) {
    const Vec2 low{sprite.border.left, sprite.border.bottom};
    const Vec2 high{sprite.border.right, sprite.border.top};
    if (!sprite || low + high == Vec2{0}) return Picture(sprite, rect, color);
    if (sprite.Trimmed()) throw std::logic_error("a nine-slice is packed whole");

    // The border gives way where there is no room for it.
    const Vec2 room = glm::max(glm::abs(rect.Size()), 1e-4f);
    const Vec2 scale = glm::min(Vec2{borderScale}, room / glm::max(low + high, 1e-4f));
    const Vec2 places[]{Vec2{0}, low * scale / room, 1.f - high * scale / room, Vec2{1}};
    const Vec2 cuts[]{Vec2{0}, low / sprite.size, 1.f - high / sprite.size, Vec2{1}};
    for (std::uint32_t y = 0; y < 4; ++y) {
        for (std::uint32_t x = 0; x < 4; ++x) {
            Put(localToClip * Vec4{rect.At({places[x].x, places[y].y}), 0, 1},
                sprite.uv.At({cuts[x].x, cuts[y].y}), color);
            const std::uint32_t at = y * 4 + x;
            if (x > 0 && y > 0) PutQuad(at - 5, at - 4, at, at - 1);
        }
    }
    if (HidesBehind(sprite, color)) {
        // Each slice is stretched on its own, so a fraction of the sprite lies where the slice that holds it
        // puts it.
        const auto placed = [&](Vec2 fraction) {
            Vec2 at;
            for (const int axis : {0, 1}) {
                std::size_t slice = 0;
                while (slice < 2 && fraction[axis] > cuts[slice + 1][axis]) ++slice;
                const float width = cuts[slice + 1][axis] - cuts[slice][axis];
                const float along = width > 0 ? (fraction[axis] - cuts[slice][axis]) / width : 0;
                at[axis] = std::lerp(places[slice][axis], places[slice + 1][axis], along);
            }
            return rect.At(at);
        };
        Covers(PixelsWithin({placed(sprite.solid.min), placed(sprite.solid.max)}, FILTERED_PIXELS));
    }
    // The middle is stretched as far as it takes: only the border keeps the scale that it is made for.
    if (measureMagnification && !sprite.texture->TexelFormat().frames) {
        const Vec2 texelsPerUnit = glm::abs(sprite.uv.Size()) * Vec2{sprite.texture->Size()} / sprite.size;
        const Vec2 pixelsAlong{PixelsAlong(localToClip[0], localToClip[3], view),
                               PixelsAlong(localToClip[1], localToClip[3], view)};
        const Vec2 magnification = pixelsAlong * scale / texelsPerUnit;
        for (int axis : {0, 1}) {
            if (low[axis] + high[axis] > 0) Note(magnification[axis]);
        }
    }
    Submit(sprite.texture);
}

void Painter::Polygon(std::span<const Vec2> outline, const Brush& brush,
                      std::span<const std::uint32_t> triangles, std::span<const Vec2> inside) {
    if (brush.picture.Trimmed()) {
        // Where the picture's texels are left out, it is transparent, and so is the outline there.
        if (!triangles.empty() || !inside.empty())
            throw std::logic_error("a trimmed picture fills convex outlines only");
        const std::vector<Vec2> clipped = ClippedTo(
            outline, {brush.area.At(brush.picture.opaque.min), brush.area.At(brush.picture.opaque.max)});
        Brush whole = brush;
        whole.picture.opaque = Sprite::WHOLE;
        return Polygon(clipped, whole);
    }
    const auto count = static_cast<std::uint32_t>(outline.size());
    if (count < 3 || brush.area.Empty()) {
        covering.clear();
        return;
    }
    const auto put = [&](Vec2 point, Vec2 offset, float opacity) {
        const Vec2 fraction = (point - brush.area.min) / brush.area.Size();
        const Color color = Lerp(brush.bottom, brush.top, fraction.y);
        Put(localToClip * Vec4{point + offset, 0, 1}, brush.picture.uv.At(fraction),
            color.WithAlpha(color.a * opacity));
    };

    for (const Vec2& point : outline) put(point, {}, 1);
    indices.assign(triangles.begin(), triangles.end());
    for (std::uint32_t i = 2; triangles.empty() && i < count; ++i)
        indices.insert(indices.end(), {0, i - 1, i});

    // A rim that fades out over one pixel. It lies wholly outside, so that neighbours meet without a seam.
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        const Vec2 before = Direction(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 along = (before + Direction(outline[next] - outline[i])) / 2.f;
        put(outline[i], Vec2{along.y, -along.x} / std::max(glm::dot(along, along), 0.25f) / pixelsPerUnit, 0);
        PutQuad(i, count + i, count + next, next);
    }
    // Points within the outline that its triangles take as well, after the rim's.
    for (const Vec2& point : inside) put(point, {}, 1);
    if (brush.picture.texture && measureMagnification) {
        // Corners stand on a fine grid of the pixel, which stretches a thin triangle of the fan by more than
        // it stretches the picture: that is measured over the brush's whole area, and over the triangles
        // wide enough for the grid not to tell.
        constexpr float NARROWEST_PIXELS = 8;
        const std::size_t kept = vertices.size();
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}})
            Put(localToClip * Vec4{brush.area.At(corner), 0, 1}, brush.picture.uv.At(corner), WHITE);
        std::vector<std::uint32_t> all =
            std::exchange(indices, {static_cast<std::uint32_t>(kept), static_cast<std::uint32_t>(kept + 1),
                                    static_cast<std::uint32_t>(kept + 2)});
        Measure(brush.picture.texture);
        indices = std::move(all);
        vertices.resize(kept);
        Measure(brush.picture.texture, NARROWEST_PIXELS);
    }
    Submit(brush.picture.texture);
}

int Painter::StepsOfArc(float radius) const {
    return std::min(static_cast<int>(std::ceil(std::sqrt(radius * pixelsPerUnit))), 24);
}

std::vector<std::pair<Vec2, float>> Painter::RoundedOutline(Rect rect, float radius, int steps) const {
    const Rect centres = rect.Grown(Vec2{-radius});
    const Vec2 corners[]{anchor::TOP_RIGHT, anchor::TOP_LEFT, anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT};
    std::vector<std::pair<Vec2, float>> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float turns = static_cast<float>(corner) + static_cast<float>(step) / std::max(steps, 1);
            const float angle = turns * PI / 2;
            const Vec2 point = centres.At(corners[corner]) + radius * Vec2{std::cos(angle), std::sin(angle)};
            // Where two arcs meet, their ends are one point.
            const auto same = [&](const auto& other) {
                return glm::distance(point, other.first) * pixelsPerUnit < 0.05f;
            };
            if (outline.empty() || !(same(outline.back()) || same(outline.front())))
                outline.emplace_back(point, turns);
        }
    }
    return outline;
}

std::array<Rect, 3> Painter::FilledParts(Rect rect, float radius, int steps) {
    // Each arc is cut short by its chords, which come nearest its centre halfway along: the rectangle whose
    // corners lie there, at 45 degrees, is filled throughout, and so is the cross between the arcs that
    // reaches the straight sides.
    const Rect centres = rect.Grown(Vec2{-radius});
    const float nearest = steps > 0 ? std::cos(PI / (4.f * static_cast<float>(steps))) : 0.f;
    return {rect.Grown(Vec2{-radius * (1 - nearest / std::sqrt(2.f))}),
            Rect{{centres.min.x, rect.min.y}, {centres.max.x, rect.max.y}},
            Rect{{rect.min.x, centres.min.y}, {rect.max.x, centres.max.y}}};
}

bool Painter::HidesBehind(const Brush& brush) const {
    return Opaque(brush.top) && Opaque(brush.bottom) && (!brush.picture || HidesBehind(brush.picture, WHITE));
}

void Painter::CoversRounded(Rect rect, float radius, int steps, const Brush& brush) {
    if (!HidesBehind(brush)) return;
    const Rect& solid = brush.picture.solid;
    const Rect laid =
        !brush.picture ? Rect{Vec2{-INFINITY}, Vec2{INFINITY}}
                       : PixelsWithin({brush.area.At(solid.min), brush.area.At(solid.max)}, FILTERED_PIXELS);
    for (const Rect& part : FilledParts(rect, radius, steps))
        Covers(PixelsWithin(part, 0).Intersection(laid));
}

void Painter::RoundedRect(Rect rect, float radius, const Brush& brush) {
    if (rect.Empty() || !CanSee(rect)) return;
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    const int steps = StepsOfArc(radius);
    std::vector<Vec2> outline;
    for (const auto& [point, turns] : RoundedOutline(rect, radius, steps)) outline.push_back(point);
    CoversRounded(rect, radius, steps, brush);
    Polygon(outline, brush);
}

void Painter::RoundedFrame(Rect rect, float radius, const Brush& brush, Rect opening, float openingRadius) {
    if (rect.Empty() || !CanSee(rect)) return;
    // The opening less at least this, so that every pixel that the rounded rectangle would fill, and that
    // what lies over the opening does not fill wholly, is still filled. In units of a power of two, so that
    // it changes seldom as the art grows or shrinks on the screen, and its bytes stay the same meanwhile.
    constexpr float HIDDEN_PIXELS = 2;
    const float margin = std::exp2(std::ceil(std::log2(HIDDEN_PIXELS / pixelsPerUnit)));
    const Rect hole = opening.Grown(Vec2{-margin});
    const bool open = !brush.picture && !hole.Empty() && rect.Grown(Vec2{-margin}).Intersection(hole) == hole;
    if (!open) return RoundedRect(rect, radius, brush);

    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    const int steps = StepsOfArc(radius);
    const auto outer = RoundedOutline(rect, radius, steps);
    const auto inner = RoundedOutline(
        hole, std::clamp(openingRadius - margin, 0.f, std::min(hole.Size().x, hole.Size().y) / 2), steps);
    std::vector<Vec2> outline, inside;
    for (const auto& [point, turns] : outer) outline.push_back(point);
    for (const auto& [point, turns] : inner) inside.push_back(point);

    // The band between the two, round from where both start: each step goes on along the one whose next
    // point comes first. Its outer sides are those of the whole rectangle, so it fills the same pixels there.
    const auto outerCount = static_cast<std::uint32_t>(outer.size());
    const auto innerCount = static_cast<std::uint32_t>(inner.size());
    const std::uint32_t firstInside = 2 * outerCount;
    const auto turnsAt = [](const auto& points, std::uint32_t i) {
        return i < points.size() ? points[i].second : points.front().second + 4;
    };
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 0, j = 0; i < outerCount || j < innerCount;) {
        const std::uint32_t at = firstInside + j % innerCount;
        if (j == innerCount || (i < outerCount && turnsAt(outer, i + 1) <= turnsAt(inner, j + 1))) {
            triangles.insert(triangles.end(), {i, (i + 1) % outerCount, at});
            ++i;
        } else {
            triangles.insert(triangles.end(), {i % outerCount, firstInside + (j + 1) % innerCount, at});
            ++j;
        }
    }
    // With what lies over the opening, it hides what the whole one would.
    CoversRounded(rect, radius, steps, brush);
    Polygon(outline, brush, triangles, inside);
}

void Painter::ShadowedRoundedRect(Rect rect, float radius, const Brush& brush, Vec2 offset, Color shadow) {
    const Rect cast{rect.min + offset, rect.max + offset};
    if (shadow.a > 0 && !cast.Empty() && CanSee(cast)) {
        // Where the rectangle is opaque, the shadow under it never shows, and software OpenGL spends on every
        // pixel of a triangle, shown or not: the shadow is drawn as a frame around what both fill throughout.
        Rect opening;
        if (HidesBehind(brush) && !rect.Empty()) {
            const auto partsOf = [&](Rect box) {
                const float round = std::min({radius, box.Size().x / 2, box.Size().y / 2});
                return FilledParts(box, round, StepsOfArc(round));
            };
            const Rect& solid = brush.picture.solid;
            const Rect laid = !brush.picture ? Rect{Vec2{-INFINITY}, Vec2{INFINITY}}
                                             : Rect{brush.area.At(solid.min), brush.area.At(solid.max)}.Grown(
                                                   Vec2{-FILTERED_PIXELS / std::max(pixelsPerUnit, 1e-6f)});
            for (const Rect& under : partsOf(cast)) {
                for (const Rect& part : partsOf(rect)) {
                    const Rect both = under.Intersection(part).Intersection(laid);
                    if (both.Area() > opening.Area()) opening = both;
                }
            }
        }
        RoundedFrame(cast, radius, {shadow}, opening, 0);
    }
    RoundedRect(rect, radius, brush);
}

void Painter::Stroke(std::span<const StrokePoint> points) {
    if (points.size() < 2) return;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const StrokePoint& point = points[i];
        const Vec3 along =
            points[std::min<std::size_t>(i + 1, points.size() - 1)].position - points[i - (i > 0)].position;
        const Vec3 sight = view.perspective ? point.position - view.eye : view.facing * FORWARD;
        const Vec4 centre = view.worldToClip * Vec4{point.position, 1};
        const Vec4 side = view.worldToClip * Vec4{Direction(glm::cross(along, sight)), 0};
        const float half = point.width / 2;
        const float rim = half + 1 / std::max(PixelsAlong(side, centre, view), 1e-3f);

        Put(centre - side * rim, {}, CLEAR);
        Put(centre - side * half, {}, point.color);
        Put(centre + side * half, {}, point.color);
        Put(centre + side * rim, {}, CLEAR);
        for (std::uint32_t at = i * 4; i > 0 && at < i * 4 + 3; ++at) PutQuad(at - 4, at - 3, at + 1, at);
    }
    Submit({});
}

void Painter::Solid(const Mesh& mesh, Color color, const Sprite& picture, float glow, bool twoSided) {
    if (picture.Trimmed()) throw std::logic_error("a mesh's picture is packed whole");
    const glm::mat3 turn{matrix};
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(turn));
    const float determinant = glm::determinant(turn);
    if (determinant == 0) return;

    vertices.reserve(mesh.vertices.size());
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const Color light = Lerp(lighting.On(Direction(normalMatrix * vertex.normal)), WHITE, glow);
        Put(localToClip * Vec4{vertex.position, 1}, picture.uv.At(vertex.uv), vertex.color * color * light);
    }
    indices = mesh.indices;
    // Mirroring turns the triangles inside out.
    if (determinant < 0) std::ranges::reverse(indices);
    Measure(picture.texture);
    Submit(picture.texture, color.a * alpha >= 1 && !additive, !twoSided);
}

void Painter::Solid(const std::shared_ptr<const Mesh>& mesh, Color color, const Sprite& picture, float glow,
                    bool twoSided) {
    if (picture.Trimmed()) throw std::logic_error("a mesh's picture is packed whole");
    const glm::mat3 turn{matrix};
    const float determinant = glm::determinant(turn);
    if (determinant == 0) return;
    if (measureMagnification && picture.texture) {
        for (const Mesh::Vertex& vertex : mesh->vertices)
            Put(localToClip * Vec4{vertex.position, 1}, picture.uv.At(vertex.uv), WHITE);
        indices = mesh->indices;
        Measure(picture.texture);
        vertices.clear();
        indices.clear();
    }
    if (picture.texture) picture.texture->Painted();
    queue.Add(MaterialOf(picture.texture, color.a * alpha >= 1 && !additive, !twoSided),
              {.mesh = mesh,
               .localToClip = localToClip,
               .normalMatrix = glm::transpose(glm::inverse(turn)),
               .lightDirection = lighting.direction,
               .direct = lighting.direct,
               .ambient = lighting.ambient,
               .tint = color,
               .uv = picture.uv,
               .glow = glow,
               .opacity = alpha,
               .additive = additive,
               .mirrored = determinant < 0});
}

}  // namespace engine
