#include "app/widgets/motions.h"
#include "engine/graphics/line.h"
#include "engine/graphics/painter.h"
#include "holodeck/scenes/staging.h"

namespace kiro::holodeck {
namespace {

constexpr int COVER_ORDER = HoloTheme::DRIFTING_ORDER + 1;
// Tiles start over at the far end once they come this near: the eye rests at depth -8, and nearer still a
// tile's picture would take more pixels than the largest that a theme has.
constexpr float NEAREST = -4.25f;
constexpr float FARTHEST = 17;
constexpr Color LASER_COLORS[]{palette::SUN, palette::LAGOON_TINT, palette::CORAL, palette::BERRY_TINT};

/// Around the room's axis and by turns left and right, so that a near tile hides no far one for long. Seven
/// fill the depth evenly; the next seven go between them.
std::vector<Vec3> SpawnPositions() {
    const Vec2 lanes[]{{-4.6f, -1.4f}, {4.6f, 1.6f},  {-3.4f, 3.2f}, {3.4f, -3.2f},  {-3.2f, -3.4f},
                       {3.2f, 3.6f},   {-5.2f, 1.4f}, {5.2f, -1.4f}, {-3.6f, -3.2f}, {3.6f, 3.2f},
                       {-4.4f, 2.4f},  {4.2f, -2.8f}, {-5, -1},      {5, 1}};
    constexpr int ROUND = std::size(lanes) / 2;
    const float gap = (FARTHEST - NEAREST) / ROUND;
    std::vector<Vec3> positions;
    for (int i = 0; const Vec2& lane : lanes) {
        positions.emplace_back(lane.x, EYE.y + lane.y, NEAREST + gap * (i % ROUND + (i < ROUND ? 2 : 1.5f)));
        ++i;
    }
    return positions;
}

constexpr float CARD_RADIUS = 44;
/// The card's rim around the paper.
constexpr float RIM = 7;
constexpr float PAPER_RADIUS = 38;

/// A tile's card: what the paper over it leaves to be seen is only its rim.
class TileCard : public Panel {
public:
    TileCard() : Panel(palette::LAGOON_TINT, CARD_RADIUS) {}

    void Paint(Painter& painter) const override {
        const Rect box = Owner().Box();
        painter.RoundedFrame(box, radius, {color, color, box}, box.Grown(Vec2{-RIM}), PAPER_RADIUS);
    }
};

/// A tile's paper, of which its picture, when it hides all that lies behind it, leaves only the rest to be
/// seen.
class TilePaper : public Panel {
public:
    TilePaper() : Panel(palette::PAPER, PAPER_RADIUS) {}

    Ref<Image> picture;

    void Paint(Painter& painter) const override {
        const Rect box = Owner().Box();
        const Brush brush{color, color, box};
        if (!picture || !HidesItsBox(*picture)) return painter.RoundedRect(box, radius, brush);
        const Rect shown = picture->Owner().Box();
        const Mat4 toPaper = picture->Owner().LocalMatrix();
        painter.RoundedFrame(box, radius, brush,
                             {Vec2{toPaper * Vec4{shown.min, 0, 1}}, Vec2{toPaper * Vec4{shown.max, 0, 1}}},
                             picture->radius);
    }
};

void BuildTile(Object& tile) {
    tile.name = "Tile";
    tile.SetOrder(HoloTheme::DRIFTING_ORDER);
    auto& theme = tile.Add<HoloTheme>();
    Object& canvas = tile.AddChild("Canvas");
    canvas.Add<Canvas>(Canvas::Space::WORLD);

    Object& card = AddBox(canvas, "HoloTheme", anchor::CENTRE, {0, 0}, {500, 372});
    // It drifts nearer slowly: a far tile grows by a pixel only every few frames.
    card.Add<PixelSteps>();
    auto& button = card.Add<Button>();
    button.dip = 0.95f;
    button.released += [&theme](const Pointer&) { theme.Tap(); };
    card.Add<TileCard>();
    Object& paper = AddFill(card, "Paper", Margins::All(RIM));
    auto& paperPanel = paper.Add<TilePaper>();
    theme.thumbnail = AddPictureSlot(AddBox(paper, "Picture", anchor::TOP, {0, -143}, {462, 260}), 28);
    paperPanel.picture = theme.thumbnail;
    theme.titleLabel = AddText(paper, "", {.size = 54, .color = palette::INK, .bold = true}, anchor::BOTTOM,
                               {0, 46}, {450, 80});
}

/// A line of light that flickers across the cover.
void AddScanLine(Object& cover) {
    Object& track = cover.AddChild("ScanLine");
    Object& line = AddBox(track, "Line", anchor::CENTRE, {0, 0}, {2000, 4});
    line.Add<Panel>(palette::LAGOON_TINT);
    line.Add<CanvasGroup>().alpha = 0;

    auto& laser = track.Add<HolodeckLaserController>();
    laser.isHorizontal = laser.is2D = true;
    laser.laserPositions = {-300, -220, -120, -40, 60, 140, 230, 300};
    laser.anim =
        track.Add<Animator>(Clip{}).AddOneShot("Start", Clip{0.3f}
                                                            .Fade(line, {{0, 0}, {0.1f, 0.35f}, {0.3f, 0}})
                                                            .Move(line, {{0, {0, 20}}, {0.3f, {0, -20}}}));
}

CanvasGroup& AddCover(Object& scene) {
    Object& cover = scene.AddChild("Cover", {0, EYE.y, -1}).SetOrder(COVER_ORDER);
    cover.Add<Canvas>(Canvas::Space::WORLD);
    cover.size = {3600, 2200};
    cover.Add<Panel>(palette::NIGHT).bottomColor = palette::BERRY_SHADE;
    AddScanLine(cover);
    auto& group = cover.Add<CanvasGroup>();
    group.alpha = 0;
    return group;
}

Holodeck2DLaserController& AddStreaks(Object& scene) {
    auto& streaks = scene.AddChild("Streaks").SetOrder(COVER_ORDER + 1).Add<Holodeck2DLaserController>();
    const auto add = [&](Vec2 place, bool vertical) {
        Object& object = streaks.Owner().AddChild("Streak", Vec3{place, -2.2f});
        auto& trail = object.AddChild("Trail").Add<Trail>();
        trail.color = LASER_COLORS[streaks.all2DLaser.size() % std::size(LASER_COLORS)];
        trail.width = 0.1f;
        auto& laser = object.Add<Holodeck2DLaser>();
        laser.isVertical = vertical;
        streaks.all2DLaser.emplace_back(laser);
    };
    for (const float x : {-4.2f, -3.3f, -2.6f, 2.6f, 3.3f, 4.2f}) add({x, 9}, true);
    for (const float y : {0.7f, 1.1f, 2.4f, 3.6f, 4.9f, 5.3f}) add({-7, y}, false);
    return streaks;
}

/// Kiro waits outside the bottom left corner, and leans in from the side or pops up from below.
Graphic& AddPeekingKiro(Object& canvas) {
    Object& mirror = AddFill(canvas, "Kiro");
    Object& kiro = AddImage(mirror, "holodeck/deck/peeking_kiro", anchor::BOTTOM_LEFT, {-260, -440}, 1.3f);
    // While Kiro looks round, the slow turn changes the picture only when it has turned by a pixel.
    InPixelSteps(kiro);
    Clip lean{3.4f};
    lean.Move(kiro, {{0, {-160, 560}},
                     {0.15f, {-160, 560}},
                     {0.7f, {200, 560}},
                     {2.7f, {210, 560}},
                     {3.2f, {-160, 560}}})
        .Turn(kiro, {{0.2f, 0}, {0.7f, -38}, {1.3f, -30}, {1.9f, -40}, {2.7f, -32}, {3.2f, 0}});
    Clip popUp{3.4f};
    popUp
        .Move(kiro, {{0, {520, 0}},
                     {0.15f, {520, 0}},
                     {0.6f, {520, 400}},
                     {0.8f, {520, 370}},
                     {2.7f, {520, 380}},
                     {3.2f, {520, 0}}})
        .Turn(kiro, {{0.8f, 0}, {1.3f, 7}, {1.9f, -7}, {2.6f, 0}});

    auto& controller = mirror.Add<HolodeckKiroController>();
    controller.sprite = mirror;
    controller.anim = mirror.Add<Animator>(Clip{})
                          .AddOneShot("GuckenRechts", std::move(lean))
                          .AddOneShot("GuckenRechts2", std::move(popUp));
    return kiro.Get<Image>();
}

Object& AddLoadingSign(Object& canvas) {
    Object& sign = AddImage(canvas, "holodeck/deck/loading", anchor::BOTTOM, {0, 110});
    sign.Add<HolodeckPreloader>().speed = -300;
    sign.SetActive(false);
    return sign;
}

}  // namespace

MovingThemes& AddWall(Object& scene, Object& canvas, HolodeckManager& manager) {
    auto& wall = scene.AddChild("Wall").Add<MovingThemes>();
    wall.moveSpeed = 0.9f;
    wall.resetPosZ = NEAREST;
    wall.startPosZ = FARTHEST;
    wall.MoveInOutDuration = 1.1f;
    wall.manager = manager;
    wall.bg = AddCover(scene);
    wall.LaserController = AddStreaks(scene);
    wall.KiroRenderer = AddPeekingKiro(canvas);
    wall.preloader = AddLoadingSign(canvas);

    manager.HoloThemenHolder = wall.Owner();
    manager.HoloThemaTemplate = BuildTile;
    manager.spawnPos = SpawnPositions();
    return wall;
}

}  // namespace kiro::holodeck
