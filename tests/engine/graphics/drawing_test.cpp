/*
 * Builds small scenes, draws them and checks pixels or whole pictures against what geometry
 * predicts. Objects go into Scene() or onto a canvas, Look() hands back the picture with its rows
 * counted from the top, and At() reads one pixel. With the fixture's camera as it starts, world
 * point (x, y) lands on pixel (480 + 50x, 270 - 50y); a canvas unit is half a pixel. Where drawing
 * takes a shortcut, as with hidden shadows, a second picture drawn in full must match it byte for
 * byte.
 */
#include <thread>

#include <malloc.h>
#include <unistd.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/line.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/mesh_shapes.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// 200 x 200: red on the top left, green on the top right, blue below.
Sprite Flag() {
    Picture picture = Picture::Filled(200, 200, BLUE);
    // Only the first 100 rows, the upper ones, are recoloured. Pixel 150 is in column 150, so byte
    // 601 makes it green and clearing byte 602 takes its blue away.
    for (int i = 0; i < 200 * 100; ++i) {
        picture.rgba[i * 4 + (i % 200 < 100 ? 0 : 1)] = 255;
        picture.rgba[i * 4 + 2] = 0;
    }
    return Texture::FromPicture(std::move(picture));
}

/// Its camera shows 50 pixels to a world unit, with the origin at (480, 270).
class DrawingTest : public EngineTest {
protected:
    Camera& camera = Scene().AddChild("Camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(DrawingTest, SpritesAreUprightMirroredTintedAndSorted) {
    AddSprite(Scene(), Flag(), {-4, 0});
    AddSprite(Scene(), Flag(), {0, 0}).Get<SpriteRenderer>().flipX = true;
    // SetOrder(1) puts this flag over the white square, though the square is added later. Half
    // clear red over white gives (1, 0.5, 0.5), checked 25 pixels left of the flag's centre at
    // 680.
    AddSprite(Scene(), Flag(), {4, 0}, WHITE.WithAlpha(0.5f)).SetOrder(1);
    Scene()
        .AddChild("Below", {4, 0})
        .Add<Shape>(std::vector<Vec2>{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, WHITE);

    const Picture screen = Look();
    EXPECT_THAT(screen.At(255, 245), IsAbout(RED));
    EXPECT_THAT(screen.At(305, 245), IsAbout(GREEN));
    EXPECT_THAT(screen.At(280, 295), IsAbout(BLUE));
    EXPECT_THAT(screen.At(455, 245), IsAbout(GREEN));
    EXPECT_THAT(screen.At(655, 245), IsAbout(Color{1, 0.5f, 0.5f}));
    EXPECT_THAT(screen.At(380, 270), IsAbout(BLACK));

    // The rectangle goes from corner to corner with y counted upwards, and is cut at the screen's
    // left edge, which leaves 270 columns. Its top, y = 300, is screen row 240, so row 5 here is
    // row 245, in the red quarter.
    const Picture corner = Screen::Get().Capture({{-50, 270}, {270, 300}});
    EXPECT_EQ(corner.width, 270);
    EXPECT_THAT(corner.At(255, 5), IsAbout(RED));
}

TEST_F(DrawingTest, ThingsShareADrawCallOnlyWhereTheirOrderCannotShow) {
    const Sprite flag = Flag();
    const Sprite white = Texture::FromPicture(Picture::Filled(50, 50, WHITE));
    // Flags and squares alternate, but flags two units wide and three apart do not touch, so
    // drawing all flags and then all squares gives the same picture in two calls.
    for (float x : {-6.f, -3.f, 0.f, 3.f}) {
        AddSprite(Scene(), flag, {x, 0});
        AddSprite(Scene(), white, {x, 0});
    }
    EXPECT_THAT(Look().At(480, 270), IsAbout(WHITE));
    EXPECT_EQ(Screen::Get().DrawCalls(), 2);

    // This flag lies over a white square, so it may not join the earlier flags' call, or the
    // square would cover it. Its centre is at row 245, which puts (480, 270) in its blue half.
    AddSprite(Scene(), flag, {0, 0.5f});
    EXPECT_THAT(Look().At(480, 270), IsAbout(BLUE));
}

TEST_F(DrawingTest, AHollowShapeLinesTrailsAndParticlesLieWhereTheyShould) {
    Scene().AddChild("U").Add<Shape>(
        std::vector<Vec2>{{-2, 2}, {-1, 2}, {-1, 0}, {1, 0}, {1, 2}, {2, 2}, {2, -1}, {-2, -1}}, RED);
    auto& line = Scene().AddChild("Line", {0, -3}).Add<Line>();
    line.points = {{-2, 0, 0}, {2, 0, 0}};
    Object& comet = Scene().AddChild("Comet", {-8, 4});
    comet.Add<Trail>().time = 100;
    Scene()
        .AddChild("Dot", {6, 0})
        .Add<ParticleEmitter>(ParticleStyle{.colors = {GREEN}, .speed = {2}, .life = {9}, .size = {0.5f}})
        .Emit(1);
    // The comet needs a frame at x = -8 before it jumps, so that its trail reaches from there to
    // -4 and covers pixel 180, where x is -6.
    driver.Frames();
    comet.localPosition.x = -4;
    // In a second the dot climbs two units at speed 2, from row 270 to row 170.
    driver.Wait(1);

    const Picture screen = Look();
    EXPECT_THAT(screen.At(405, 220), IsAbout(RED));
    EXPECT_THAT(screen.At(480, 220), IsAbout(BLACK));
    EXPECT_THAT(screen.At(480, 420), IsAbout(WHITE));
    EXPECT_THAT(screen.At(180, 70), IsAbout(WHITE));
    EXPECT_THAT(screen.At(780, 170), IsAbout(GREEN));
}

TEST_F(DrawingTest, MeshesAreLitAndHideEachOtherByDepth) {
    camera.perspective = true;
    camera.Owner().localPosition.y = 4;
    camera.Owner().LookAt({0, 0, 0});
    Scene().AddChild("Near").Add<MeshRenderer>(BoxMesh(Vec3{2}, RED));
    // Its order would put the blue wall over the red box, so only depth can keep the nearer box in
    // front.
    Scene().AddChild("Far", {0, 0, 4}).SetOrder(1).Add<MeshRenderer>(BoxMesh({8, 8, 1}, BLUE));

    const Picture plain = Look();
    Screen::Get().antiAliasing = 4;
    const Picture screen = Look();
    EXPECT_THAT(screen.At(480, 250), IsAbout(plain.At(480, 250)));
    EXPECT_NE(screen.rgba, plain.rgba);
    const auto at = [&](Vec3 world) {
        const IVec2 pixel{drive::Driver::Flipped(camera.WorldToScreen(world))};
        return screen.At(pixel.x, pixel.y);
    };
    EXPECT_GT(at({0, 0, -1}).r, 0.5f);
    EXPECT_GT(at({0, 1, 0}).r, at({0, 0, -1}).r + 0.05f);
    EXPECT_GT(at({3, 0, 3.5f}).b, 0.5f);
    // A screen point stands for a whole line of world points, so the way back needs a z, here the
    // point's own 2.
    EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen({3, 1, 2}), 2), Vec3{3, 1, 2}), 1e-2f);
}

TEST_F(DrawingTest, ASecondCameraDrawsItsLayerIntoATexture) {
    AddSprite(Scene(), Flag()).layer = 3;
    camera.layerMask = 1;
    auto& second = Scene().AddChild("Second").Add<Camera>();
    second.layerMask = 1 << 3;
    // The view is two units high and square like its target, so the flag fills it. The main
    // camera's mask admits only layer 0, so the flag reaches the screen just through the monitor,
    // and (480, 280), where it would be blue, stays black.
    second.halfHeight = 1;
    second.target = Texture::Target({64, 64});
    AddBox(AddCanvas(Scene()), "Monitor", anchor::TOP_LEFT, {100, -100}, {200, 200})
        .Add<Image>(second.target);

    const Picture screen = Look();
    EXPECT_THAT(screen.At(25, 25), IsAbout(RED));
    EXPECT_THAT(screen.At(50, 75), IsAbout(BLUE));
    EXPECT_THAT(screen.At(480, 280), IsAbout(BLACK));
}

TEST_F(DrawingTest, AFrameWrittenWhenDrawnIsTheLastOneGivenAndNotOneCalledOff) {
    const auto screen = Texture::Target({4, 4});
    AddBox(AddCanvas(Scene()), "Film", anchor::TOP_LEFT, {100, -100}, {200, 200}).Add<Image>(screen);
    const Picture red = Picture::Filled(4, 4, RED), green = Picture::Filled(4, 4, GREEN);
    const Picture blue = Picture::Filled(4, 4, BLUE);

    screen->WriteWhenDrawn(red.rgba);
    screen->WriteWhenDrawn(green.rgba);
    EXPECT_THAT(Look().At(50, 50), IsAbout(GREEN));

    // A write of a part after one when drawn lands on top of it.
    screen->WriteWhenDrawn(red.rgba);
    screen->Write({0, 0}, {4, 2}, blue.rgba);
    EXPECT_THAT(Look().At(50, 25), IsAbout(BLUE));
    EXPECT_THAT(Look().At(50, 75), IsAbout(RED));

    screen->WriteWhenDrawn(green.rgba);
    // An empty write calls off the waiting green, and the lower half keeps its earlier red.
    screen->WriteWhenDrawn({});
    EXPECT_THAT(Look().At(50, 75), IsAbout(RED));
}

TEST_F(DrawingTest, ALargePictureGoesToTheCardBesideTheFramesAndShowsWholeWhenDrawnBeforeItIsThere) {
    // 2.4 MB each, red above and green below.
    const auto picture = [] {
        Picture halves = Picture::Filled(1000, 600, RED);
        const Picture green = Picture::Filled(1000, 300, GREEN);
        std::ranges::copy(green.rgba, halves.rgba.begin() + std::ssize(halves.rgba) / 2);
        return Texture::FromPicture(std::move(halves), true);
    };
    Object& canvas = AddCanvas(Scene());
    driver.drawsEveryFrame = true;
    driver.Frames();
    const std::shared_ptr<Texture> ahead = picture();
    // If the whole picture went by the way counted here, the count would grow by 2,400,000 bytes;
    // it must grow by less.
    const std::size_t sentHere = Texture::BytesSentHere();
    const std::uint64_t made = ahead->Version();
    driver.Until("it is on the card", [&] {
        driver.Frames();
        return ahead->OnCard();
    });
    EXPECT_NE(ahead->Version(), made);
    EXPECT_LT(Texture::BytesSentHere() - sentHere, std::size_t{1000} * 600 * 4)
        << "no frame made room for it or sent its texels";

    // The second is sent ahead in the next frame, and drawn before it is there or as it arrives.
    const std::shared_ptr<Texture> early = picture();
    driver.Frames();
    // Each picture covers 250 x 150 pixels around row 100, where its halves meet; rows 60 and 140
    // lie well inside red and green.
    for (const auto& [texture, x] : {std::pair{ahead, 300.f}, {early, 800.f}}) {
        AddBox(canvas, "Still", anchor::TOP_LEFT, {x, -200}, {500, 300}).Add<Image>(Sprite{texture});
    }
    const Picture screen = Look();
    for (const int x : {150, 400}) {
        EXPECT_THAT(screen.At(x, 60), IsAbout(RED)) << x;
        EXPECT_THAT(screen.At(x, 140), IsAbout(GREEN)) << x;
    }
}

TEST_F(DrawingTest, ThePanoramaLiesAroundTheCamera) {
    camera.perspective = true;
    camera.sky = PanoramaSky{Flag()};
    // A pitch of -30 looks up and a yaw of -90 to the left, into the panorama's red quarter. Its
    // lower half is blue all round, so looking down and back finds blue.
    for (const auto& [angles, color] :
         {std::pair{Vec3{-30, -90, 0}, RED}, {{-30, 90, 0}, GREEN}, {{30, 180, 0}, BLUE}}) {
        camera.Owner().localRotation = Euler(angles);
        EXPECT_THAT(Look().At(480, 270), IsAbout(color));
    }
    // The sphere is made once and stays on the graphics card, however the camera turns.
    EXPECT_EQ(Screen::Get().MeshUploads(), 1);
}

TEST_F(DrawingTest, ACanvasClipsFadesAndRoundsItsCorners) {
    Object& window = AddBox(AddCanvas(Scene()), "Window", anchor::BOTTOM_RIGHT, {-200, 200}, {200, 200});
    window.Add<ClipBox>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    // The window covers x 810 to 910 and y 390 to 490 on the screen, and the disc, 90 pixels in
    // radius, is centred on its upper left corner. Pixels (807, 393) and (813, 387) lie in the
    // disc but outside the window; (890, 470) is in the window and in the disc's box, but 113
    // pixels from the centre, so the rounding leaves it out.
    AddBox(window, "Disc", anchor::TOP_LEFT, {0, 0}, {360, 360}).Add<Panel>(RED, Panel::ROUND);

    const Picture screen = Look();
    EXPECT_THAT(screen.At(813, 393), IsAbout(Color{0.5f, 0, 0}));
    EXPECT_THAT(screen.At(807, 393), IsAbout(BLACK));
    EXPECT_THAT(screen.At(813, 387), IsAbout(BLACK));
    EXPECT_THAT(screen.At(890, 470), IsAbout(BLACK));
}

/// A panel's shadow as it was drawn before it was left out under the panel: whole, and the panel over it.
class ShadowDrawnWhole : public Image {
public:
    using Image::Image;

    void Paint(Painter& painter) const override {
        const Rect box = Owner().Box();
        // The shadow fades with the panel: an alpha of 0.4 under a panel of 0.6 is drawn at 0.24.
        painter.RoundedRect({box.min + shadowOffset, box.max + shadowOffset}, radius,
                            {shadow.WithAlpha(shadow.a * color.a)});
        painter.RoundedRect(box, radius, {color, color, box, sprite});
    }
};

TEST_F(DrawingTest, AShadowIsLeftOutOnlyWherePanelsHideIt) {
    const Sprite flag = Flag();
    Sprite solidFlag = flag;
    solidFlag.solid = Sprite::WHOLE;
    struct Case {
        float radius;
        Color color;
        float degrees = 0;
        Sprite picture;
        Vec2 offset{0, -8};
    };
    const Case cases[]{
        {20, RED},
        {Panel::ROUND, GREEN},
        {0, BLUE},
        {24, RED, 7},
        {20, RED.WithAlpha(0.6f)},
        {16, WHITE, 0, solidFlag},
        {16, WHITE, -5, solidFlag},
        {16, WHITE, 0, flag},
        {30, GREEN, 0, {}, {14, -20}},
    };
    Object& canvas = AddCanvas(Scene());
    // Behind them, so that a shadow drawn where it should not be would show.
    AddBox(canvas, "Stripes", anchor::CENTRE, {0, 0}, {1920, 1080}).Add<Image>(flag, Image::Fit::STRETCH);
    const auto laid = [&](bool whole) -> Object& {
        Object& holder = AddBox(canvas, "Cards", anchor::CENTRE, {0, 0}, {1920, 1080});
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& each = cases[i];
            // Five cards go in a row: case 6 lands in the lower row at (-380, -220). Steps of 380
            // for cards 300 wide keep neighbours and their shadows apart.
            const Vec2 at{-760 + 380 * static_cast<float>(i % 5), i < 5 ? 220.f : -220.f};
            Object& box = AddBox(holder, "Card", anchor::CENTRE, at, {300, 200});
            box.SetAngle(each.degrees);
            Panel& panel = whole          ? box.Add<ShadowDrawnWhole>(each.picture)
                           : each.picture ? box.Add<Image>(each.picture, Image::Fit::STRETCH)
                                          : box.Add<Panel>();
            panel.color = each.color;
            panel.radius = each.radius;
            panel.shadow = BLACK.WithAlpha(0.4f);
            panel.shadowOffset = each.offset;
        }
        return holder;
    };
    // Both sets stand in the same places over the same stripes and only one is active at a time,
    // so a differing byte can come only from how the shadow was drawn.
    Object& wholeOnes = laid(true);
    wholeOnes.SetActive(false);
    Object& leftOutOnes = laid(false);
    const Picture leftOut = Look();
    leftOutOnes.SetActive(false);
    wholeOnes.SetActive(true);
    EXPECT_EQ(leftOut.rgba, Look().rgba);
}

TEST_F(DrawingTest, APictureIsOpaqueWhereNoTexelLetsAnythingThroughUntilItIsWrittenInto) {
    EXPECT_TRUE(Texture::FromPicture(Picture::Filled(4, 4, BLUE))->Opaque());
    EXPECT_FALSE(Texture::FromPicture(Picture::Filled(4, 4, CLEAR))->Opaque());
    Picture one = Picture::Filled(4, 4, BLUE);
    // Byte 39 is the alpha of pixel 9; a single step below 255 already makes the picture not
    // opaque.
    one.rgba[4 * 9 + 3] = 254;
    EXPECT_FALSE(Texture::FromPicture(one)->Opaque());

    const auto written = Texture::FromPicture(Picture::Filled(4, 4, BLUE));
    const std::vector<std::uint8_t> clear(4 * 4, 0);
    written->Write({1, 1}, {2, 2}, clear);
    EXPECT_FALSE(written->Opaque());
}

/// A card of 600 x 400 canvas units whose paper lies over all but its rim.
class FramedCard : public Panel {
public:
    static constexpr float RIM = 7, RADIUS = 44;

    FramedCard() : Panel(RED, RADIUS) {}
    bool open = true;

    void Paint(Painter& painter) const override {
        const Rect box = Owner().Box();
        const Brush brush{color, color, box};
        if (!open) return painter.RoundedRect(box, radius, brush);
        // The hole is 7 units smaller on each side, with a radius of 44 - 7 = 37. The test gives
        // the paper the same margin and radius; were they to differ, the backdrop could show in a
        // gap between the two.
        painter.RoundedFrame(box, radius, brush, box.Grown(Vec2{-RIM}), RADIUS - RIM);
    }
};

TEST_F(DrawingTest, AFrameUnderItsPaperGivesThePictureOfTheWholeCardAndLeavesOutItsMiddle) {
    Object& canvas = AddCanvas(Scene());
    // Three colours behind, so that a pixel that one of them leaves out or fills twice shows.
    AddBox(canvas, "Backdrop", anchor::CENTRE, {0, 0}, {1920, 1080}).Add<Image>(Flag(), Image::Fit::STRETCH);
    struct Case {
        const char* what;
        float scale, turn;
    };
    for (const auto& [what, scale, turn] : {Case{"at its size", 1, 0},
                                            {"a little smaller", 0.83f, 0},
                                            {"far off", 0.07f, 0},
                                            {"turned", 0.6f, 17},
                                            {"a few pixels", 0.01f, 0}}) {
        Object& card = AddBox(canvas, "Card", anchor::CENTRE, {31.3f, -7.7f}, {600, 400});
        card.SetScale(scale).localRotation = Euler({0, 0, turn});
        auto& frame = card.Add<FramedCard>();
        auto& paper = AddFill(card, "Paper", Margins::All(FramedCard::RIM))
                          .Add<Panel>(GREEN, FramedCard::RADIUS - FramedCard::RIM);
        // Both pictures are drawn whole, so that they can differ only by the hole.
        Screen::Get().Invalidate();
        const Picture framed = Look();
        frame.open = false;
        Screen::Get().Invalidate();
        EXPECT_EQ(framed.rgba, Look().rgba) << what;

        // Seen without the paper: its middle is left out, and its rim is there.
        paper.color = CLEAR;
        frame.open = true;
        Screen::Get().Invalidate();
        const Picture bare = Look();
        // Half a pixel a canvas unit, from the top left.
        const Color middle = bare.At(495, 273);
        // The card's centre falls in pixel (495, 273). At 0.07 the card is 21 x 14 pixels and its
        // middle must still be left out; at 0.01 it is 3 x 2 pixels and is expected filled.
        if (scale >= 0.07f) {
            EXPECT_THAT(middle, testing::Not(IsAbout(RED))) << what;
        } else {
            EXPECT_THAT(middle, IsAbout(RED)) << what;
        }
        card.Destroy();
        driver.Frames();
    }
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST_F(DrawingTest, AFramesWorthOfFreedMemoryIsKeptForTheNextAndAPicturesWorthGoesBack) {
    Look();
    const auto heapTop = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    // As a software driver gathers a frame's triangles and lets them go once it is drawn.
    constexpr std::size_t BLOCK = 64 << 10, BLOCKS = Screen::FRAME_MEMORY / BLOCK / 2;
    int shrunk = 0;
    for (int frame = 0; frame < 3; ++frame) {
        std::vector<void*> blocks;
        // Blocks of 64 KiB are below glibc's default size for separate mappings, so they come from
        // the heap, whose end sbrk(0) gives. Writing to them makes the system back their pages.
        for (std::size_t i = 0; i < BLOCKS; ++i) blocks.push_back(std::memset(std::malloc(BLOCK), 1, BLOCK));
        const std::uintptr_t top = heapTop();
        for (void* block : blocks) std::free(block);
        shrunk += heapTop() < top;
    }
    EXPECT_EQ(shrunk, 0);

    // hblkhd counts the bytes in blocks mapped on their own. Freeing such a block returns it at
    // once, so a picture's worth has to be mapped and not taken from the heap.
    const std::size_t mapped = mallinfo2().hblkhd;
    void* picture = std::memset(std::malloc(Screen::FRAME_MEMORY), 1, Screen::FRAME_MEMORY);
    EXPECT_GE(mallinfo2().hblkhd, mapped + Screen::FRAME_MEMORY);
    std::free(picture);
    EXPECT_EQ(mallinfo2().hblkhd, mapped);
}

TEST_F(DrawingTest, WhatAThreadBesideTheFrameLetsGoServesTheNextFrameAndIsNotKeptApart) {
    Look();
    constexpr std::size_t BLOCK = 64 << 10, BLOCKS = Screen::FRAME_MEMORY / BLOCK / 2;
    const auto takeAndLetGo = [] {
        std::vector<void*> blocks;
        for (std::size_t i = 0; i < BLOCKS; ++i) blocks.push_back(std::memset(std::malloc(BLOCK), 1, BLOCK));
        for (void* block : blocks) std::free(block);
    };
    takeAndLetGo();  // a frame's worth, now kept free
    const std::size_t held = mallinfo2().arena;
    std::jthread(takeAndLetGo).join();  // as a loader decodes a picture and lets it go
    // Had the thread filled a heap of its own, the bytes that malloc holds could grow by BLOCKS *
    // BLOCK; below a quarter of that, it must have reused mostly what was already free.
    EXPECT_LT(mallinfo2().arena, held + BLOCKS * BLOCK / 4);
}
#endif

TEST_F(DrawingTest, MissingArtIsAnError) {
    EXPECT_THROW(Sprite{"app/cast/unicorn"}, std::runtime_error);
    EXPECT_THROW(Sprite{"no/such/sheet"}, std::runtime_error);
}

}  // namespace
}  // namespace engine
