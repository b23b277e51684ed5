/*
 * Lets the local host answer with redirects to plain HTTP, huge or deeply nested descriptions,
 * bodies and trailers without end, oversized pictures and films, and web pages in place of
 * episodes. The tests set such an answer with Override, mostly within Start so that it stands
 * before the first request, then use the app as a child would. They check that the answer is
 * refused, that nothing of it stays on disk and, where it matters, that frames stay short and
 * memory does not swell.
 */
#include <algorithm>

#include "drive/figures.h"
#include "engine/core/assets.h"
#include "engine/core/background.h"
#include "engine/net/http.h"
#include "engine/video/streams.h"
#include "media/audio/audiothek_info_panel.h"
#include "media/services/film_ui.h"
#include "support/app_test.h"

namespace kiro {
namespace {

using namespace engine;

#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer holds freed memory back for a while: there resident memory tells nothing.
constexpr bool MEMORY_TELLS = false;
#else
// Turns off only the check of the memory's growth. The figure is printed either way.
constexpr bool MEMORY_TELLS = true;
#endif

// Opens a script call around the JSON. Description() closes it again with ");".
const std::string JSONP = "$mediaObject.jsonpHelper.storeAndPlay(";
constexpr const char* OPEN_EPISODE = "until target ShowInfo\nwait 1\ntap ShowInfo 1\nuntil target Download\n";

/// A host that answers as an attacker would, with a plain one beside it to which it sends the app.
class HostileHost : public AppTest {
protected:
    HostileHost() { launch.settings.analytics = {.pixelHost = "127.0.0.1:1", .eventHost = "127.0.0.1:1"}; }

    /// The longest logic of a frame since the last call, in milliseconds.
    double LongestLogic() {
        // Taking the record also begins a new one, so a call whose result is dropped serves to
        // restart the measurement. The record is in seconds: 0.1 becomes 100.
        const drive::FrameRecord record = driver->TakeRecord();
        return record.logic.empty() ? 0 : 1000 * std::ranges::max(record.logic);
    }

    /// Opens an episode's details and starts its download, which may bring at most `largest` bytes.
    void Download(std::optional<std::size_t> largest = {}) {
        Play(OPEN_EPISODE);
        // The panel is there only once the episode is open, and the limit has to be in place
        // before the tap starts the download. A small limit keeps the test quick.
        if (largest) The<media::AudiothekInfoPanel>().downloadManager->LARGEST_DOWNLOAD = *largest;
        driver->Tap("Download");
        // Gives the request time to begin, as the app would otherwise still count as idle.
        driver->Wait(0.5f);
        driver->UntilIdle();
        driver->Wait(0.5f);
    }

    // Serves the same files as the secure host, so that a redirect which was followed would
    // succeed and be noticed.
    demo::Host plain{AssetPath("demo"), demo::Host::Security::PLAIN};
};

TEST_F(HostileHost, ARedirectToPlainHttpReachesNothing) {
    // Each to what the plain host would give in its place.
    const auto toPlain = [&](const char* pattern, const char* path) {
        // The pointers are copied because this function is called by Start after toPlain has
        // returned.
        return [&, pattern, path] { Host().Override(pattern, {.redirect = plain.Url(path)}); };
    };

    Start("HolodeckScene", toPlain("/holodeck/holodeck.xml", "/holodeck/holodeck.xml"));
    driver->UntilTarget("Back");
    driver->Wait(2);
    EXPECT_FALSE(driver->Has("HoloTheme"));

    Start("Mediathek", toPlain("/stills/*", "/stills/ball_256.jpg"));
    driver->UntilTarget("PlayVideo");
    driver->Wait(1);
    driver->UntilIdle();
    // Set only now, as the film is not asked for before the tap.
    Host().Override("/clips/*", {.redirect = plain.Url("/clips/space.mp4")});
    driver->Tap("PlayVideo");
    driver->Wait(3);
    EXPECT_FALSE(Streams::Get().Playing());

    Start("AudioMediathek", toPlain("/podcasts/*.mp3", "/podcasts/102/102003_000.mp3"));
    Download();
    EXPECT_FALSE(driver->Shows("Löschen"));
    EXPECT_THAT(Downloads(), testing::IsEmpty());

    // Covers all three scenes at once. The checks above would also hold if the app had sent a
    // request and dropped its answer; this one shows that none was sent.
    EXPECT_THAT(plain.Requests(), testing::IsEmpty());
}

/// A media description that names a stream, with a list of about `size` bytes of numbers, or of lists
/// nested `depth` levels deep.
std::string Description(std::size_t size, int depth) {
    // A depth of 3 gives "[[[]]]". A `size` above 0 replaces this list, so the two are not
    // combined: a size of 10 gives "[0,0,0,0,0]", which ends one byte above it.
    std::string list = std::string(depth, '[') + std::string(depth, ']');
    if (size > 0) {
        list = "[0";
        while (list.size() < size) list += ",0";
        list += "]";
    }
    // The host puts its own address in place of {{host}}, which is why the test can compare the
    // result with Host().Url().
    return JSONP + R"({"mediaResource": {"dflt": {"videoURL": "//{{host}}/clips/space.mp4"}}, "x": )" + list +
           "});";
}

TEST_F(HostileHost, NoMediaDescriptionHoldsUpAFrame) {
    struct Case {
        const char* name;
        std::string answer;
        bool read;
    };
    // The two flat ones of 1 MB and 1.1 MB lie on either side of the size limit. The 250,000
    // levels make only 500,000 bytes, so they have to be refused for their depth and not for their
    // size.
    const Case cases[] = {
        {"10 MB flat", Description(10'000'000, 0), false},
        {"5 million levels", Description(0, 5'000'000), false},
        {"1 MB flat", Description(1'000'000, 0), true},
        {"1.1 MB flat", Description(1'100'000, 0), false},
        {"250,000 levels", Description(0, 250'000), false},
    };
    for (const auto& [name, answer, read] : cases) {
        SCOPED_TRACE(name);
        // Late, so that the wall stands when the descriptions arrive, and within the tiles' time limit.
        Start("Mediathek", [&] { Host().Override("/media/*", {.late = 1, .body = answer}); });
        driver->UntilTarget("PlayVideo");
        // Drops the frames of the start, which are not what is measured here.
        LongestLogic();
        // Longer than the second by which the answers are late, so that their reading falls within
        // the measured frames.
        driver->Wait(2.5f);
        driver->UntilIdle(30);
        const double longest = LongestLogic();
        std::printf("%s: the longest frame's logic took %.1f ms\n", name, longest);
        EXPECT_LT(longest, 100);
        // A refused description leaves the address empty; one within the limits must still yield
        // its film.
        EXPECT_EQ(The<media::FilmUI>().GetNormalVideo(), read ? Host().Url("/clips/space.mp4") : "");
    }
}

TEST_F(HostileHost, AnEpisodeThatGrowsBeyondItsLimitLeavesNothing) {
    // 4 MiB, or 4,194,304 bytes. The second case is a single byte larger, while the first never
    // stops and has to be cut off as it arrives.
    constexpr std::size_t LIMIT = 4 << 20;
    const std::pair<const char*, demo::Answer> cases[] = {
        {"endless", {.body = std::string(1 << 16, 'x'), .endless = true}},
        {"announced as too large", {.body = std::string(LIMIT + 1, 'x')}},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        Start("AudioMediathek", [&] { Host().Override("/podcasts/*.mp3", answer); });
        Download(LIMIT);
        EXPECT_FALSE(driver->Shows("Löschen"));
        EXPECT_THAT(Downloads(), testing::IsEmpty());
    }
}

TEST_F(HostileHost, PicturesWithEndlessTrailersEndSoon) {
    const std::string still = *ReadFile(AssetPath("demo/aktuelles/wand.jpg"));
    Start("Mediathek", [&] { Host().Override("/stills/*", {.body = still, .endlessTrailers = true}); });
    driver->UntilTarget("PlayVideo");
    const double before = drive::ResidentMegabytes();
    driver->Wait(1);
    // The trailers never end by themselves, so the app becomes idle in time only if it gives these
    // requests up.
    driver->UntilIdle(10);
    driver->Wait(3);
    const double grown = drive::ResidentMegabytes() - before;
    std::printf("Resident memory grew by %.0f MB while the stills were asked for\n", grown);
    if (MEMORY_TELLS) {
        EXPECT_LT(grown, 50);
    }
    // The folder may be missing or empty, as it need not be made before there is a picture to
    // keep.
    EXPECT_TRUE(!std::filesystem::exists(folder / "mediathek") ||
                std::filesystem::is_empty(folder / "mediathek"));
}

TEST_F(HostileHost, PicturesBeyondTheirLimitAreRefused) {
    const std::string still = *ReadFile(AssetPath("demo/aktuelles/wand.jpg"));
    // 15 MiB and 60 MiB lie on either side of the limit of 16 MiB. The picture at the front is
    // whole both times, so only the size can decide.
    for (const std::size_t size : {std::size_t{15} << 20, std::size_t{60} << 20}) {
        SCOPED_TRACE(size);
        // A picture, and then bytes that nobody reads.
        Start("Mediathek", [&] { Host().Override("/stills/*", {.body = still + std::string(size, 'x')}); });
        driver->UntilTarget("PlayVideo");
        const double before = drive::ResidentMegabytes();
        double highest = before;
        driver->Until(
            "all pictures",
            [&] {
                // The condition is asked again and again while the driver waits, which makes it a
                // place to catch the peak and not just the final figure.
                highest = std::max(highest, drive::ResidentMegabytes());
                return !Http::Get().Busy() && !Background::Get().Busy();
            },
            60);
        const auto asked = Host().Requests("/stills/*").size();
        std::printf("%zu pictures of %zu MB: resident memory rose by %.0f MB at most\n", asked, size >> 20,
                    highest - before);
        // Shows that the wall really asked for its pictures, or an empty folder would prove
        // nothing.
        EXPECT_GE(asked, 12);
        // The host's own copies of its answers count too, so the figure is only printed.
        // Only those within the limit are kept.
        app.reset();
        const bool kept =
            std::filesystem::exists(folder / "mediathek") && !std::filesystem::is_empty(folder / "mediathek");
        EXPECT_EQ(kept, size < (std::size_t{16} << 20));
        // What the first size leaves would otherwise count as kept in the second.
        std::filesystem::remove_all(folder / "mediathek");
    }
}

TEST_F(HostileHost, AFilmLargerThanAnyScreenIsToldAsAFailedOne) {
    const std::string huge = *ReadFile("engine/video/hostile/8192.mp4");
    Start("Mediathek", [&] { Host().Override("/clips/*", {.body = huge, .type = "video/mp4"}); });
    driver->UntilTarget("PlayVideo");
    driver->Wait(1);
    driver->UntilIdle();
    const double before = drive::ResidentMegabytes();
    driver->Tap("PlayVideo");
    // The child has to be told of the failure, and not left with an empty player.
    driver->Until(
        "the pop-up", [&] { return driver->Has("Hide"); }, 10);
    std::printf("An 8192 x 8192 film: resident memory %.0f MB before, %.0f MB after\n", before,
                drive::ResidentMegabytes());
    EXPECT_FALSE(Streams::Get().Playing());
    EXPECT_FALSE(driver->Has("FullScreenPlayer"));
}

TEST_F(HostileHost, APageInPlaceOfAnEpisodeIsNotKept) {
    // Media types ignore case and may carry parameters after a semicolon, so a plain comparison
    // with "text/html" would miss these.
    for (const char* type : {"Text/HTML; charset=utf-8", "application/xhtml+xml", "TEXT/html"}) {
        SCOPED_TRACE(type);
        Start("AudioMediathek", [&] {
            Host().Override("/podcasts/*.mp3",
                            {.body = "<html><body>Bitte anmelden</body></html>", .type = type});
        });
        Download();
        EXPECT_FALSE(driver->Shows("Löschen"));
        EXPECT_THAT(Downloads(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace kiro
