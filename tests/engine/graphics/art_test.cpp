#include <atomic>
#include <future>
#include <thread>

#include <SDL2/SDL.h>

#include "engine/core/assets.h"
#include "engine/core/background.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/loaded_libraries.h"

namespace engine {
namespace {

/// The size of a sheet's plain atlas, from its first line.
IVec2 PlainSize(const std::string& sheet) {
    std::istringstream header(ReadAsset("art/" + sheet + ".atlas"));
    std::string word;
    IVec2 size;
    header >> word >> size.x >> size.y;
    return size;
}

/// A ring in a large clear box, and the same sprite as an atlas holds it: only the part around the ring, with
/// a clear rim, among other sprites' texels, and the box's place given by texture coordinates that reach past
/// that part.
struct RingSprites {
    static constexpr IVec2 BOX{80, 60};
    static constexpr IVec2 KEPT_CORNER{24, 8};
    static constexpr IVec2 KEPT{40, 36};
    // The kept part's place in its atlas, whose outermost texels belong to a blue neighbour.
    static constexpr int PLACE = 8;
    static constexpr int NEIGHBOUR = 4;

    RingSprites() {
        Picture box = Picture::Filled(BOX.x, BOX.y, CLEAR);
        Picture atlas = Picture::Filled(KEPT.x + 2 * PLACE, KEPT.y + 2 * PLACE, Color::Hex(0x2040FF));
        for (int y = NEIGHBOUR; y < atlas.height - NEIGHBOUR; ++y) {
            for (int x = NEIGHBOUR; x < atlas.width - NEIGHBOUR; ++x)
                std::fill_n(atlas.rgba.begin() + (y * atlas.width + x) * 4, 4, 0);
        }
        for (int y = 0; y < BOX.y; ++y) {
            for (int x = 0; x < BOX.x; ++x) {
                const float from = glm::distance(Vec2{x, y} + 0.5f, Vec2{44, 26});
                if (from > 15 || from < 6) continue;
                const std::array<std::uint8_t, 4> texel{255, static_cast<std::uint8_t>(x * 3), 40,
                                                        static_cast<std::uint8_t>(from > 14 ? 128 : 255)};
                std::ranges::copy(texel, box.rgba.begin() + (y * BOX.x + x) * 4);
                const IVec2 at = IVec2{x, y} - KEPT_CORNER + PLACE;
                std::ranges::copy(texel, atlas.rgba.begin() + (at.y * atlas.width + at.x) * 4);
            }
        }
        whole = Texture::FromPicture(box);
        trimmed = Texture::FromPicture(atlas);
        const Vec2 corner = Vec2{PLACE} - Vec2{KEPT_CORNER}, extent{BOX}, size{atlas.width, atlas.height};
        trimmed.uv = {(corner + Vec2{0, extent.y}) / size, (corner + Vec2{extent.x, 0}) / size};
        trimmed.size = whole.size;
        const Vec2 far = Vec2{BOX - KEPT_CORNER - KEPT};
        trimmed.opaque = {Vec2{KEPT_CORNER.x, far.y} / extent, 1.f - Vec2{far.x, KEPT_CORNER.y} / extent};
    }

    Sprite whole;
    Sprite trimmed;
};

/// Its camera shows 50 pixels to a world unit, or half a pixel to a canvas unit: the art's least density.
class ArtTest : public EngineTest {
protected:
    ArtTest() {
        Painter::measureMagnification = true;
        driver.drawsEveryFrame = true;
    }
    ~ArtTest() override { Painter::measureMagnification = false; }

    void Resize(IVec2 size) {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
        Screen::Get().FollowWindow();
    }

    Camera& camera = Scene().AddChild("Camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(ArtTest, MagnificationIsTheMostPixelsThatATexelTakes) {
    const Sprite picture = Texture::FromPicture(Picture::Filled(100, 100, WHITE));
    Object& sprite = AddSprite(Scene(), picture);
    Look();
    Painter::TakeLargestMagnification();

    // 100 texels over 100 canvas units, one world unit: 50 pixels.
    Look();
    EXPECT_FLOAT_EQ(Painter::TakeLargestMagnification(), 0.5f);
    EXPECT_EQ(Painter::TakeLargestMagnification(), 0) << "it counts from the last call";

    sprite.SetScale(3);
    Look();
    EXPECT_NEAR(Painter::TakeLargestMagnification(), 1.5f, 1e-4f);

    // Squeezed one way and stretched the other, the stretch counts.
    sprite.localScale = {0.5f, 5, 1};
    Look();
    EXPECT_NEAR(Painter::TakeLargestMagnification(), 2.5f, 1e-4f);
}

TEST_F(ArtTest, AStretchedNineSliceCountsItsBorderOnly) {
    Sprite panel = Texture::FromPicture(Picture::Filled(40, 40, WHITE));
    panel.border = {10, 10, 10, 10};
    Object& canvas = AddCanvas(Scene());
    canvas.AddChild("Wide").Place(anchor::CENTRE, {0, 0}, {1000, 300}).Add<Image>(panel, Image::Fit::STRETCH);
    Look();
    EXPECT_NEAR(Painter::TakeLargestMagnification(), 0.5f, 1e-3f) << "a canvas unit is half a pixel";
}

TEST_F(ArtTest, TheAtlasFollowsTheScreenIntoAFinerDensity) {
    // Off screen, the picture keeps the size it started with, so the sprite sits where it is seen on both.
    const Sprite head{"app/puppet/kiro_head"};
    AddSprite(Scene(), head, {-4, -3});
    const Picture before = Look();
    ASSERT_GT(before.At(480 - 200, 270 + 150 - 20).g, 0.5f) << "Kiro's lagoon green";
    const IVec2 plain = PlainSize("app/puppet");
    EXPECT_EQ(head.texture->Size(), IVec2(Vec2{plain} * 0.75f)) << "half a pixel to a unit takes the least";
    EXPECT_LE(Painter::TakeLargestMagnification(), 1);

    // 2560 x 1600 shows 1.33 pixels to a unit: the sprite takes the atlas of 1.5 while the old one is shown.
    Resize({2560, 1600});
    driver.Until("the finer atlas", [&] {
        driver.Frames();
        return head.texture->Size() != IVec2(Vec2{plain} * 0.75f);
    });
    EXPECT_EQ(head.texture->Size(), IVec2(Vec2{plain} * 1.5f));
    Painter::TakeLargestMagnification();
    const Picture after = Look();
    EXPECT_LE(Painter::TakeLargestMagnification(), 1);
    // The same part of the sprite, 0.4 units above its pivot, where a unit is 50 pixels before and 148 after.
    EXPECT_THAT(after.At(1280 - 4 * 148, 800 + 3 * 148 - 59), IsAbout(before.At(480 - 200, 270 + 150 - 20)));

    Resize({960, 540});
    driver.Until("the coarser atlas", [&] {
        driver.Frames();
        return head.texture->Size() == IVec2(Vec2{plain} * 0.75f);
    });
}

TEST_F(ArtTest, AnAtlasMadeAgainForAnotherScreenWhileItIsNotShownLetsGoOfBoth) {
    const Sprite head{"app/puppet/kiro_head"};
    Object& sprite = AddSprite(Scene(), head);
    driver.Frames();
    ASSERT_TRUE(head.texture->OnCard());
    sprite.localPosition.x = 40;
    Resize({2560, 1600});
    driver.Wait(6);
    EXPECT_FALSE(head.texture->Resident()) << "neither the old texels nor those made for the finer screen";

    sprite.localPosition.x = 0;
    driver.Until("the finer atlas", [&] {
        driver.Frames();
        return head.texture->OnCard();
    });
    EXPECT_EQ(head.texture->Size(), IVec2(Vec2{PlainSize("app/puppet")} * 1.5f));
    Resize({960, 540});
}

/// The names of a sheet's sprites, from its plain atlas.
std::vector<std::string> SpritesOf(const std::string& sheet) {
    std::istringstream atlas(ReadAsset("art/" + sheet + ".atlas"));
    std::string word, line;
    IVec2 size;
    int mipmaps = 0, count = 0;
    atlas >> word >> size.x >> size.y >> mipmaps >> count;
    std::getline(atlas, line);
    std::vector<std::string> names;
    for (int i = 0; i < count && std::getline(atlas, line); ++i)
        names.push_back(line.substr(0, line.find(' ')));
    return names;
}

TEST_F(ArtTest, WhatASpriteCallsSolidHidesWhatLiesBehindItInEveryDensity) {
    // Sprites of several sheets, each before a backdrop that changes colour, as large as the sprite's solid
    // part and a few pixels less, and before that one as large as the sprite. Hidden, the first is not drawn
    // again, so any texel there that lets a little through, in any density or smaller copy of the art, would
    // leave its old colour showing; the second shows beside the solid part, which must be drawn again.
    constexpr float CELL = 130, SHORT_OF_IT = 14, LEAST = 20;
    Object& canvas = AddCanvas(Scene());
    std::vector<Panel*> backdrops, behind;
    // Each sheet's texture and the size of its plain atlas.
    std::vector<std::pair<std::shared_ptr<Texture>, IVec2>> sheets;
    constexpr int COLUMNS = 13;
    for (const std::string sheet :
         {"robot/toys", "media/listening", "app/cast", "media/topics", "app/entries", "world/town"}) {
        for (const std::string& name : SpritesOf(sheet)) {
            const Sprite sprite{sheet + "/" + name};
            const Vec2 shown = sprite.size * std::min(CELL / sprite.size.x, CELL / sprite.size.y);
            const Rect drawn = Rect::Around(Vec2{0}, shown);
            const Rect solid =
                Rect{drawn.At(sprite.solid.min), drawn.At(sprite.solid.max)}.Grown(Vec2{-SHORT_OF_IT});
            if (sprite.solid.Empty() || solid.Size().x < LEAST || solid.Size().y < LEAST) continue;
            const auto at = static_cast<int>(backdrops.size());
            Object& cell = AddBox(canvas, "Cell", anchor::CENTRE,
                                  {-840 + 140.f * (at % COLUMNS), 440 - 140.f * (at / COLUMNS)}, Vec2{CELL});
            behind.push_back(&cell.Add<Panel>(BLACK));
            backdrops.push_back(
                &AddBox(cell, "Backdrop", anchor::CENTRE, solid.Centre(), solid.Size()).Add<Panel>(BLACK));
            AddFill(cell, "Sprite").Add<Image>(sprite);
            if (sheets.empty() || sheets.back().first != sprite.texture)
                sheets.emplace_back(sprite.texture, PlainSize(sheet));
        }
    }
    ASSERT_GE(backdrops.size(), 45u);
    const std::size_t apart = backdrops.size() / 3;
    Look();

    for (const auto& [size, density] :
         {std::pair{IVec2{960, 540}, 0.75f}, {IVec2{1920, 1080}, 1.f}, {IVec2{2560, 1600}, 1.5f}}) {
        Resize(size);
        driver.Until("the atlases of the screen's density", [&] {
            driver.Frames();
            return std::ranges::all_of(sheets, [&](const auto& sheet) {
                return sheet.first->OnCard() && sheet.first->Size() == IVec2(Vec2{sheet.second} * density);
            });
        });
        int presented = 0;
        for (std::size_t first = 0; first < 2 * apart; ++first) {
            // Three far apart at once, each in the other colour: the hidden ones, and then those beside.
            std::vector<Panel*>& flipped = first < apart ? backdrops : behind;
            for (std::size_t i = first % apart; i < flipped.size(); i += apart)
                flipped[i]->color = flipped[i]->color == BLACK ? WHITE : BLACK;
            const int before = Screen::Get().Presented();
            driver.Frames();
            if (first < apart) presented += Screen::Get().Presented() - before;
            const Picture updated = Look();
            Screen::Get().Invalidate();
            ASSERT_EQ(updated.rgba, Look().rgba) << "at " << size.x << " with the sprite " << first;
            // The picture drawn whole for the comparison is shown now.
            driver.Frames();
        }
        EXPECT_LT(presented, static_cast<int>(apart) / 4)
            << "at " << size.x << ": hidden changes show nothing new";
    }
}

TEST_F(ArtTest, ACardThatCannotHoldTheFinerAtlasTakesTheFinestThatItHolds) {
    const Sprite head{"app/puppet/kiro_head"};
    AddSprite(Scene(), head, {-4, -3});
    const Picture before = Look();
    const IVec2 plain = PlainSize("app/puppet");
    PretendLargestTextureSide(std::max(plain.x, plain.y) * 3 / 2 - 1);

    // 2560 x 1600 asks for 1.5, which this card cannot hold.
    Resize({2560, 1600});
    driver.Until("another atlas", [&] {
        driver.Frames();
        return head.texture->Size() != IVec2(Vec2{plain} * 0.75f);
    });
    EXPECT_EQ(head.texture->Size(), plain);
    EXPECT_THAT(Look().At(1280 - 4 * 148, 800 + 3 * 148 - 59), IsAbout(before.At(480 - 200, 270 + 150 - 20)));

    PretendLargestTextureSide(0);
    driver.Until("the finer atlas once the card holds it", [&] {
        driver.Frames();
        return head.texture->Size() == IVec2(Vec2{plain} * 1.5f);
    });
}

TEST_F(ArtTest, AnAtlasThatIsNotDrawnLetsGoAndComesBackWhenShown) {
    const Sprite head{"app/puppet/kiro_head"};
    Object& sprite = AddSprite(Scene(), head);
    const Picture shown = Look();
    const std::size_t inUse = Texture::BytesInUse();
    const std::size_t atlas = head.texture->Size().x * head.texture->Size().y * 4;
    ASSERT_TRUE(head.texture->Resident());

    sprite.SetActive(false);
    driver.Wait(3);
    EXPECT_TRUE(head.texture->Resident()) << "a few seconds away keep it";
    driver.Wait(3);
    EXPECT_FALSE(head.texture->Resident());
    EXPECT_EQ(Texture::BytesInUse(), inUse - atlas);

    sprite.SetActive(true);
    driver.Until("the atlas is back", [&] {
        driver.Frames();
        return head.texture->Resident();
    });
    EXPECT_GE(Texture::BytesInUse(), inUse);
    EXPECT_THAT(Look().At(480, 270), IsAbout(shown.At(480, 270)));
}

TEST_F(ArtTest, AtlasesLeftUndrawnTogetherLetGoOneAFrame) {
    const Sprite head{"app/puppet/kiro_head"}, toy{"robot/toys/window"};
    ASSERT_NE(head.texture, toy.texture);
    Object& shown = Scene().AddChild("Shown");
    AddSprite(shown, head);
    AddSprite(shown, toy, {4, 0});
    driver.Frames();
    ASSERT_TRUE(head.texture->OnCard() && toy.texture->OnCard());

    shown.SetActive(false);
    driver.Until("one lets go", [&] { return !head.texture->OnCard() || !toy.texture->OnCard(); });
    EXPECT_NE(head.texture->OnCard(), toy.texture->OnCard()) << "one in that frame";
    driver.Frames();
    EXPECT_FALSE(head.texture->OnCard() || toy.texture->OnCard()) << "the other in the next";
}

TEST_F(ArtTest, ATrimmedSpriteShowsWhatTheWholeOneShows) {
    const RingSprites ring;
    ASSERT_TRUE(ring.trimmed.Trimmed());
    Object& canvas = AddCanvas(Scene());
    // Each way in which a sprite reaches the screen: placed, mirrored, turned and scaled; cropped to cover a
    // box, filled from the left, and with a shadow, which fill an outline with it.
    const auto show = [&](const Sprite& sprite) {
        Object& shown = Scene().AddChild("Shown");
        AddSprite(shown, sprite, {-6, 2});
        AddSprite(shown, sprite, {-2, 2}).Get<SpriteRenderer>().flipX = true;
        AddSprite(shown, sprite, {2, 2}).SetScale(1.7f).localRotation = Euler({0, 0, 30});
        Object& boxes = canvas.AddChild("Boxes");
        boxes.AddChild("Cover")
            .Place(anchor::CENTRE, {-500, -300}, {160, 300})
            .Add<Image>(sprite, Image::Fit::COVER);
        boxes.AddChild("Filled").Place(anchor::CENTRE, {0, -300}, {320, 240}).Add<Image>(sprite).fillAmount =
            0.6f;
        boxes.AddChild("Shadowed").Place(anchor::CENTRE, {500, -300}, {320, 240}).Add<Image>(sprite).shadow =
            BLACK.WithAlpha(0.5f);
        const Picture picture = Look();
        shown.Destroy();
        boxes.Destroy();
        return picture;
    };
    const Picture whole = show(ring.whole);
    const Picture trimmed = show(ring.trimmed);
    // An outline's soft rim, a pixel wide, may take a slightly other shade where its edge crosses the side
    // of the kept part, as the fill's edge does here: the rim is cut there into other triangles.
    int differing = 0, drawn = 0;
    float most = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            const Color a = whole.At(x, y), b = trimmed.At(x, y);
            const float off = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            drawn += a.r > 0.5f;
            differing += off > 3 / 255.f;
            most = std::max(most, off);
        }
    }
    EXPECT_GT(drawn, 3000) << "the red rings are on the screen";
    EXPECT_LE(differing, 12) << "only along the rim";
    EXPECT_LT(most, 0.12f);
}

TEST_F(ArtTest, AnAtlasFarOffTheScreenLetsGoAndIsBackBeforeItComesIntoView) {
    // The screen is 19.2 world units wide; what lies within half of that beside it counts as in use.
    const Sprite head{"app/puppet/kiro_head"};
    Object& sprite = AddSprite(Scene(), head);
    const Picture shown = Look();

    sprite.localPosition.x = 40;
    driver.Wait(6);
    EXPECT_FALSE(head.texture->Resident()) << "painted far off the screen, it is not drawn";

    sprite.localPosition.x = 14;
    driver.Wait(0.5f);
    sprite.localPosition.x = 0;
    driver.Frames();
    EXPECT_THAT(Look().At(480, 270), IsAbout(shown.At(480, 270))) << "there in its first frame on the screen";
    sprite.localPosition.x = 14;
    driver.Wait(6);
    EXPECT_TRUE(head.texture->Resident()) << "beside the screen, it is kept";
}

TEST_F(ArtTest, ACameraThatMovesSlowlyUpAndDownKeepsLessArtAboveAndBelowItButAsMuchBesideIt) {
    // The view is 10.8 world units high; the head lies half of its half-height below the lower edge.
    const Sprite head{"app/puppet/kiro_head"};
    Object& sprite = AddSprite(Scene(), head);
    const Picture shown = Look();
    for (const auto& [within, kept] : {std::pair{Vec2{1, 1}, true}, {Vec2{1, 0.2f}, false}}) {
        camera.artInUseWithin = within;
        sprite.localPosition = {0, -9, 0};
        driver.Wait(6);
        EXPECT_EQ(head.texture->Resident(), kept) << within.y;
    }

    sprite.localPosition = {0, -6.8f, 0};
    driver.Wait(0.5f);
    sprite.localPosition = {0, 0, 0};
    driver.Frames();
    EXPECT_THAT(Look().At(480, 270), IsAbout(shown.At(480, 270))) << "just below, it was made again in time";
    sprite.localPosition = {14, 0, 0};
    driver.Wait(6);
    EXPECT_TRUE(head.texture->Resident()) << "beside the screen, it is kept";
}

/// Coral texels for a sprite of 100 canvas units, that count who made them and where.
struct CountedTexels {
    Texture::Texels operator()() {
        ++made;
        madeHere = std::this_thread::get_id() == mainLoop;
        Picture coral = Picture::Filled(SIDE, SIDE, Color{1, 0.478f, 0.42f});
        return std::move(coral.rgba);
    }

    static constexpr int SIDE = 100;
    std::thread::id mainLoop = std::this_thread::get_id();
    std::atomic<int> made = 0;
    std::atomic<bool> madeHere = false;
};

TEST_F(ArtTest, TexelsMadeAheadAreMadeOnceByWhoeverComesFirst) {
    CountedTexels texels;
    const Color coral = Picture::Filled(1, 1, Color{1, 0.478f, 0.42f}).At(0, 0);
    const auto made = [&] {
        auto texture = std::make_shared<Texture>(IVec2{CountedTexels::SIDE}, Texture::Format{},
                                                 [&] { return texels(); });
        texture->MakeAhead();
        return texture;
    };

    // Beside the main loop, before the texture is drawn.
    Object& early = AddSprite(Scene(), Sprite{made()});
    for (int tries = 0; texels.made == 0 && tries < 500; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(texels.made, 1);
    EXPECT_FALSE(texels.madeHere);
    EXPECT_THAT(Look().At(480, 270), IsAbout(coral));
    EXPECT_EQ(texels.made, 1);
    early.Destroy();

    // Drawn while the other threads are busy, it is made here at once, and not once more when they are free.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    for (int busy = 0; busy < 8; ++busy)
        Background::Get().Run(
            [released] {
                released.wait();
                return 0;
            },
            [](int) {});
    texels.made = 0;
    AddSprite(Scene(), Sprite{made()});
    EXPECT_THAT(Look().At(480, 270), IsAbout(coral));
    EXPECT_EQ(texels.made, 1);
    EXPECT_TRUE(texels.madeHere);
    release.set_value();
    driver.Until("the other threads are free", [&] {
        driver.Frames();
        return !Background::Get().Busy();
    });
    EXPECT_EQ(texels.made, 1);
}

SceneCatalogue SceneWithKiro() {
    SceneCatalogue scenes;
    scenes.Add({"Kiro", [](Object& scene) {
                    scene.AddChild("Camera", {0, 0, -10}).Add<Camera>();
                    AddSprite(scene, Sprite{"app/puppet/kiro_head"}, {-4, -3});
                    AddSprite(scene, Sprite{"app/splash/title"}).SetActive(false);
                }});
    return scenes;
}

/// A running scene with a camera, and a scene with Kiro that can be built behind it.
class SceneBehindTest : public EngineTest {
protected:
    SceneBehindTest() : EngineTest(SceneWithKiro()) {
        driver.drawsEveryFrame = true;
        Scene().AddChild("Camera", {0, 0, -10}).Add<Camera>();
    }
};

TEST_F(SceneBehindTest, ItsAtlasesAreMadeBesideTheRunningSceneAndThoseItDoesNotShowAreLetGo) {
    driver.Frames();
    const std::size_t sentHere = Texture::BytesSentHere();
    const auto load = Stage::Get().LoadInBackground("Kiro");
    load->allowActivation = false;
    driver.Frames();
    ASSERT_EQ(load->progress, SceneLoad::READY);
    EXPECT_TRUE(Background::Get().Busy()) << "its atlases are being decoded";
    const Sprite head{"app/puppet/kiro_head"}, title{"app/splash/title"};
    const std::uint64_t headBefore = head.texture->Version(), titleBefore = title.texture->Version();
    driver.Until("the decoding is done", [&] {
        driver.Frames();
        return !Background::Get().Busy();
    });
    EXPECT_TRUE(head.texture->Resident() && title.texture->Resident());
    // They go to the card beside the frames before the scene is shown, and no frame sends them itself.
    driver.Until("they are on the card", [&] {
        driver.Frames();
        return head.texture->OnCard() && title.texture->OnCard();
    });
    EXPECT_NE(head.texture->Version(), headBefore);
    EXPECT_NE(title.texture->Version(), titleBefore);
    const IVec2 smaller = glm::min(head.texture->Size(), title.texture->Size());
    EXPECT_LT(Texture::BytesSentHere() - sentHere, std::size_t{4} * smaller.x * smaller.y);

    load->allowActivation = true;
    driver.Frames();
    EXPECT_GT(Look().At(480 - 200, 270 + 150 - 20).g, 0.5f) << "Kiro's lagoon green";
    driver.Wait(6);
    EXPECT_TRUE(head.texture->Resident());
    EXPECT_FALSE(title.texture->Resident()) << "what the scene does not show gives its texels back";
}

/// An engine whose OpenGL starts as it is made, with a camera and no picture yet.
class FirstPictureTest : public testing::Test {
protected:
    FirstPictureTest() {
        driver.drawsEveryFrame = true;
        scene.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    }

    TempFolder folder;
    Engine running{{.dataFolder = folder.Root(),
                    .device = std::make_unique<RecordingDevice>(DeviceSettings{}),
                    .screen = {.size = {960, 540}, .startAtOnce = true},
                    .audio = AudioOutput::LOOPBACK}};
    drive::Driver driver{running};
    Object& scene = Stage::Get().Scene();
};

TEST_F(FirstPictureTest, ItsAtlasesAreDecodedWhileOpenGLStartsAndItLacksNone) {
    AddSprite(scene, Sprite{"app/puppet/kiro_head"}, {-4, -3});
    EXPECT_TRUE(Background::Get().Busy()) << "the atlas is being decoded";
    driver.Frames();
    EXPECT_EQ(Screen::Get().Presented(), 1);
    EXPECT_GT(Screen::Get().Capture().At(480 - 200, 270 + 150 - 20).g, 0.5f) << "Kiro's lagoon green";

    // Later art is decoded when it is first drawn, as it was before.
    driver.Until("the decoding is delivered", [&] {
        driver.Frames();
        return !Background::Get().Busy();
    });
    AddSprite(scene, Sprite{"app/splash/title"});
    EXPECT_FALSE(Background::Get().Busy());
}

// Atlases are no picture files, so opening the picture codecs before it would only delay it.
TEST_F(FirstPictureTest, NeedsNoPictureCodecs) {
    // In a process of its own, so that no other test has decoded a picture yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            AddSprite(scene, Sprite{"app/puppet/kiro_head"}, {-4, -3});
            driver.Frames();
            const bool drawn = Screen::Get().Capture().At(480 - 200, 270 + 150 - 20).g > 0.5f;
            std::exit(drawn && !test::LibraryLoaded("libSDL2_image") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(FirstPictureTest, ArtDecodedAheadThatItDoesNotShowIsLetGoAfterIt) {
    const Sprite shown{"app/puppet/kiro_head"};
    AddSprite(scene, shown, {-4, -3});
    const Sprite later{"app/splash/title"};
    const std::size_t bothAtlases = Texture::BytesInUse();

    driver.Frames(2);
    EXPECT_TRUE(shown.texture->Resident());
    EXPECT_FALSE(later.texture->Resident()) << "what the first picture does not show holds no texels";
    EXPECT_LT(Texture::BytesInUse(), bothAtlases);

    AddSprite(scene, later);
    driver.Frames();
    EXPECT_TRUE(later.texture->Resident()) << "it is made when it is first drawn";
}

}  // namespace
}  // namespace engine
