#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/displayed.h"
#include "engine/graphics/draw_queue.h"
#include "engine/graphics/light.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/view.h"

namespace engine {

struct Mesh;

/// What an outline is filled with: a colour that may change downwards across `area`, times a picture that is
/// laid over `area`.
struct Brush {
    Color top;
    Color bottom = top;
    Rect area{{0, 0}, {1, 1}};
    Sprite picture;
};

/// A point of a stroke, in world space.
struct StrokePoint {
    Vec3 position;
    float width;
    Color color;
};

/// What a graphic draws with, in its object's space. Outlines and strokes get soft edges.
class Painter {
public:
    Painter(DrawQueue& into, const View& through, bool testDepth);

    /// Prepares for the next graphic.
    void Begin(const Mat4& localToWorld, float opacity, Rect window, bool addLight);
    /// Draws from here on in another space.
    void SetMatrix(const Mat4& localToWorld);
    /// Until the next `Begin`, moves what is drawn as the object at the steps' pivot moves when it stands on
    /// whole pixels, stretched and turned in steps of a pixel at the edges and the farthest corner of their
    /// box (see `PixelSteps`); in place, it keeps the pivot where it is but for the whole pixels of its drift
    /// in the world. What moves slowly on the beat is shown as it stood at the last one.
    void InSteps(const DisplayState::Steps& steps);
    const Mat4& Matrix() const { return matrix; }
    const View& CurrentView() const { return view; }
    /// The pixels that one unit takes at the origin.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    bool CanSee(Rect local) const;

    void Picture(const Sprite& sprite, Rect rect, Color color);
    /// Stretches the middle and keeps the sprite's border, of which one canvas unit is `borderScale` long.
    void Sliced(const Sprite& sprite, Rect rect, Color color, float borderScale);
    /// `outline` runs anticlockwise. Without `triangles` it must be convex. The triangles number the points
    /// of the outline from 0, and those of `inside` after twice as many: points within it that get no rim.
    void Polygon(std::span<const Vec2> outline, const Brush& brush,
                 std::span<const std::uint32_t> triangles = {}, std::span<const Vec2> inside = {});
    void RoundedRect(Rect rect, float radius, const Brush& brush);
    /// The same rounded rectangle, flat, under an opaque panel that is always drawn over its `opening`: it
    /// leaves out what that panel fills wholly, and gives every other pixel what the whole one would give.
    /// Opaque, together with that panel it hides what the whole one hides, and counts as covering it.
    void RoundedFrame(Rect rect, float radius, const Brush& brush, Rect opening, float openingRadius);
    /// A rounded rectangle over a copy of its shape moved by `offset` in a flat `shadow` colour.
    void ShadowedRoundedRect(Rect rect, float radius, const Brush& brush, Vec2 offset, Color shadow);
    void Stroke(std::span<const StrokePoint> points);
    /// `glow` is how much of its colour shows whatever the light.
    void Solid(const Mesh& mesh, Color color, const Sprite& picture, float glow, bool twoSided);
    /// The same for a mesh that does not change: it stays on the graphics card, which moves and lights it.
    void Solid(const std::shared_ptr<const Mesh>& mesh, Color color, const Sprite& picture, float glow,
               bool twoSided);

    /// Whether painting notes how far textures are magnified; it costs a little time.
    static inline bool measureMagnification = false;
    /// The most screen pixels that a texel of a picture took since the last call, or 0. Films' and cameras'
    /// frames, which come at the size they come, do not count.
    static float TakeLargestMagnification();

private:
    /// Notes what an opaque rounded rectangle hides.
    void CoversRounded(Rect rect, float radius, int steps, const Brush& brush);
    /// Where a rounded rectangle is filled throughout: a box within its corners, and the cross between them.
    static std::array<Rect, 3> FilledParts(Rect rect, float radius, int steps);
    /// Whether what the brush paints hides what lies behind it.
    bool HidesBehind(const Brush& brush) const;
    /// How many pieces an arc of a rounded corner is drawn in.
    int StepsOfArc(float radius) const;
    /// Anticlockwise from the right, each point with the quarter turns to it.
    std::vector<std::pair<Vec2, float>> RoundedOutline(Rect rect, float radius, int steps) const;
    /// Where it stands in steps, the point as it is drawn.
    Vec4 Stepped(Vec4 clip) const;
    void Put(Vec4 clip, Vec2 uv, Color color);
    /// Whether that colour, times the graphic's opacity, hides what lies behind it.
    bool Opaque(Color color) const { return !additive && color.a * alpha >= 1; }
    /// Whole pixels of the view that a rectangle of the object's space fills, short of `margin` pixels at
    /// its sides: all of them where it stands upright on the screen, an upright box within it where it is
    /// turned or slanted.
    Rect PixelsWithin(Rect local, float margin) const;
    /// Says that the next triangles submitted fill those whole pixels of the view with opaque colour.
    void Covers(Rect pixels);
    /// Whether what a picture's texels show, times that colour, hides what lies behind it where the picture
    /// is solid.
    bool HidesBehind(const Sprite& picture, Color color) const;
    void PutQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    DrawQueue::Material MaterialOf(const std::shared_ptr<Texture>& texture, bool solid, bool oneSided) const;
    void Submit(const std::shared_ptr<Texture>& texture, bool solid = false, bool oneSided = false);
    /// Notes how far the texture of the triangles to be submitted is magnified, if that is measured; of those
    /// at least `narrowest` pixels wide.
    void Measure(const std::shared_ptr<Texture>& texture, float narrowest = 0) const;
    static void Note(float magnification);

    DrawQueue& queue;
    View view;
    bool depthTest;
    Lighting lighting;
    Mat4 matrix;
    Mat4 localToClip;
    float pixelsPerUnit = 1;
    float alpha = 1;
    bool additive = false;
    Rect scissor;
    /// Of `InSteps`, in pixels: where the pivot stands, where it is put, and how it is stretched and turned
    /// there.
    struct Steps {
        Vec2 from;
        Vec2 to;
        glm::mat2 change;
        /// Through a perspective, of a plane that faces the eye: its distance, and the depth at which it
        /// would show as large as its steps show it.
        float distance = 0;
        std::optional<float> depth;
    };
    std::optional<Steps> stepping;
    /// Steps for a pivot, and its axes in pixels.
    struct Placed {
        Steps steps;
        glm::mat2 axes;
    };
    std::optional<Placed> PlacedInSteps(const Mat4& pivot, Rect box, bool inPlace, Vec3 drift) const;
    std::vector<DrawQueue::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Rectangles of whole pixels of the view that the triangles to be submitted fill with opaque colour.
    std::vector<Rect> covering;
};

}  // namespace engine
