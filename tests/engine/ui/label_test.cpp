/*
 * Draws labels and icons into a canvas and judges them by the pixels that come out, by their plain
 * text and by what the driver reports. Inked draws the scene and gives the rectangle around its
 * bright pixels, which is then compared with boxPixels, the place of the box on the screen. Other
 * cases need no picture and ask the label or ReadMarkup directly. Markup is read only where the
 * style asks for it, so the same string can be text in one label and tags in another.
 */
#include "engine/ui/label.h"

#include <chrono>
#include <ctime>

#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fonts.h"
#include "engine/ui/image.h"
#include "engine/ui/markup.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LabelTest : public EngineTest {
protected:
    /// The pixels around all that is not black.
    static Rect Inked() {
        const Picture screen = Look();
        // Starts inside out, so that the first bright pixel sets all four sides; a black screen
        // leaves no positive size, which the size checks then catch.
        Rect ink{Vec2{INFINITY}, Vec2{-INFINITY}};
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                if (screen.At(x, y).r > 0.2f) ink = ink.Union({{x, y}, {x + 1, y + 1}});
            }
        }
        return ink;
    }

    Object& canvas = AddCanvas(Scene());
    // 400 by 200 units are 200 by 100 pixels, as one unit is half a pixel on this screen.
    Object& box = AddBox(canvas, "Box", anchor::CENTRE, {0, 0}, {400, 200});
    const Rect boxPixels{{380, 220}, {580, 320}};
};

TEST_F(LabelTest, TextStaysInItsBoxHoweverLongItIs) {
    auto& label = box.Add<Label>("", TextStyle{.color = WHITE});
    for (const std::string& text : {std::string{"Größe, Übermut und ein Jojo"}, std::string(300, 'W'),
                                    "Donaudampfschifffahrt " + std::string(90, '\n') + "x"}) {
        label.text = text;
        const Rect ink = Inked();
        EXPECT_GT(ink.Size().x, 100) << text;
        EXPECT_EQ(ink.Intersection(boxPixels), ink) << text;
    }
}

TEST_F(LabelTest, LettersThatAndikaLacksComeFromTheSystemsFonts) {
    auto& label = box.Add<Label>("", TextStyle{.size = 60, .color = WHITE});
    // Japanese, Chinese, Korean; and Cyrillic from the face that comes with the app.
    for (const char* text : {"ポ", "日", "中", "한", "Ж"}) {
        label.text = text;
        const Rect ink = Inked();
        // Size 60 is 30 pixels here, so a letter must fill more than half of that each way.
        EXPECT_GT(ink.Size().x, 15) << text;
        EXPECT_GT(ink.Size().y, 15) << text;
        EXPECT_GT(Fonts::Get().Advance(Face::REGULAR, ToUtf32(text)[0]), 0.5f) << text;
    }
    // A title set in two scripts is as wide as its letters, and each is seen.
    label.text = "Kiro ポッドキャスト";
    label.style.size = 40;
    const Rect line = Inked();
    EXPECT_GT(line.Size().x, 150);
    const Picture screen = Look();
    int inkedColumns = 0;
    // Only the right half is searched, where the Japanese letters stand; it is over 75 pixels
    // wide.
    for (int x = static_cast<int>(line.Centre().x); x < static_cast<int>(line.max.x); ++x) {
        bool inked = false;
        for (int y = static_cast<int>(line.min.y); y < static_cast<int>(line.max.y); ++y)
            inked |= screen.At(x, y).r > 0.2f;
        inkedColumns += inked;
    }
    EXPECT_GT(inkedColumns, 50);
}

TEST_F(LabelTest, ManyLettersThatNoFontHasCostOneQuestion) {
    auto& label = box.Add<Label>("ポ", TextStyle{.color = WHITE});
    // One letter from the system's fonts is drawn first, so that the cost of the first one stays
    // out of the time taken below.
    driver.Frames();
    // Letters of a plane that no script uses yet, all different.
    std::u32string unknown;
    for (char32_t letter = 0x40000; letter < 0x40000 + 20'000; ++letter) unknown += letter;
    label.text = "Kiro " + ToUtf8(unknown);
    // The time of this thread alone, which other work on the machine does not lengthen.
    const auto thisThread = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
    };
    const auto begun = thisThread();
    EXPECT_GT(label.TextSize().x, 0);
    const std::chrono::duration<double, std::milli> took = thisThread() - begun;
    std::printf("Setting the title took %.1f ms\n", took.count());
    // A question for each letter took seconds.
    EXPECT_LT(took.count(), 250);
    EXPECT_EQ(label.PlainText(), label.text);
}

TEST_F(LabelTest, AGrowingBoxTakesTheHeightOfItsLines) {
    box.Add<Label>("Eins zwei drei vier fünf sechs\n\nsieben",
                   TextStyle{.size = 40, .overflow = TextStyle::Overflow::GROW});
    driver.Frames();
    EXPECT_FLOAT_EQ(box.size.y, 4 * 50);
}

TEST_F(LabelTest, MarkupIsReadAndAnythingElseIsText) {
    // Known tags vanish even where they close nothing or hold a useless value, unknown ones stay
    // as text, and a doubled opening bracket stands for one.
    const std::pair<const char*, const char*> cases[]{
        {"<b>a<i>b</i></b><color=#ff0000>c</color><size=9>d</size>", "abcd"},
        {"1 < 2 <x> <b", "1 < 2 <x> <b"},
        {"</b></color><color=><size=1e99>a", "a"},
        {"\xff", "\uFFFD"},
        {"<<b>a<<</b>", "<b>a<"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ((Label{text, {.markup = true}}.PlainText()), plain);

    const auto letters = ReadMarkup("<color=#00ff00><b>a</b>b</color>c", {});
    EXPECT_EQ(letters[0].face, Face::BOLD);
    EXPECT_EQ(letters[1].color, (Color{0, 1, 0}));
    // No tag is open any more, so the letter has no colour of its own.
    EXPECT_FALSE(letters[2].color);
}

TEST_F(LabelTest, TextFromOutsideCarriesNoMarkup) {
    for (const std::string outside : {"<size=400>W", "<color=#00000000>unsichtbar</color>", "a <<b> c"}) {
        EXPECT_EQ(Label{outside}.PlainText(), outside);
        EXPECT_EQ((Label{"<b>" + EscapeMarkup(outside) + "</b>", {.markup = true}}.PlainText()), outside);
    }
    // A giant letter would leave its box.
    auto& label = box.Add<Label>("<size=400>W", TextStyle{.size = 40, .color = WHITE});
    EXPECT_EQ(Inked().Intersection(boxPixels), Inked());
    label.style.markup = true;
    // Now a tag, it gives a letter size of 200 pixels, while the box is 100 high.
    EXPECT_NE(Inked().Intersection(boxPixels), Inked());
}

TEST_F(LabelTest, AnIconSitsInTheMiddleAndAnUnknownOneIsAFault) {
    auto& icon = box.Add<Icon>("circle");
    EXPECT_LT(glm::distance(Inked().Centre(), boxPixels.Centre()), 1.5f);
    icon.name = "not_an_icon";
    // The name is looked up when the icon is drawn, so setting it does not throw yet.
    EXPECT_THROW(driver.Shot(folder / "shot.png"), std::runtime_error);
}

TEST_F(LabelTest, OnlyTextsThatCanBeSeenAreReported) {
    box.Add<Label>("covered");
    // A panel added later lies on top of the label before it.
    AddFill(box, "Cover").Add<Panel>();
    AddFill(box, "Text").Add<Label>("<b>shown</b>", TextStyle{.markup = true});
    AddFill(box, "Text").Add<Label>("faded").Owner().Add<CanvasGroup>().alpha = 0;
    // Moved 500 units past the right edge, a box 400 wide lies wholly off the screen.
    AddBox(canvas, "Text", anchor::RIGHT, {500, 0}, {400, 100}).Add<Label>("outside");
    EXPECT_THAT(driver.Texts(), ElementsAre("shown"));
}

}  // namespace
}  // namespace engine
