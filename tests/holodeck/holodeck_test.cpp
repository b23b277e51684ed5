/*
 * Runs the holodeck, a wall of drifting tiles that each lead to an article, against a demo host,
 * and checks pictures, films, scrolling, failures and the turns that themes take. The helpers at
 * the top build the XML of themes, chapters and modules; StartWith and StartWithThemes let the
 * host serve it, and Open taps a tile and waits until its article is shown and loaded. Order
 * matters for overrides: the index is asked for when the scene starts and an article when its tile
 * is tapped, so an answer has to be set before that step.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/services/parent_switches.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "holodeck/article_controller.h"
#include "holodeck/article_parts.h"
#include "holodeck/cached_picture.h"
#include "holodeck/image_box.h"
#include "support/app_test.h"

namespace kiro::holodeck {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using testing::SizeIs;

const std::string PICTURE = "https://{{host}}/holodeck/bilder/mond_erde";
// The stream's address is a lookup and not the film itself; the tests see it lead to an .mp4, or
// make it fail.
const std::string VIDEO =
    "<video><title>Der Flug</title><bild>" + PICTURE +
    "</bild><streamAdaptiv>https://{{host}}/holodeck/filme/mond_rakete.js</streamAdaptiv></video>";

std::string Module(const std::string& type, const std::string& content) {
    return "<modul><type>" + type + "</type>" + content + "</modul>";
}

std::string Chapter(const std::string& title, const std::string& modules) {
    return "<kapitel><titel>" + title + "</titel><module>" + modules + "</module></kapitel>";
}

// All themes share one link, so a single override of /test.xml serves the article of each.
std::string Theme(const std::string& title, const std::string& picture) {
    return "<thema><titel>" + title + "</titel><link>https://{{host}}/test.xml</link><bild>https://{{host}}" +
           picture + "</bild></thema>";
}

struct Holodeck : AppTest {
    /// A wall of these themes, with its curtain open.
    void StartWithThemes(
        const std::string& themes, const std::function<void()>& prepare = [] {}) {
        // Both the index and what `prepare` sets are in place before the scene makes its first
        // request.
        Start("HolodeckScene", [&] {
            Host().Override("/holodeck/holodeck.xml", {.body = "<themen>" + themes + "</themen>"});
            prepare();
        });
        Play("until target HoloTheme 60");
        driver->UntilIdle(60);
    }
    static std::vector<HoloTheme*> Tiles() { return Stage::Get().Scene().FindAllBelow<HoloTheme>(); }

    /// A wall of two tiles, both of which lead to an article of these chapters.
    void StartWith(const std::string& chapters, const std::string& title = "Test") {
        // The two tiles share title and picture, and the second gives a test something to tap
        // while the first is still returning.
        const std::string theme = "<thema><titel>" + title +
                                  "</titel><link>https://{{host}}/test.xml</link><bild>" + PICTURE +
                                  "-512.jpg</bild></thema>";
        Start("HolodeckScene", [&] {
            Host().Override("/holodeck/holodeck.xml", {.body = "<themen>" + theme + theme + "</themen>"});
            Host().Override("/test.xml", {.body = "<thema>" + chapters + "</thema>"});
            // Small pictures do for all sizes.
            Host().Override("*-1280.jpg", {.redirect = Host().Url("/holodeck/bilder/mond_erde-512.jpg")});
        });
        Play("until target HoloTheme 60\n wait 3.5");
    }

    void Open() {
        Play("tap HoloTheme");
        // Full opacity comes first and the pictures may follow, so the wait for the loading to end
        // comes after it.
        driver->Until(
            "the article", [] { return Article().ArticleView->alpha == 1; }, 60);
        driver->UntilIdle(60);
    }

    static HolodeckArticleController& Article() { return HolodeckArticleController::Get(); }
    // 0 at the top of the article, and growing as it is scrolled down.
    static float Scrolled() { return Article().content->localPosition.y; }
};

TEST_F(Holodeck, EveryDemoThemeHasAllItsPicturesAndFilms) {
    Start("HolodeckScene");
    Play("until target HoloTheme 60");
    const auto tiles = Stage::Get().Scene().FindAllBelow<HoloTheme>();
    EXPECT_GE(tiles.size(), 6);
    for (HoloTheme* tile : tiles) {
        SCOPED_TRACE(tile->titleLabel->text);
        // A tile whose picture could not be loaded has no sprite.
        EXPECT_TRUE(tile->thumbnail->sprite);
        tile->Tap();
        Play("until target HideArticleView 60");
        driver->UntilIdle(60);
        // Includes the preview pictures of films, so a film without one fails here as well.
        for (Image* image : Article().content->FindAllBelow<Image>()) EXPECT_TRUE(image->sprite);
        Play("tap HideArticleView\n wait 0.2");
    }
}

TEST_F(Holodeck, WhileAThemeOpensNoBackControlIsShownThatDoesNothing) {
    Start("HolodeckScene");
    Play("until target HoloTheme 60\n wait 3.5\ntap HoloTheme");
    int hiddenFrames = 0;
    // The bound of 1200 frames ends the loop if the article never comes; the tap on its close
    // button then fails.
    for (int frame = 0; Article().ArticleView->alpha < 1 && frame < 1200; ++frame) {
        const bool wallBackShown = Article().WallBackBtn->ActiveInHierarchy();
        // In every single frame, a visible control must also be one that takes a tap.
        EXPECT_TRUE(!wallBackShown || driver->Has("Back")) << frame;
        hiddenFrames += !wallBackShown;
        driver->Frames();
    }
    // Proves that the opening phase was really seen, as the loop would also pass if the article
    // came at once.
    EXPECT_GT(hiddenFrames, 60);
    Play("tap HideArticleView\nuntil target Back");
}

TEST_F(Holodeck, ModulesGetTheirViewsAndSidesAlternateAcrossChapters) {
    StartWith(Chapter("Eins", Module("textvideo", VIDEO) + Module("Text", "") +
                                  Module("bild", "<text>ohne Titel</text>")) +
              Chapter("Zwei", Module("textbild", "") + Module("videobox", VIDEO + VIDEO + "<bild/>")));
    Open();

    Object& content = *Article().content;
    // Two chapter titles, four views and the article's own closing part. Five modules are given,
    // but the "Text" one has nothing in it and adds no view.
    EXPECT_EQ(content.ChildCount(), 2 + 4 + 1);
    const auto beside = content.FindAllBelow<HolodeckVideoTextUI>();
    ASSERT_THAT(beside, SizeIs(2));
    // Left, then right: the side is carried on into the second chapter and does not start over
    // there.
    EXPECT_LT(beside[0]->thumbnail->Owner().Position().x, 0);
    EXPECT_GT(beside[1]->thumbnail->Owner().Position().x, 0);
    // A "textbild" has no film, so its play button must not react.
    EXPECT_FALSE(beside[1]->playBtn->interactable);
    EXPECT_FALSE(content.FindBelow<HolodeckBildUI>()->textLabel->IsActive());
    // Two films make two items; the empty <bild/> makes none.
    EXPECT_THAT(content.FindAllBelow<HolodeckImageBoxItemUI>(), SizeIs(2));
    // The film beside the text and the two in the box. The modules without an address are not
    // counted, or loading would never be complete.
    EXPECT_EQ(Article().ImagesToLoad, 3);
}

TEST_F(Holodeck, ZoomsPlaysAndFollowsALink) {
    StartWith(Chapter("Eins", Module("bilderbox", "<bild><url>" + PICTURE + "</url><alt>Erde</alt></bild>") +
                                  Module("textvideo", VIDEO + "<applink>schreibderkiro</applink>")));
    Open();
    Play(
        "until text Erde\n tap ButtonPressed\n wait 0.3\n tap CloseFromButton\n wait 0.3\n tap "
        "MoveOffset:500\n wait 1");

    // On a mobile network the film is held back by a notice, which has to be closed before the
    // next tap.
    Play("network mobile\n tap PlayVideo\n until text \"Kein WLAN\"\n wait 0.5\n tap Hide\n network wifi");
    EXTERNAL_PLAYER.Toggle();
    Play("tap PlayVideo\n wait 1");
    ASSERT_THAT(Phone().handedOver, SizeIs(1));
    // The phone gets the film that the lookup named, not the address of the lookup.
    EXPECT_EQ(Phone().handedOver[0].what, Host().Url("/holodeck/filme/mond_rakete.mp4"));

    // Back to the built-in player, which also leaves the switch as it was for other tests.
    EXTERNAL_PLAYER.Toggle();
    Play(
        "tap PlayVideo\n until target Back\n tap Back\n until target OpenAppLink\n tap OpenAppLink\n until "
        "scene MailScene");
    driver->UntilIdle(60);
    // Exactly these two in this order, so playing the films must not send an event of this kind.
    EXPECT_THAT(Host().Requests("*&ct=*"),
                ElementsAre(HasSubstr("ct=ZoomImage"), HasSubstr("ct=AppLink_schreibderkiro")));
}

TEST_F(Holodeck, AFailedLookupIsNoPictureAndItsTileZooms) {
    StartWith(Chapter("Eins", Module("videobox", VIDEO)));
    // The lookup is made when the article opens, so it can still be made to fail here, after the
    // scene has started.
    Host().Override("*.js", {.status = 404});
    Open();
    // A failed picture still counts as done; otherwise the article would go on waiting for it.
    EXPECT_EQ(Article().ImagesLoaded, 1);
    Play("tap ButtonPressed\n until target CloseFromButton 1");
}

TEST_F(Holodeck, ClosingInMidScrollLeavesTheNextArticleScrollable) {
    StartWith(Chapter("Eins", Module("bild", "")) + Chapter("Zwei", Module("bild", "")));
    Open();
    // Chapters count from 0, so 1 is "Zwei".
    Play("tap ShowInhaltsverzeichnis\n wait 0.3\n tap ScrollToChapter 1\n wait 1.1");
    EXPECT_TRUE(driver->Shows("Zwei"));
    EXPECT_FALSE(driver->Shows("Eins"));

    // The next tile is tapped while this one is still on its way back.
    Play("tap MoveOffset:500\n tap HideArticleView\n wait 0.1");
    Open();
    EXPECT_EQ(The<MovingThemes>().CurrentState(), MovingThemes::State::READY_TO_SHOW);
    // The scroll by 500 was still under way when the first article closed, and must not go on in
    // this one.
    EXPECT_EQ(Scrolled(), 0);
    // Pulls the content up by 200 pixels, which only works if the article takes touches again.
    Play("drag 120 600 120 400 0.3 0.2");
    EXPECT_GT(Scrolled(), 200);
}

TEST_F(Holodeck, TheWallWorksOnAfterAThemeFails) {
    // The title holds a path step, which must not lead the cached file out of its folder.
    StartWith(Chapter("Eins", ""), "../fort");
    // The second answer is well-formed, but its chapter has neither title nor modules, and that
    // counts as a failure too.
    for (const demo::Answer& answer :
         {demo::Answer{.status = 500}, demo::Answer{.body = "<thema><kapitel/></thema>"}}) {
        Host().Override("/test.xml", answer);
        Play("tap HoloTheme\n until text \"Keine Verbindung\" 60\n wait 0.5\n tap Hide");
        for (HoloTheme* tile : Stage::Get().Scene().FindAllBelow<HoloTheme>())
            EXPECT_EQ(tile->Owner().order, HoloTheme::DRIFTING_ORDER);
    }
    // Unlike an empty chapter, an article without chapters is valid and shows just its closing
    // words.
    Host().Override("/test.xml", {.body = "<thema/>"});
    Open();
    EXPECT_TRUE(driver->Shows("Wieder was gelernt!"));
    // The slash has become an underline, and both tiles share the one file.
    EXPECT_THAT(CachedFiles("/holodeck/", ".._fort"), SizeIs(1));
}

TEST_F(Holodeck, ABrokenIndexIsAFailedDownloadAndAnEmptyOneOpensTheCurtain) {
    // XML that cannot be read is reported like a lost connection, while a readable list without
    // themes, below, is no error.
    Start("HolodeckScene", [&] { Host().Override("*.xml", {.body = "<themen><thema>"}); });
    Play("until text \"Keine Verbindung\" 60");
    Start("HolodeckScene", [&] { Host().Override("*.xml", {.body = "<themen/>"}); });
    Play("until target Back 60");
    EXPECT_FALSE(driver->Shows("Keine Verbindung"));
}

TEST_F(Holodeck, TilesStartOverAtTheFarEnd) {
    StartWith("");
    const auto& wall = The<MovingThemes>();
    const Object& tile = wall.Owner().Child(0);
    // A tile at its full size has a scale of 1, so a smaller one has just been put back to the
    // start.
    driver->Until("the tile is recycled", [&] { return tile.localScale.x < 1; });
    EXPECT_EQ(tile.localPosition.z, wall.startPosZ);
    // Time for the tile to grow back to its full size.
    Play("wait 1");
    EXPECT_EQ(tile.localScale.x, 1);
}

TEST_F(Holodeck, ATilesPaperShowsWhereItsPictureFades) {
    StartWith("");
    const auto paperPixels = [] {
        const engine::Picture screen = engine::Screen::Get().Capture();
        int count = 0;
        for (std::size_t i = 0; i < screen.rgba.size(); i += 4) {
            // Counts only pixels of exactly the paper's colour, so a picture that is still half
            // faded in adds none.
            count += screen.rgba[i] == 0xFF && screen.rgba[i + 1] == 0xF8 && screen.rgba[i + 2] == 0xEC;
        }
        return count;
    };
    Play("wait 3");
    const int shown = paperPixels();
    // Faded out as a tile's picture is when its article opens: the paper is drawn under it again.
    for (HoloTheme* tile : Tiles()) tile->thumbnail->color.a = 0;
    const int faded = paperPixels();
    // No frame is run between the two captures, so the tiles have not moved and the gain comes
    // from the hidden pictures.
    EXPECT_GT(faded, shown + 10000);
}

TEST_F(Holodeck, TitlesThatMakeOneNameKeepPicturesOfTheirOwn) {
    // A slash becomes an underline in a name, and the parser ends a text at its first zero.
    // Addresses that name no width, so that each picture comes as it is.
    const std::string themes = Theme("A/B", "/tile/1.jpg") + Theme("A_B", "/tile/2.jpg") +
                               Theme("A&#0;B", "/tile/3.jpg") + Theme("A", "/tile/4.jpg");
    // Every title gets a picture that its width tells apart: wide, 512, wide, 512. Were two titles
    // of a pair to share a file, one width would show up in the other's place.
    const auto pictures = [this] {
        for (const auto& [tile, picture] : {std::pair{"/tile/1.jpg", "meer-1920"},
                                            {"/tile/2.jpg", "meer_angler-512"},
                                            {"/tile/3.jpg", "dinos-1920"},
                                            {"/tile/4.jpg", "dino_ei-512"}})
            Host().Override(tile, {.redirect = Host().Url(fmt::format("/holodeck/bilder/{}.jpg", picture))});
    };
    // The first visit fills the cache; on the second, a mix-up of the files' names would show.
    for (const char* visit : {"downloaded", "from the cache"}) {
        SCOPED_TRACE(visit);
        StartWithThemes(themes, pictures);
        std::vector<float> widths;
        for (const HoloTheme* tile : Tiles()) widths.push_back(tile->thumbnail->sprite.size.x);
        // The wide ones no wider than a tile shows them.
        EXPECT_THAT(widths, ElementsAre(AllOf(Gt(512), Lt(1920)), 512, AllOf(Gt(512), Lt(1920)), 512));
    }
}

TEST_F(Holodeck, MoreThemesThanPlacesTakeTurnsAndHoldNoMorePictures) {
    constexpr int THEMES = 20;
    std::string themes;
    for (int i = 0; i < THEMES; ++i)
        themes += Theme(fmt::format("Thema {}", i), fmt::format("/turn/{}.jpg", i));
    StartWithThemes(themes, [&] {
        Host().Override("/turn/*", {.redirect = Host().Url("/holodeck/bilder/dino_ei-512.jpg")});
    });
    // The wall has fewer places than there are themes, without which no tile would have to change
    // its theme.
    const std::size_t places = The<HolodeckManager>().spawnPos.size();
    ASSERT_LT(places, THEMES);
    EXPECT_THAT(Tiles(), SizeIs(places));
    // The measure for the end, taken with one picture loaded for each place.
    const std::size_t textures = Texture::BytesInUse();

    // A tile that takes its turn has the picture that was fetched ahead for it.
    std::set<std::string> shown;
    int blank = 0;
    driver->Until(
        "every theme has had its turn",
        [&] {
            for (const HoloTheme* tile : Tiles()) {
                // insert runs first and is true only at a theme's first sighting, so every theme
                // is recorded and a tile without a picture counts once.
                blank += shown.insert(tile->titleLabel->text).second && !tile->thumbnail->sprite;
            }
            return shown.size() == THEMES;
        },
        120);
    EXPECT_EQ(blank, 0);
    driver->UntilIdle();
    EXPECT_THAT(Tiles(), SizeIs(places));
    for (const HoloTheme* tile : Tiles()) EXPECT_TRUE(tile->thumbnail->sprite) << tile->titleLabel->text;
    // A square picture of 512 pixels a side with four bytes each takes 1,048,576 bytes, so the
    // room left is less than one such picture.
    EXPECT_LT(Texture::BytesInUse(), textures + 1'000'000);
}

TEST_F(Holodeck, AThemeThatOpensKeepsItsTileUntilItsArticleCloses) {
    std::string themes;
    // More themes than places, so a tile that reaches the near end would be handed to another
    // theme.
    for (int i = 0; i < 20; ++i)
        themes += Theme(fmt::format("Thema {}", i), "/holodeck/bilder/dino_ei-512.jpg");
    StartWithThemes(themes, [&] {
        Host().Override("/test.xml", {.late = 2, .body = "<thema>" + Chapter("Eins", "") + "</thema>"});
    });
    const float end = The<MovingThemes>().resetPosZ;
    HoloTheme* last = nullptr;
    driver->Until("a tile at the near end", [&] {
        for (HoloTheme* tile : Tiles()) {
            // So close to the end that the tile would be recycled within the two seconds that the
            // article is held back.
            if (tile->Owner().localPosition.z < end + 0.3f) last = tile;
        }
        return last != nullptr;
    });
    const std::string title = last->titleLabel->text;
    last->Tap();
    driver->Until(
        "the article", [] { return Article().ArticleView->alpha == 1; }, 60);
    EXPECT_EQ(Article().GetThemeTitel(), title);
    // The opened tile must still carry its own theme after the wait.
    EXPECT_EQ(last->titleLabel->text, title);
}

TEST_F(Holodeck, APictureShownWiderThanItsNamedWidthIsAskedForWiderAndFallsBackToIt) {
    Start("HolodeckScene");
    const std::string base = "https://host/bilder/mond";
    // The widths to ask for are 512, 1280 and 1920. 513 pixels go up to 1280 and 1500 to 1920;
    // 2400 stops at 1920, and 900 does not go below a named 1280. A name without one of these
    // widths, such as -640, is left as it is.
    const struct {
        std::string named;
        int pixels;
        std::string asked;
    } cases[]{
        {"-512.jpg", 400, "-512.jpg"},   {"-512.jpg", 513, "-1280.jpg"},   {"-512.jpg", 1500, "-1920.jpg"},
        {"-1280.jpg", 900, "-1280.jpg"}, {"-1280.jpg", 2400, "-1920.jpg"}, {"-1920.jpg", 2400, "-1920.jpg"},
        {".jpg", 2400, ".jpg"},          {"-640.jpg", 2400, "-640.jpg"},
    };
    for (const auto& [named, pixels, asked] : cases) {
        SCOPED_TRACE(named + " at " + std::to_string(pixels));
        const PictureSource source = CachedPicture(base + named, "mond.jpg", pixels);
        EXPECT_EQ(source.url, base + asked);
        // Without a change there is nothing to fall back to, so the fallback stays empty.
        EXPECT_EQ(source.fallback, asked == named ? "" : base + named);
        EXPECT_EQ(source.longestSide, pixels);
        // Each width is a file of its own.
        EXPECT_EQ(source.file, PictureFile("/holodeck/", "mond.jpg", base + asked));
    }
}

}  // namespace
}  // namespace kiro::holodeck
