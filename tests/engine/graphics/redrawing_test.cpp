#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_queue.h"
#include "engine/graphics/line.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/mesh_shapes.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0};

/// Counts its frames, and the calls that come due.
class Ticker : public Component {
public:
    int frames = 0;
    int due = 0;

    void OnStart() override { StartRoutine(Tick()); }
    void OnFrame() override { ++frames; }

private:
    Routine Tick() {
        for (;;) {
            co_await Seconds{0.1f};
            ++due;
        }
    }
};

Sprite Filled(Color color, int size = 64) {
    return Texture::FromPicture(Picture::Filled(size, size, color));
}

/// Streaks that fly several pixels a frame, shown at that many poses a second.
ParticleStyle Streaks(float posesPerSecond) {
    return ParticleStyle{.perSecond = 30,
                         .playOnStart = true,
                         .area = {0, 4, 0},
                         .direction = RIGHT,
                         .speed = {6},
                         .life = {2},
                         .size = {0.1f},
                         .stretch = 0.1f,
                         .posesPerSecond = posesPerSecond};
}

class RedrawingTest : public EngineTest {
protected:
    RedrawingTest() { driver.drawsEveryFrame = true; }

    /// The frames that showed a new picture.
    int Presented(int frames) {
        const int before = Screen::Get().Presented();
        driver.Frames(frames);
        return Screen::Get().Presented() - before;
    }

    /// The frames that showed a new picture, each of which must be on the beat.
    int PresentedOnlyOnBeats(int frames) {
        int shown = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const bool onBeat = (Clock::Get().Frame() + 1) % PixelSteps::BEAT_FRAMES == 0;
            const int now = Presented(1);
            shown += now;
            if (!onBeat && now > 0) ADD_FAILURE() << "a new picture off the beat at frame " << frame;
        }
        return shown;
    }

    /// The picture as it has been brought up to date, beside the one drawn whole.
    static std::pair<Picture, Picture> UpdatedAndWhole() {
        Picture updated = Look();
        Screen::Get().Invalidate();
        return {std::move(updated), Look()};
    }

    Camera& camera = Scene().AddChild("Camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(RedrawingTest, AStillSceneShowsNothingNewWhileItsLogicRuns) {
    Object& square = AddSprite(Scene(), Filled(RED));
    auto& ticker = Scene().Add<Ticker>();
    EXPECT_EQ(Presented(1), 1);

    EXPECT_EQ(Presented(60), 0);
    EXPECT_EQ(ticker.frames, 61);
    EXPECT_GE(ticker.due, 9);

    // A move, a tint and a texture that changes are each shown once.
    square.localPosition.x = 1;
    EXPECT_EQ(Presented(5), 1);
    square.Get<SpriteRenderer>().color = GREEN;
    EXPECT_EQ(Presented(5), 1);
    const auto film = Texture::Target({4, 4});
    AddBox(AddCanvas(Scene()), "Film", anchor::TOP_LEFT, {100, -100}, {200, 200}).Add<Image>(film);
    EXPECT_EQ(Presented(5), 1);
    const Picture frame = Picture::Filled(4, 4, GREEN);
    film->WriteWhenDrawn(frame.rgba);
    EXPECT_EQ(Presented(5), 1);
    EXPECT_THAT(Look().At(50, 50), IsAbout(GREEN));

    // Uncovered, the window is drawn again.
    Screen::Get().Invalidate();
    EXPECT_EQ(Presented(5), 1);
}

TEST_F(RedrawingTest, PreparingTheWaysOfDrawingNeitherChangesNorShowsThePicture) {
    // Red over the whole picture, the corner where the ways are prepared while nothing changes included.
    AddSprite(Scene(), Filled(RED)).SetScale(40);
    EXPECT_EQ(Presented(1), 1);
    const Picture first = Look();
    ASSERT_THAT(first.At(1, 1), IsAbout(RED));
    ASSERT_THAT(first.At(1, first.height - 2), IsAbout(RED));
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_EQ(Presented(1), 0);
        EXPECT_EQ(Look().rgba, first.rgba) << "after frame " << frame;
    }
}

TEST_F(RedrawingTest, WhatIsDrawnAgainInPiecesIsWhatDrawingItWholeGives) {
    // Things that move over each other, half transparent, far apart and close together, with a text that
    // changes and a second camera's picture; and a band from one texture with two of them at its ends, which
    // is drawn in one piece through pieces of the picture far apart.
    const Sprite band = Filled(WHITE, 16);
    AddSprite(Scene(), band, {0, -2}, WHITE.WithAlpha(0.5f)).localScale = {80, 1, 1};
    std::vector<Object*> movers{&AddSprite(Scene(), band, {-6, -2}), &AddSprite(Scene(), band, {6, -2})};
    for (int i = 0; i < 12; ++i) {
        movers.push_back(&AddSprite(Scene(), Filled(i % 2 ? RED : GREEN, 16 + 8 * i),
                                    {i - 6.f, (i % 3) - 1.f}, WHITE.WithAlpha(0.6f)));
    }
    AddSprite(Scene(), Filled(WHITE, 32), {7, 3}).layer = 3;
    auto& second = Scene().AddChild("Second", {7, 3, -10}).Add<Camera>();
    second.layerMask = 1 << 3;
    second.halfHeight = 1;
    second.target = Texture::Target({32, 32});
    camera.layerMask = 1;
    Object& canvas = AddCanvas(Scene());
    AddBox(canvas, "Monitor", anchor::TOP_RIGHT, {-50, -50}, {160, 160}).Add<Image>(second.target);
    auto& label = AddBox(canvas, "Count", anchor::BOTTOM_LEFT, {200, 100}, {400, 100}).Add<Label>("0");

    for (int frame = 1; frame <= 40; ++frame) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            // Some every frame, some now and then, and some by less than a pixel.
            if (frame % (i % 4 + 1) == 0)
                movers[i]->localPosition += Vec3{0.013f * static_cast<float>(i), 0.05f, 0};
        }
        if (frame % 7 == 0) second.Owner().localPosition.x += 0.2f;
        if (frame % 5 == 0) label.text = std::to_string(frame * 37);
        driver.Frames();
        if (frame % 3 != 0) continue;
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }
}

TEST_F(RedrawingTest, PiecesBeyondTheFirstCamerasBackgroundAreClearedAsTheWholePictureIs) {
    // The first camera fills only the left half with its colour; half transparent boxes on the canvas move
    // within it, across its edge and beside it, in one piece and in several.
    camera.viewport = {{0, 0}, {0.5f, 1}};
    camera.background = GREEN;
    AddSprite(Scene(), Filled(RED, 16), {-1, 0});
    Object& canvas = AddCanvas(Scene());
    std::vector<Object*> boxes;
    for (const Vec2& anchorPoint : {anchor::LEFT, anchor::CENTRE, anchor::RIGHT}) {
        Object& box = AddBox(canvas, "Box", anchorPoint, {0, 0}, {120, 120});
        box.Add<Image>(Filled(WHITE)).color = WHITE.WithAlpha(0.5f);
        boxes.push_back(&box);
    }
    driver.Frames();
    for (int frame = 0; frame < 6; ++frame) {
        // All three, and then the one across the edge alone.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (frame < 3 || i == 1) boxes[i]->localPosition += Vec3{5, 7, 0};
        }
        driver.Frames();
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }
}

TEST_F(RedrawingTest, PiecesFarApartStayApartOverManyFrames) {
    // Two things move apart over a line of many points, which is drawn once over the pieces around them and
    // what lies between; the pixels that they left, between, were pieces many frames ago.
    auto& line = Scene().AddChild("Line").Add<Line>();
    for (int i = 0; i <= 2000; ++i) line.points.push_back({i / 125.f - 8, 0, 0});
    line.width = 0.3f;
    line.color = WHITE.WithAlpha(0.5f);
    const Sprite square = Filled(RED, 16);
    Object& left = AddSprite(Scene(), square, {-1, 0});
    Object& right = AddSprite(Scene(), square, {1, 0});
    for (int frame = 1; frame <= 320; ++frame) {
        left.localPosition.x -= 0.016f;
        right.localPosition.x += 0.016f;
        driver.Frames();
        if (frame % 40 != 0) continue;
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }
}

TEST_F(RedrawingTest, WhereDrawsComeAndGoOnlyTheyAndWhatChangedAreDrawnAgain) {
    // A row of squares, as particles are: the first and the last move while one between them comes or goes.
    Object& canvas = AddCanvas(Scene());
    std::vector<Object*> row;
    for (int i = 0; i < 12; ++i) {
        Object& square = AddBox(canvas, "Square", anchor::BOTTOM_LEFT, {60 + 150.f * i, 300}, {80, 80});
        square.Add<Image>(Filled(i % 2 ? RED : GREEN));
        row.push_back(&square);
    }
    driver.Frames();
    // Of one square, with the pixel all round; the whole row is twelve.
    constexpr float SQUARE = 42 * 42;
    for (Object* changing : {row[4], row[4], row[7], row[8], row[7]}) {
        changing->SetActive(!changing->Active());
        row.front()->localPosition.y += 4;
        row.back()->localPosition.y += 4;
        driver.Frames();
        EXPECT_LE(Screen::Get().RedrawnPixels(), 4 * SQUARE);
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba);
    }
}

TEST_F(RedrawingTest, ChangesThatOverlapInAChainAreDrawnAgainInTheirOwnPieces) {
    // Half transparent squares on a slant, each over the next, all changing: the box around the chain is
    // nearly three times what they cover, and each pixel of an overlap is drawn once.
    Object& canvas = AddCanvas(Scene());
    std::vector<Image*> chain;
    for (int i = 0; i < 5; ++i) {
        Object& square =
            AddBox(canvas, "Square", anchor::BOTTOM_LEFT, {100 + 150.f * i, 100 + 120.f * i}, {200, 200});
        chain.push_back(&square.Add<Image>(Filled(WHITE)));
    }
    driver.Frames();
    // Of one square, with the pixel all round.
    constexpr float SQUARE = 102 * 102;
    for (int frame = 0; frame < 4; ++frame) {
        for (Image* square : chain) square->color = (frame % 2 ? RED : GREEN).WithAlpha(0.5f + 0.1f * frame);
        driver.Frames();
        EXPECT_GT(Screen::Get().RedrawnPixels(), 4 * SQUARE);
        EXPECT_LE(Screen::Get().RedrawnPixels(), 5 * SQUARE);
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }
}

TEST_F(RedrawingTest, ABatchIsDrawnOnlyInThePiecesWhereItsOwnDrawsLie) {
    // A row of squares from one texture is one batch as wide as the screen; two small things move in the gaps
    // between them, far apart. The row draws nothing in their pieces, so it is not drawn at all.
    Object& canvas = AddCanvas(Scene());
    const Sprite square = Filled(RED);
    for (int i = 0; i < 12; ++i)
        AddBox(canvas, "Square", anchor::BOTTOM_LEFT, {60 + 150.f * i, 300}, {80, 80}).Add<Image>(square);
    const Sprite mover = Filled(GREEN);
    std::vector<Object*> movers;
    for (const float x : {135.f, 1335.f}) {
        Object& each = AddBox(canvas, "Mover", anchor::BOTTOM_LEFT, {x, 310}, {30, 30});
        each.Add<Image>(mover);
        movers.push_back(&each);
    }
    driver.Frames();
    for (int frame = 0; frame < 6; ++frame) {
        for (Object* each : movers) each->localPosition.y += 3;
        driver.Frames();
        EXPECT_GT(Screen::Get().RedrawnPixels(), 0);
        // One for each mover's piece, or one over both.
        EXPECT_LE(Screen::Get().DrawCalls(), 2) << "at frame " << frame;
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }
}

TEST_F(RedrawingTest, WhatAnOpaqueCardHidesIsNotDrawnAgainAndWhatShowsBesideItIs) {
    // A square in the world and a larger one on the canvas, both drawn before a card with round corners.
    Object& inWorld = AddSprite(Scene(), Filled(RED, 16), {0.5f, 0});
    Object& canvas = AddCanvas(Scene());
    Object& onCanvas = AddBox(canvas, "Square", anchor::CENTRE, {-100, 0}, {200, 200});
    onCanvas.Add<Image>(Filled(GREEN));
    Object& card = AddBox(canvas, "Card", anchor::CENTRE, {0, 0}, {700, 500});
    auto& paper = card.Add<Panel>(WHITE, 60);
    driver.Frames();
    const auto move = [&] {
        inWorld.localPosition.y += 0.05f;
        onCanvas.localPosition.y += 4;
        return Presented(1);
    };
    EXPECT_EQ(move(), 0) << "wholly under the card";

    // A card that lets a little through hides nothing; neither does one that changes. A turned one still
    // hides what lies under its middle.
    struct Case {
        const char* what;
        Action before, during, after;
        int presents = 1;
    };
    for (const Case& each :
         {Case{"half clear", [&] { paper.color.a = 0.9f; }, [] {}, [&] { paper.color.a = 1; }},
          Case{"turned",
               [&] {
                   card.localRotation = Euler({0, 0, 10});
               },
               [] {},
               [&] {
                   card.localRotation = Quat{1, 0, 0, 0};
               },
               0},
          Case{"changing", [] {}, [&] { paper.color.g -= 0.1f; }, [] {}}}) {
        each.before();
        driver.Frames();
        each.during();
        EXPECT_EQ(move(), each.presents) << each.what;
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << each.what;
        each.after();
        driver.Frames();
    }
    paper.color = WHITE;
    driver.Frames();
    EXPECT_EQ(move(), 0) << "under the card again";

    // Half out from under the card, the square is drawn again where it shows, and only about there.
    onCanvas.localPosition.x = -350;
    driver.Frames();
    constexpr float SQUARE = 102 * 102;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(move(), 1);
        EXPECT_LT(Screen::Get().RedrawnPixels(), 0.7f * SQUARE);
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }
}

/// Red, with a clear rim of eight texels, and the part that it calls solid, 1.5 texels short of its red, as
/// the atlases record it.
Sprite Framed(IVec2 size) {
    constexpr int RIM = 8;
    Picture picture = Picture::Filled(size.x, size.y, RED);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (std::min({x, y, size.x - 1 - x, size.y - 1 - y}) < RIM)
                picture.rgba[(y * size.x + x) * 4 + 3] = 0;
        }
    }
    Sprite sprite = Texture::FromPicture(picture);
    sprite.solid = {(RIM + 1.5f) / Vec2{size}, 1.f - (RIM + 1.5f) / Vec2{size}};
    return sprite;
}

TEST_F(RedrawingTest, CardsSlicesFilledPicturesAndTurnedArtHideWhatLiesBehindTheirSolidParts) {
    // Each kind of art, 600 by 400 canvas units, before a backdrop that changes colour within what it should
    // hide, and before that one a backdrop larger than the art. Hidden, the first costs no new picture; the
    // second shows beside the art and through its soft or clear edges, which a cover a little too large would
    // leave in their old colour.
    struct Case {
        const char* what;
        /// Half the size of the backdrop that it hides.
        Vec2 hides;
        std::function<void(Object&)> make;
        float turn = 0;
    };
    // A texel to a pixel, so that little more than the margin for filtering lies between the solid part and
    // what shows through; the nine-slice's middle stretched to five times its size.
    const Sprite framed = Framed({300, 200});
    Sprite sliced = Framed({80, 60});
    sliced.border = Margins::All(16);
    const std::vector<Case> cases{
        // Within the straight sides, nearer to them than the rounded corners let a single box come.
        {"a card's cross", {220, 188}, [](Object& art) { art.Add<Panel>(WHITE, 60); }},
        // Its solid part reaches into the border, which keeps its size.
        {"a nine-slice", {270, 175}, [&](Object& art) { art.Add<Image>(sliced, Image::Fit::STRETCH); }},
        {"a card filled with a picture",
         {260, 165},
         [&](Object& art) { art.Add<Image>(framed, Image::Fit::STRETCH).radius = 40; }},
        {"a turned card", {200, 140}, [](Object& art) { art.Add<Panel>(WHITE, 60); }, 6},
        {"a turned picture",
         {150, 100},
         [&](Object& art) { art.Add<Image>(framed, Image::Fit::STRETCH); },
         -6},
    };
    Object& canvas = AddCanvas(Scene());
    for (const Case& each : cases) {
        Object& place = AddBox(canvas, "Place", anchor::CENTRE, {0, 0}, {640, 440});
        auto& beside = place.Add<Panel>(BLACK);
        auto& hidden = AddBox(place, "Hidden", anchor::CENTRE, {0, 0}, each.hides * 2.f).Add<Panel>(BLACK);
        Object& art = AddBox(place, "Art", anchor::CENTRE, {0, 0}, {600, 400});
        art.localRotation = Euler({0, 0, each.turn});
        each.make(art);
        driver.Frames(2);
        for (Panel* flipped : {&hidden, &beside}) {
            for (int frame = 0; frame < 3; ++frame) {
                flipped->color = flipped->color == BLACK ? WHITE : BLACK;
                const int presented = Presented(1);
                if (flipped == &hidden) {
                    EXPECT_EQ(presented, 0) << each.what << " hides its backdrop";
                }
                const auto [updated, whole] = UpdatedAndWhole();
                EXPECT_EQ(updated.rgba, whole.rgba)
                    << each.what << (flipped == &hidden ? ", hidden" : ", beside");
                driver.Frames();
            }
        }
        place.Destroy();
        driver.Frames();
    }
}

TEST_F(RedrawingTest, WhatAChangingCardHidesIsNotDrawnUnderIt) {
    // Squares of their own texture lie under a card in the world, which changes every frame; once alone,
    // and once beside a solid, whose pass tests depth.
    camera.perspective = true;
    for (const bool besideASolid : {false, true}) {
        Object& set = Scene().AddChild("Set");
        if (besideASolid) set.AddChild("Box", {-6, 3, 2}).Add<MeshRenderer>(BoxMesh(Vec3{1}, GREEN));
        Object& canvas = set.AddChild("Canvas");
        canvas.Add<Canvas>(Canvas::Space::WORLD);
        Object& squares = AddFill(canvas, "Squares");
        for (const float x : {-150.f, 0.f, 150.f})
            AddBox(squares, "Square", anchor::CENTRE, {x, 20}, {100, 100}).Add<Image>(Filled(RED));
        auto& card = AddBox(canvas, "Card", anchor::CENTRE, {0, 0}, {700, 500}).Add<Panel>(WHITE, 60);
        driver.Frames();
        const auto callsWhileItChanges = [&] {
            int most = 0;
            for (int frame = 0; frame < 4; ++frame) {
                card.color.g = frame % 2 ? 1 : 0.9f;
                driver.Frames();
                most = std::max(most, Screen::Get().DrawCalls());
                const auto [updated, whole] = UpdatedAndWhole();
                EXPECT_EQ(updated.rgba, whole.rgba)
                    << "beside a solid: " << besideASolid << ", frame " << frame;
            }
            return most;
        };
        const int withSquares = callsWhileItChanges();
        squares.SetActive(false);
        EXPECT_EQ(withSquares, callsWhileItChanges()) << "beside a solid: " << besideASolid;

        // Where the card lets a little through, what lies beneath it is drawn.
        squares.SetActive(true);
        card.color.a = 0.9f;
        const int throughIt = callsWhileItChanges();
        squares.SetActive(false);
        EXPECT_GT(throughIt, callsWhileItChanges()) << "beside a solid: " << besideASolid;
        set.Destroy();
        driver.Frames();
    }
}

TEST_F(RedrawingTest, DrawnWholeWhatOpaqueArtHidesIsLeftOutAndAllElseIsDrawnAsBefore) {
    // In the world, a half clear band and a solid box; on the screen's canvas, a backdrop, two squares and a
    // half clear band, then a card that hides one square and part of all the rest, with a mark on it, a
    // turned card over the backdrop's edge and a half clear one over a square. Until the cards come, nothing
    // hides anything, so the picture is drawn in full; then the cards are drawn in pieces, where the pixels
    // that they hide are known to be drawn as they were, and the picture drawn whole must be the same.
    constexpr Color BLUE{0, 0, 1};
    AddSprite(Scene(), Filled(GREEN, 16), {0, 0}, WHITE.WithAlpha(0.5f)).localScale = {60, 3, 1};
    Scene().AddChild("Box", {-1, 0.5f, 2}).Add<MeshRenderer>(BoxMesh(Vec3{2}, GREEN));
    Object& canvas = AddCanvas(Scene());
    Object& backdrop = AddBox(canvas, "Backdrop", anchor::CENTRE, {0, -100}, {1800, 700});
    backdrop.Add<Image>(Filled(RED));
    Object& hidden = AddBox(canvas, "Hidden", anchor::CENTRE, {50, 0}, {200, 200});
    hidden.Add<Image>(Filled(BLUE));
    Object& halfOut = AddBox(canvas, "HalfOut", anchor::CENTRE, {-350, 20}, {200, 200});
    halfOut.Add<Image>(Filled(GREEN));
    AddBox(canvas, "UnderClear", anchor::CENTRE, {-650, 200}, {200, 200}).Add<Image>(Filled(BLUE));
    // Of one material with the card, and drawn before it: one batch.
    AddBox(canvas, "Band", anchor::CENTRE, {0, -240}, {1800, 120}).Add<Panel>(BLACK.WithAlpha(0.5f));
    Object& card = AddBox(canvas, "Card", anchor::CENTRE, {0, 0}, {700, 500});
    card.Add<Panel>(WHITE, 60);
    AddBox(card, "Mark", anchor::CENTRE, {100, 0}, {80, 80}).Add<Panel>(GREEN);
    Object& turned = AddBox(canvas, "Turned", anchor::CENTRE, {800, 250}, {300, 300});
    turned.Add<Panel>(WHITE, 30);
    turned.localRotation = Euler({0, 0, 8});
    Object& clear = AddBox(canvas, "Clear", anchor::CENTRE, {-650, 200}, {300, 300});
    clear.Add<Panel>(WHITE.WithAlpha(0.9f));
    const std::vector<Object*> cards{&card, &turned, &clear};
    for (Object* each : cards) each->SetActive(false);
    driver.Frames(2);
    for (Object* each : cards) each->SetActive(true);
    EXPECT_EQ(Presented(1), 1);
    const auto sameWhole = [&](const char* when) {
        const auto [updated, whole] = UpdatedAndWhole();
        EXPECT_EQ(updated.rgba, whole.rgba) << when;
    };
    sameWhole("as the cards come");

    // What the card hides costs no call; what lies partly under it is drawn around it.
    const auto callsWhole = [&] {
        driver.Frames();
        Screen::Get().Invalidate();
        driver.Frames();
        return Screen::Get().DrawCalls();
    };
    const int withAll = callsWhole();
    hidden.SetActive(false);
    const int withoutHidden = callsWhole();
    EXPECT_EQ(withoutHidden, withAll) << "the hidden square";
    backdrop.SetActive(false);
    EXPECT_GE(withoutHidden, callsWhole() + 2) << "the backdrop, in parts around the card";
    backdrop.SetActive(true);
    hidden.SetActive(true);
    driver.Frames();

    // As things move, under the cards and out from under them.
    for (int frame = 0; frame < 4; ++frame) {
        halfOut.localPosition.x += 9;
        hidden.localPosition.y += 7;
        card.localPosition.x += 5;
        turned.localRotation = turned.localRotation * AngleAxis(3, FORWARD);
        driver.Frames();
        sameWhole("as they move");
    }
}

TEST_F(RedrawingTest, DrawnWholeInPartsAroundACardEachTriangleGoesWhereItCanShowOnly) {
    // A broad rounded backdrop and an opaque card over its middle: the backdrop is drawn in parts around the
    // card, and each of its triangles only in the parts that it reaches.
    Object& canvas = AddCanvas(Scene());
    AddBox(canvas, "Backdrop", anchor::CENTRE, {0, 0}, {1800, 900}).Add<Panel>(RED, 300);
    Object& card = AddBox(canvas, "Card", anchor::CENTRE, {0, 0}, {700, 500});
    card.Add<Panel>(WHITE.WithAlpha(0.5f));
    const auto sentWhole = [&] {
        driver.Frames();
        Screen::Get().Invalidate();
        const long before = DrawQueue::TrianglesSent();
        driver.Frames();
        return std::pair{DrawQueue::TrianglesSent() - before, Screen::Get().DrawCalls()};
    };
    // Half clear, the card hides nothing: the backdrop goes once, whole.
    const auto [throughIt, callsThroughIt] = sentWhole();
    card.Get<Panel>().color.a = 1;
    const auto [aroundIt, callsAroundIt] = sentWhole();
    EXPECT_GE(callsAroundIt, callsThroughIt + 2) << "the backdrop in parts around the card";
    // Those that a part's edge runs through go in each part that they reach; sent whole to each part, the
    // backdrop went four times.
    EXPECT_LT(aroundIt, 2 * throughIt) << "once through the card: " << throughIt;
    const auto [updated, whole] = UpdatedAndWhole();
    EXPECT_EQ(updated.rgba, whole.rgba);
    card.localPosition.x += 130;
    driver.Frames();
    const auto [moved, movedWhole] = UpdatedAndWhole();
    EXPECT_EQ(moved.rgba, movedWhole.rgba) << "the card moved";
}

/// Something slow, and how often it shows a new picture over 60 frames.
struct SlowCase {
    const char* what;
    bool inSteps;
    /// Canvas units a frame, degrees, and a share of its height.
    float drift;
    float turn;
    float growth;
    int leastShown;
    int mostShown;
    /// Standing on its head, or mirrored, a turn from the nearest quarter is what it takes in steps.
    float facing = 0;
    bool mirrored = false;
};

void PrintTo(const SlowCase& slow, std::ostream* out) {
    *out << slow.what;
}

class SlowRedrawingTest : public RedrawingTest, public testing::WithParamInterface<SlowCase> {};

// Two canvas units to a pixel: the drift is a tenth of a pixel a frame, and the turn and the growth move the
// corners and ends of the bar, 20 by 100 pixels, by a thirtieth and a twentieth of one.
INSTANTIATE_TEST_SUITE_P(, SlowRedrawingTest,
                         testing::Values(SlowCase{"Drifting", true, 0.2f, 0, 0, 5, 7},
                                         SlowCase{"Turning", true, 0, 0.03f, 0, 2, 4},
                                         SlowCase{"Growing", true, 0, 0, 0.001f, 2, 4},
                                         SlowCase{"GrowingOnItsHead", true, 0, 0, 0.001f, 2, 4, 180},
                                         SlowCase{"GrowingMirrored", true, 0, 0, 0.001f, 2, 4, 0, true},
                                         SlowCase{"DriftingSmoothly", false, 0.2f, 0, 0, 60, 60},
                                         SlowCase{"TurningSmoothly", false, 0, 0.03f, 0, 60, 60},
                                         SlowCase{"GrowingSmoothly", false, 0, 0, 0.001f, 60, 60}),
                         [](const auto& each) { return std::string{each.param.what}; });

TEST_P(SlowRedrawingTest, InWholePixelsIsDrawnAgainOnlyOnceItHasMovedOne) {
    const SlowCase& slow = GetParam();
    Object& canvas = AddCanvas(Scene());
    Object& bar = AddBox(canvas, "Bar", anchor::BOTTOM_LEFT, {300.3f, 200.7f}, {40, 200});
    bar.Add<Image>(Filled(RED));
    if (slow.inSteps) bar.Add<PixelSteps>();
    bar.localRotation = AngleAxis(slow.facing, FORWARD);
    if (slow.mirrored) bar.localScale.x = -1;
    driver.Frames();
    const auto leftEdge = [] {
        const Picture picture = Look();
        const int row = picture.height - 110;
        int left = 0;
        while (left < picture.width && picture.At(left, row).r < 0.5f) ++left;
        return left;
    };
    const int firstLeft = leftEdge();

    const auto move = [&] {
        bar.localPosition.x += slow.drift;
        bar.localRotation = bar.localRotation * AngleAxis(slow.turn, FORWARD);
        bar.localScale.y += slow.growth;
    };
    int shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        move();
        shown += Presented(1);
    }
    EXPECT_GE(shown, slow.leastShown);
    EXPECT_LE(shown, slow.mostShown);

    // It stands within a pixel of where it is, and the picture in pieces is the whole one.
    for (int frame = 0; frame < 20; ++frame) {
        move();
        driver.Frames();
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }
    // Two canvas units to a pixel.
    if (slow.drift != 0) {
        EXPECT_NEAR(leftEdge(), firstLeft + 80 * slow.drift / 2, 1);
    }
}

TEST_F(RedrawingTest, InPlaceItMovesInWholePixelsFromWhereItRestsAndCarriesWhatItHolds) {
    // Fifty pixels to a unit: a place between pixels, and a drift of a tenth of a pixel a frame.
    constexpr float DRIFT = 0.002f;
    Object& carrier = Scene().AddChild("Carrier", Vec2{0.3037f, 0.1213f});
    Object& drifting = AddSprite(carrier, Filled(RED));
    drifting.Add<PixelSteps>().inPlace = true;
    // With steps of its own, it still goes in those of what carries it.
    Object& riding = AddSprite(drifting, Filled(GREEN, 16), {0.5f, 0.5f});
    riding.Add<PixelSteps>().inPlace = true;
    const auto smooth = [&] {
        for (Object* each : {&drifting, &riding}) each->Get<PixelSteps>().SetEnabled(false);
        Picture picture = Look();
        for (Object* each : {&drifting, &riding}) each->Get<PixelSteps>().SetEnabled(true);
        return picture;
    };
    const auto alike = [](const Picture& a, const Picture& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i)
            most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
        return most;
    };
    // At rest it stands where it is, between pixels.
    EXPECT_LE(alike(Look(), smooth()), 16);

    int shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        drifting.localPosition.x += DRIFT;
        shown += Presented(1);
    }
    EXPECT_GE(shown, 5);
    EXPECT_LE(shown, 8);
    // Six whole pixels on, both are where they are.
    drifting.localPosition.x = 60 * DRIFT;
    EXPECT_LE(alike(Look(), smooth()), 16);
    // Less than half a pixel on, it stays at the last whole one.
    drifting.localPosition.x += 0.4f / 50;
    EXPECT_GT(alike(Look(), smooth()), 16);
}

/// Moves its object by the same each frame, as a frame's logic does.
class Mover : public Component {
public:
    Vec3 perFrame{0};
    float degreesPerFrame = 0;
    Vec3 growthPerFrame{0};

    void OnFrame() override {
        Owner().localPosition += perFrame;
        Owner().localScale += growthPerFrame;
        Owner().localRotation = Owner().localRotation * AngleAxis(degreesPerFrame, FORWARD);
    }
};

TEST_F(RedrawingTest, SlowMotionsStepTogetherOnTheBeatAndFastOnesEveryFrame) {
    // Two canvas units to a pixel. Three slow things out of step with each other, each of which alone would
    // show a new picture every few frames: together they show one only on the beat, and each still stands
    // within a pixel of where it is. One that goes three pixels a frame still steps every frame.
    Object& canvas = AddCanvas(Scene());
    const auto add = [&](Vec2 at, Vec3 perFrame, float degrees) -> Object& {
        Object& bar = AddBox(canvas, "Bar", anchor::BOTTOM_LEFT, at, {40, 120});
        bar.Add<Image>(Filled(RED));
        bar.Add<PixelSteps>().inPlace = true;
        auto& mover = bar.Add<Mover>();
        mover.perFrame = perFrame;
        mover.degreesPerFrame = degrees;
        return bar;
    };
    Object& drifting = add({300.3f, 200.7f}, {0.23f, 0, 0}, 0);
    add({700.1f, 600.2f}, {0, -0.31f, 0}, 0);
    add({1100.6f, 400.4f}, {0, 0, 0}, 0.05f);
    driver.Frames();
    const auto leftEdge = [] {
        const Picture picture = Look();
        const int row = picture.height - 100;
        int left = 0;
        while (left < picture.width && picture.At(left, row).r < 0.5f) ++left;
        return left;
    };
    const float firstLeft = static_cast<float>(leftEdge());
    const float firstX = drifting.localPosition.x;

    const int shown = PresentedOnlyOnBeats(90);
    EXPECT_GE(shown, 20);
    EXPECT_LE(shown, 90 / PixelSteps::BEAT_FRAMES);
    EXPECT_NEAR(leftEdge(), firstLeft + (drifting.localPosition.x - firstX) / 2, 1.5f);
    for (int frame = 0; frame < 6; ++frame) {
        driver.Frames();
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }

    // Fast, it steps every frame, and stands on the pixel where it is.
    drifting.Get<Mover>().perFrame = {6, 0, 0};
    driver.Frames(PixelSteps::BEAT_FRAMES * 2);
    EXPECT_EQ(Presented(9), 9);
    EXPECT_NEAR(leftEdge(), firstLeft + (drifting.localPosition.x - firstX) / 2, 1);
}

TEST_F(RedrawingTest, ParticlesThatTakeFewPosesChangeThePictureOnlyOnTheBeat) {
    // Streaks that fly several pixels a frame, shown at twenty poses a second: they fly on every frame, and
    // the picture shows where they were at the last beat. Without the poses they change it every frame.
    auto& wind = Scene().AddChild("Wind", {-6, 0}).Add<ParticleEmitter>(Streaks(20));
    driver.Frames(30);
    const int shown = PresentedOnlyOnBeats(90);
    EXPECT_EQ(shown, 90 / PixelSteps::BEAT_FRAMES);
    EXPECT_GT(wind.Count(), 40);
    for (int frame = 0; frame < 6; ++frame) {
        driver.Frames();
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }

    wind.style.posesPerSecond = 0;
    driver.Frames();
    EXPECT_EQ(Presented(9), 9);
}

TEST_F(RedrawingTest, WhatPosesAtOneSlowPaceChangesThePictureOnTheSameFrames) {
    // Ten poses a second: streaks, and two boxes whose loops start a frame and two frames after them. Each
    // keeps its pace, and all of them change the picture together, on every other beat.
    constexpr float PACE = 10;
    Scene().AddChild("Wind", {-6, 0}).Add<ParticleEmitter>(Streaks(PACE));
    std::vector<Object*> boxes;
    for (int box = 0; box < 2; ++box) {
        driver.Frames();
        Object& moving = Scene().AddChild("Box", {-3, -2});
        moving.Add<SpriteRenderer>(Filled(RED));
        moving.Add<Animator>(
            Clip{1}.Loop().Easing(Ease::LINEAR).Move(moving, {{0, {-3, -2}}, {1, {3, -2}}}).PosedAt(PACE));
        boxes.push_back(&moving);
    }
    driver.Frames(30);
    constexpr int FRAMES = 120, FRAMES_A_POSE = 6;
    std::vector<float> places;
    for (const Object* box : boxes) places.push_back(box->localPosition.x);
    std::vector<int> moves(boxes.size());
    for (int frame = 0; frame < FRAMES; ++frame) {
        const int presented = Presented(1);
        const bool onPose = Clock::Get().Frame() % FRAMES_A_POSE == 0;
        EXPECT_EQ(presented, onPose ? 1 : 0) << "at frame " << frame;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            moves[i] += std::exchange(places[i], boxes[i]->localPosition.x) != places[i];
    }
    // A tenth of a second to each pose: none skipped, none held twice.
    EXPECT_EQ(moves, (std::vector<int>{FRAMES / FRAMES_A_POSE, FRAMES / FRAMES_A_POSE}));
    const auto [updated, whole] = UpdatedAndWhole();
    EXPECT_EQ(updated.rgba, whole.rgba);
}

TEST_F(RedrawingTest, ThroughAPerspectiveWhatKeepsItsDistanceMovesInSteps) {
    // A bar on a canvas in the world drifts a tenth of a pixel a frame, seen face on and then from the side.
    camera.perspective = true;
    Object& canvas = Scene().AddChild("Canvas");
    canvas.Add<Canvas>(Canvas::Space::WORLD);
    Object& bar = AddBox(canvas, "Bar", anchor::CENTRE, {30.3f, 20.7f}, {40, 200});
    bar.Add<Image>(Filled(RED));
    bar.Add<PixelSteps>();
    driver.Frames();
    // A hundred of the canvas's units to a world unit.
    const float drift = 0.1f / glm::distance(camera.WorldToScreen(bar.Position()),
                                             camera.WorldToScreen(bar.Position() + 0.01f * RIGHT));
    int shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        bar.localPosition.x += drift;
        shown += Presented(1);
    }
    EXPECT_GE(shown, 5);
    EXPECT_LE(shown, 7);

    // Coming nearer, it grows by a tenth of a pixel a frame.
    const float tall =
        glm::distance(camera.WorldToScreen(bar.Position() + UP), camera.WorldToScreen(bar.Position() - UP));
    const float approach = 0.1f * (bar.Position().z - camera.Owner().Position().z) / tall;
    shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        canvas.localPosition.z -= approach;
        shown += Presented(1);
    }
    EXPECT_GE(shown, 4);
    EXPECT_LE(shown, 12);

    camera.Owner().localRotation = Euler({5, 15, 0});
    for (int frame = 0; frame < 20; ++frame) {
        bar.localPosition.x += drift;
        bar.localRotation = bar.localRotation * AngleAxis(0.05f, FORWARD);
        driver.Frames();
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }
    // Within a pixel of where it is.
    const Picture picture = Look();
    const IVec2 centre{drive::Driver::Flipped(camera.WorldToScreen(bar.Position()))};
    EXPECT_THAT(picture.At(centre.x, centre.y), IsAbout(RED));
    const Vec2 edge = drive::Driver::Flipped(camera.WorldToScreen(bar.Position() + 0.2f * RIGHT));
    EXPECT_THAT(picture.At(static_cast<int>(edge.x) - 2, centre.y), IsAbout(RED));
    EXPECT_THAT(picture.At(static_cast<int>(edge.x) + 2, centre.y), testing::Not(IsAbout(RED)));
}

TEST_F(RedrawingTest, MeshesGoToTheCardOnceAndAreLitThere) {
    camera.perspective = true;
    camera.Owner().localPosition.y = 4;
    camera.Owner().LookAt({0, 0, 0});
    const auto box = std::make_shared<const Mesh>(BoxMesh(Vec3{1}, RED));
    for (float x : {-2.f, 0.f, 2.f}) Scene().AddChild("Box", {x, 0, 0}).Add<MeshRenderer>(box);
    auto& turning = Scene().AddChild("Turning", {0, 0, 3}).Add<MeshRenderer>(BoxMesh(Vec3{1.5f}, GREEN));

    const Picture first = Look();
    for (int frame = 0; frame < 10; ++frame) {
        turning.Owner().localRotation = Euler({0, frame * 9.f, 0});
        Look();
    }
    EXPECT_EQ(Screen::Get().MeshUploads(), 2);

    // Lit on the card: the top faces the light more than the front does, and turning changes the light.
    turning.Owner().localRotation = Euler({0, 0, 0});
    EXPECT_EQ(Look().rgba, first.rgba);
    const auto at = [&](const Picture& picture, Vec3 world) {
        const IVec2 pixel{drive::Driver::Flipped(camera.WorldToScreen(world))};
        return picture.At(pixel.x, pixel.y);
    };
    EXPECT_GT(at(first, {0, 0.5f, 0}).r, at(first, {0, 0.1f, -0.5f}).r + 0.05f);
    turning.Owner().localRotation = Euler({0, 45, 0});
    EXPECT_NE(at(Look(), {0.3f, 0.2f, 2.3f}), at(first, {0.3f, 0.2f, 2.3f}));

    // A mesh put in place of another goes to the card; the one that is gone leaves it.
    turning.mesh = std::make_shared<const Mesh>(BoxMesh(Vec3{1}, GREEN));
    Look();
    EXPECT_EQ(Screen::Get().MeshUploads(), 3);
}

TEST_F(RedrawingTest, AStillMeshIsSentOnlyWhereThePictureChanges) {
    // A floor of many tiles, built tile by tile, seen at a slant, and two boxes that wander over it and into
    // it, far apart, so that the floor is drawn again in two places; a tile's face and a stripe on it lie in
    // one plane, so the order of its triangles shows too.
    camera.perspective = true;
    camera.Owner().localPosition = {0, 6, -8};
    camera.Owner().LookAt({0, 0, 0});
    Mesh floor;
    for (int x = -10; x < 10; ++x) {
        for (int z = -10; z < 10; ++z) {
            floor.Add(BoxMesh({0.9f, 0.1f, 0.9f}, (x + z) % 2 ? RED : GREEN), {x + 0.5f, 0, z + 0.5f});
            floor.Add(BoxMesh({0.3f, 0.1f, 0.9f}, WHITE), {x + 0.5f, 0, z + 0.5f});
        }
    }
    const long floorTriangles = static_cast<long>(floor.indices.size() / 3);
    Scene().AddChild("Floor").Add<MeshRenderer>(std::move(floor));
    Object& box = Scene().AddChild("Box", {-3, 0.2f, -1});
    box.Add<MeshRenderer>(BoxMesh(Vec3{0.6f}, WHITE.WithAlpha(0.7f)));
    Object& other = Scene().AddChild("Other", {4, 0.2f, 3});
    other.Add<MeshRenderer>(BoxMesh(Vec3{0.4f}, Color{0, 0, 1}));
    Look();

    for (int frame = 1; frame <= 30; ++frame) {
        box.localPosition += Vec3{0.2f, frame % 2 ? 0.02f : -0.03f, 0.07f};
        other.localPosition += Vec3{-0.05f, frame % 2 ? -0.03f : 0.03f, -0.1f};
        const long sentBefore = Screen::Get().MeshTrianglesSent();
        driver.Frames();
        EXPECT_LT(Screen::Get().MeshTrianglesSent() - sentBefore, floorTriangles / 4) << "at frame " << frame;
        if (frame % 5 != 0) continue;
        const auto [updated, whole] = UpdatedAndWhole();
        ASSERT_EQ(updated.rgba, whole.rgba) << "at frame " << frame;
    }
}

TEST_F(RedrawingTest, WhatASlowThingHoldsShowsTheSameBitsUntilTheNextBeat) {
    // A card that breathes slowly, holding four hundred pieces between pixels: between beats it shows its
    // pose of the last one, and none of its pieces may come out a sixteenth of a pixel elsewhere on another
    // frame.
    Object& canvas = AddCanvas(Scene());
    Object& card = AddBox(canvas, "Card", anchor::BOTTOM_LEFT, {300.3f, 200.7f}, {400, 400});
    card.Add<PixelSteps>();
    const Sprite red = Filled(RED);
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 20; ++j) {
            const Vec2 at{20.f * i + 3.17f * j, 20.f * j + 1.31f * i};
            AddBox(card, "Piece", anchor::BOTTOM_LEFT, at, {13.3f, 11.7f}).Add<Image>(red);
        }
    }
    auto& breathing = card.Add<Mover>();
    breathing.growthPerFrame = Vec3{0.0004f, 0.0003f, 0};
    driver.Frames();
    const int shown = PresentedOnlyOnBeats(60);
    EXPECT_GE(shown, 5);
    const auto [updated, whole] = UpdatedAndWhole();
    ASSERT_EQ(updated.rgba, whole.rgba);
}

}  // namespace
}  // namespace engine
