#include "engine/graphics/line.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/mesh_shapes.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "holodeck/scenes/staging.h"

namespace kiro::holodeck {
namespace {

constexpr float HALF_WIDTH = 12;
constexpr float HALF_HEIGHT = 6;
constexpr float FAR_END = 48;
constexpr float CELL = 3;

/// The grid of light on floor, walls and ceiling; it changes colour and dies away with depth.
class LightGrid : public Graphic {
public:
    void Paint(Painter& painter) const override {
        const Vec2 corners[]{{-HALF_WIDTH, -HALF_HEIGHT},
                             {HALF_WIDTH, -HALF_HEIGHT},
                             {HALF_WIDTH, HALF_HEIGHT},
                             {-HALF_WIDTH, HALF_HEIGHT}};
        for (int side = 0; side < 4; ++side) {
            const Vec2 from = corners[side];
            const Vec2 to = corners[(side + 1) % 4];
            for (float z = FIRST_RING; z < FAR_END; z += CELL)
                painter.Stroke(std::array{At(from, z), At(to, z)});
            for (float along = 0; along < glm::distance(from, to); along += CELL) {
                const Vec2 point = MoveTowards(from, to, along);
                painter.Stroke(
                    std::array{At(point, FIRST_RING), At(point, 8), At(point, 22), At(point, FAR_END)});
            }
        }
    }

private:
    static constexpr float FIRST_RING = -6;

    static StrokePoint At(Vec2 point, float z) {
        const float depth = InverseLerp(0, FAR_END, z);
        return {{point, z},
                0.06f,
                Lerp(palette::LAGOON, palette::BERRY_TINT, 2 * depth).WithAlpha(0.8f * (1 - depth))};
    }
};

/// A round glow, whose texels outside its circle are clear: only a polygon around the circle is drawn, which
/// spares about a sixth of the square, where it would add nothing.
class Glow : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    void Paint(Painter& painter) const override {
        constexpr int SIDES = 16;
        // Beyond the circle, so that no texel that the filter takes in at its edge is left out.
        constexpr float SPARE = 1.02f;
        const Rect box = Extent();
        const float reach = box.Size().x / 2 / std::cos(PI / SIDES) * SPARE;
        std::array<Vec2, SIDES> outline;
        for (int i = 0; i < SIDES; ++i) {
            const float angle = (static_cast<float>(i) + 0.5f) * 2 * PI / SIDES;
            outline[i] = box.Centre() + reach * Vec2{std::cos(angle), std::sin(angle)};
        }
        painter.Polygon(outline, {color, color, box, sprite});
    }
};

Object& AddGlow(Object& room, Color color) {
    Object& glow = room.AddChild("Sprite");
    glow.Add<Glow>(Sprite{"holodeck/deck/glow"}, color);
    return glow;
}

// The sparks hang in the room from this depth to the far light; the nearest are so far from the eye that
// the largest does not show its texels magnified.
constexpr float SPARKS_FROM = 6;
constexpr int SPARKS = 48;

/// The far light, and sparks that hang still in the room: the tiles drift past them, and so the picture
/// changes only where the tiles are.
void AddFarLight(Object& room) {
    AddGlow(room, palette::BERRY).SetScale(26).localPosition.z = FAR_END;
    AddGlow(room, palette::LAGOON_TINT).SetScale(7).localPosition.z = FAR_END - 1;

    const Color colors[]{palette::SUN_TINT, palette::PAPER, palette::LAGOON_TINT, palette::CORAL_TINT};
    constexpr float SPRITE_WIDTH = 0.64f;
    // Spread evenly without clumps: the steps of the plastic number over the walls' width and height.
    constexpr float ACROSS = 0.7548777f, UP_STEP = 0.5698403f;
    for (int i = 0; i < SPARKS; ++i) {
        const float n = static_cast<float>(i) + 0.5f;
        const Vec2 place{(Repeat(n * ACROSS, 1) - 0.5f) * 2 * HALF_WIDTH,
                         (Repeat(n * UP_STEP, 1) - 0.5f) * 2 * HALF_HEIGHT};
        Object& spark = AddSprite(room, "holodeck/deck/spark", place, colors[i % std::size(colors)]);
        spark.localPosition.z = Lerp(SPARKS_FROM, FAR_END - 2, n / SPARKS);
        spark.SetAngle(Repeat(n * 137.5f, 90));
        spark.SetScale(Lerp(0.2f, 0.45f, Repeat(n * 0.382f, 1)) / SPRITE_WIDTH);
    }
}

constexpr float HOLOGRAM_POSES_PER_SECOND = 10;

/// A shape that hovers near a wall and turns.
void AddHologram(Object& room, Mesh mesh, Vec3 position, float seconds) {
    Object& shape = room.AddChild("Hologram", position);
    shape.Add<MeshRenderer>(std::move(mesh)).glow = 0.25f;
    // Posed a few times a second, all on the same beat: turning solids change every pixel they cover.
    shape.Add<Animator>(Clip{seconds}
                            .Loop()
                            .PosedAt(HOLOGRAM_POSES_PER_SECOND)
                            .Move(shape, {{0, {0, -0.2f}}, {seconds / 2, {0, 0.2f}}, {seconds, {0, -0.2f}}})
                            .Easing(Ease::LINEAR)
                            .Turn3D(shape, {{0, {20, 0, 15}}, {seconds, {20, 360, 15}}}));
}

void AddHolograms(Object& room) {
    Mesh planet = SphereMesh(0.8f, palette::CORAL);
    planet.Add(TorusMesh(1.3f, 0.1f, palette::SUN_TINT));
    Mesh star;
    star.Add(PrismMesh(StarOutline(1.1f, 0.55f), 0.35f, palette::SUN), Vec3{0}, {90, 0, 0});

    AddHologram(room, std::move(planet), {10.5f, -3.5f, 10}, 12);
    AddHologram(room, std::move(star), {-10.5f, 3, 11}, 9);
    AddHologram(room, GemMesh(0.7f, 2, palette::LAGOON), {-10, -4, 19}, 10);
    AddHologram(room, BevelledBoxMesh(Vec3{1.3f}, 0.2f, palette::BERRY), {10, 4, 20}, 14);
}

/// A beam of light that shoots along `path`, again and again.
void AddSweep(Object& room, Vec3 place, Vec3 path, Color color, bool horizontal,
              std::vector<float> positions) {
    Object& track = room.AddChild("Laser", place);
    Object& head = track.AddChild("Head");
    auto& trail = head.Add<Trail>();
    trail.color = color;
    trail.width = 0.3f;
    head.SetActive(false);

    auto& laser = track.Add<HolodeckLaserController>();
    laser.isHorizontal = horizontal;
    laser.laserPositions = std::move(positions);
    laser.anim = track.Add<Animator>(Clip{}).AddOneShot(
        "Start", Clip{1.8f}
                     .Easing(Ease::LINEAR)
                     .Move3D(head, {{0.15f, Vec3{0}}, {1.2f, path}})
                     .Show(head, {{0, false}, {0.15f, true}, {1.75f, false}}));
}

void AddSweeps(Object& room) {
    const std::vector<float> rings{6, 9, 12, 15, 21};
    const std::vector<float> lanes{-9, -6, -3, 3, 6, 9};
    const Vec3 across{2 * HALF_WIDTH, 0, 0};
    const Vec3 along{0, 0, FAR_END};
    AddSweep(room, {-HALF_WIDTH, -HALF_HEIGHT, 0}, across, palette::SUN, true, rings);
    AddSweep(room, {HALF_WIDTH, HALF_HEIGHT, 0}, -across, palette::CORAL, true, rings);
    AddSweep(room, {0, -HALF_HEIGHT, 0}, along, palette::CORAL_TINT, false, lanes);
    AddSweep(room, {0, HALF_HEIGHT, 0}, along, palette::SUN_TINT, false, lanes);
}

}  // namespace

void AddRoom(Object& scene) {
    Object& room = scene.AddChild("Room", {0, EYE.y, 0});
    room.Add<LightGrid>();
    AddFarLight(room);
    AddHolograms(room);
    AddSweeps(room);
}

}  // namespace kiro::holodeck
