/*
 * Replaces one kind of answer from the local host at a time with a fault, and checks that the
 * child can still leave the scene and that the pictures left on disk can be decoded. BadHost
 * spoils what a scene asks for as it opens, BadHostLater what it asks for once a script has
 * approached it. Both tests first run against a healthy host to learn the request patterns, then
 * start the app anew for every pattern and fault. They end with a healthy start, which must work
 * as if nothing had happened.
 */
#include <ranges>
#include <set>

#include "engine/core/text.h"
#include "engine/graphics/picture.h"
#include "engine/video/streams.h"
#include "episodes/news/aktuelles_litfass.h"
#include "support/app_test.h"
#include "support/way_home.h"

namespace kiro {
namespace {

using namespace engine;

// The names only label a failure. Of the fields, the tests look at `never` alone, because waiting
// for the app to be idle makes no sense while a request stays open.
const std::pair<const char*, demo::Answer> FAULTS[]{
    {"missing", {.status = 404}},
    {"broken", {.status = 500}},
    {"empty", {.body = ""}},
    {"cut off", {.cutOff = true}},
    {"a login page",
     {.body = "<!DOCTYPE html><html><body><form>Bitte anmelden<br></form></body></html>",
      .type = "text/html"}},
    {"silent", {.never = true}},
};

/// The host gives bad answers for each kind of document that a scene asks for, in turn.
class BadHost : public AppTest, public testing::WithParamInterface<std::string> {
protected:
    // Sends the analytics to port 1 of this machine instead of the host under test, so that they
    // do not turn up among the kinds of requests to spoil.
    BadHost() { launch.settings.analytics = {.pixelHost = "127.0.0.1:1", .eventHost = "127.0.0.1:1"}; }

    void Visit() {
        driver->UntilTarget("Back");
        // The slowest screen asks for its list after two seconds.
        driver->Wait(2.2f);
        // Only after the wait: an app that has not yet asked for its late list would count as idle
        // too.
        driver->UntilIdle();
    }

    /// Patterns such as "/stills/*.jpg*", for all that has been asked for since the `first` request.
    std::set<std::string> KindsAskedFor(std::size_t first = 0) {
        std::set<std::string> kinds;
        const std::vector<std::string> requests = Host().Requests();
        for (const std::string& request : requests | std::views::drop(first)) {
            const Path path = Split(request, "?").front();
            // "/stills/ball_256.jpg?v=2" loses its query, keeps its first folder and its
            // extension, and becomes "/stills*.jpg*". The set folds all stills into this one
            // pattern, so each kind is spoiled once and not once per file.
            kinds.insert(
                fmt::format("/{}*{}*", path.relative_path().begin()->string(), path.extension().string()));
        }
        return kinds;
    }

    /// Lets a silent host's time limits pass quickly, with long frames.
    void SitOutSilence() {
        // The 36 long steps together must outlast the time limits of the requests. If such a limit
        // grows, this number has to grow with it.
        for (int frame = 0; frame < 36; ++frame) {
            driver->Frames(2);
            app->Engine().Step(Clock::LONGEST_FRAME, false);
        }
    }

    std::vector<Path> CachedPictures() {
        std::vector<Path> pictures;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{folder.Root()}) {
            // Files right in the root are stores and those in "audio" are episodes. Whatever else
            // lies in a subfolder counts as a picture, whatever its extension: "mediathek/a.jpg"
            // does, "preferences.json" does not.
            if (entry.is_regular_file() && entry.path().parent_path() != folder.Root() &&
                entry.path().parent_path() != folder.Root() / "audio")
                pictures.push_back(entry);
        }
        return pictures;
    }
};

TEST_P(BadHost, TheCurtainOpensBackWorksAndNothingBadIsKept) {
    Start(GetParam());
    Visit();
    const std::set<std::string> kinds = KindsAskedFor();
    // Without any kinds the loops below would pass without having tested anything.
    ASSERT_FALSE(kinds.empty());

    for (const std::string& kind : kinds) {
        for (const auto& [name, answer] : FAULTS) {
            SCOPED_TRACE(kind + " is " + name);
            // A picture kept from an earlier visit could be taken from disk, and the fault would
            // then never be met.
            for (const Path& picture : CachedPictures()) DeleteFile(picture);
            // The fault is set within Start, so that it already stands when the scene sends its
            // first requests.
            Start(GetParam(), [&] { Host().Override(kind, answer); });
            if (answer.never) SitOutSilence();
            // After a silence the time limits have run out, so "Back" has to be there almost at
            // once. Other faults are answered promptly and get the normal visit.
            answer.never ? driver->UntilTarget("Back", 1) : Visit();
            driver->Tap("Back");
            driver->Until(
                "way out", [&] { return driver->Scene() != GetParam(); }, 3);

            // The app has to be gone before the folder is judged, so that nothing is still being
            // written.
            app.reset();
            for (const Path& picture : CachedPictures())
                EXPECT_TRUE(DecodePicture(*ReadFile(picture))) << picture;
        }
    }

    Start(GetParam());
    Visit();
    // "Hide" belongs to the pop-up that reports a failure, which a healthy host must not bring up.
    EXPECT_FALSE(driver->Has("Hide"));
}

INSTANTIATE_TEST_SUITE_P(, BadHost,
                         testing::Values("Mediathek", "AudioMediathek", "AktuelleSendungScene",
                                         "AktuellesScene", "Zufallssendung", "HolodeckScene",
                                         "KiroZeitmaschine", "SpotTheDifferenceSelect",
                                         "SpotTheDifferenceSpiel"),
                         [](const auto& test) { return test.param; });

/// What a scene asks for only later, on a touch or in the world, and how a child gets there.
struct LaterDocuments {
    // Doubles as the test's parameter, by which Case() finds the row. Every name in the suite's
    // list below must therefore have a row here.
    const char* name;
    const char* scene;
    /// Driver lines that lead to the requests.
    const char* approach;
    /// Whether what the healthy host sent has arrived whole.
    bool (*whole)(drive::Driver&);
};

bool Streaming(drive::Driver&) {
    return Streams::Get().Playing().has_value();
}

const LaterDocuments LATER[]{
    {"World", "StartScene", "",
     [](drive::Driver&) {
         const auto boards = Stage::Get().Scene().FindAllBelow<episodes::AktuellesLitfass>();
         // No boards at all means that the world is not there yet, whereas all_of alone would be
         // true for an empty list. A board without a DynamicImage has nothing to wait for.
         return !boards.empty() && std::ranges::all_of(boards, [](const episodes::AktuellesLitfass* board) {
             return !board->DynamicImage || board->DynamicImage->sprite;
         });
     }},
    {"Theme", "HolodeckScene", "until target HoloTheme 60\ntap HoloTheme",
     [](drive::Driver& driver) { return driver.Has("HideArticleView"); }},
    {"Dome", "360VideoScene", "", Streaming},
    {"Download", "AudioMediathek",
     "until target ShowInfo\nwait 1\ntap ShowInfo 1\nuntil target Download\ntap Download",
     [](drive::Driver& driver) { return driver.Shows("Löschen"); }},
    {"Stream", "AudioMediathek", "until target PlayVideo\nwait 1\ntap PlayVideo",
     [](drive::Driver& driver) { return driver.Has("StopAudioClip"); }},
    {"Film", "Mediathek", "until target PlayVideo\nwait 1\ntap PlayVideo", Streaming},
    {"NewsFilm", "AktuellesScene", "until target PlayVideo\nwait 1\ntap PlayVideo", Streaming},
    {"Travel", "KiroZeitmaschine", "until target Travel:0 60\nwait 0.5\ntap Travel:0\nwait 8", Streaming},
};

class BadHostLater : public BadHost {
protected:
    const LaterDocuments& Case() const {
        return *std::ranges::find(LATER, GetParam(), &LaterDocuments::name);
    }

    void Ready() {
        // Either target will do, as a scene need not show "Back" to be ready.
        driver->Until("the screen is ready",
                      [&] { return driver->Has("Back") || driver->Has("ToggleShowNavigation"); });
        driver->Wait(2.2f);
        driver->UntilIdle();
    }

    void Approach() { Play(Case().approach); }

    void EmptyTheFolder() {
        for (const auto& entry : std::filesystem::directory_iterator{folder.Root()})
            std::filesystem::remove_all(entry);
    }
};

TEST_P(BadHostLater, TheWayHomeStaysOpenAndNothingBadIsKept) {
    Start(Case().scene);
    Ready();
    // Marks where the approach begins, so that what the scene asked for on opening can be left
    // out.
    const std::size_t before = Host().Requests().size();
    Approach();
    driver->Wait(2.2f);
    driver->UntilIdle();
    // What the approach asks for; a scene that needs no touch is judged by all that it asks for.
    const std::set<std::string> kinds = KindsAskedFor(std::string_view{Case().approach}.empty() ? 0 : before);
    ASSERT_FALSE(kinds.empty());

    for (const std::string& kind : kinds) {
        for (const auto& [name, answer] : FAULTS) {
            SCOPED_TRACE(kind + " is " + name);
            app.reset();
            // The stores go as well as the pictures, so that no download from an earlier turn is
            // remembered. The app is ended first, or it could write them again.
            EmptyTheFolder();
            Start(Case().scene);
            Ready();
            // Set only now, unlike in BadHost: the scene has to open whole, or the targets that
            // the approach taps might never appear.
            Host().Override(kind, answer);
            Approach();
            answer.never ? SitOutSilence() : (driver->Wait(2.2f), driver->UntilIdle());
            GoHome(*driver);

            app.reset();
            EXPECT_THAT(Downloads(), testing::IsEmpty());
            for (const Path& picture : CachedPictures())
                EXPECT_TRUE(DecodePicture(*ReadFile(picture))) << picture;
        }
    }

    Start(Case().scene);
    Ready();
    Approach();
    driver->Until(
        "the documents are whole", [&] { return Case().whole(*driver); }, 30);
}

INSTANTIATE_TEST_SUITE_P(, BadHostLater,
                         testing::Values("World", "Theme", "Dome", "Download", "Stream", "Film", "NewsFilm",
                                         "Travel"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace kiro
