#include <set>

#include "engine/core/text.h"
#include "engine/graphics/picture.h"
#include "support/app_test.h"

namespace kiro {
namespace {

using namespace engine;

const std::pair<const char*, demo::Answer> FAULTS[]{
    {"missing", {.status = 404}},
    {"broken", {.status = 500}},
    {"empty", {.body = ""}},
    {"cut off", {.cutOff = true}},
    {"a login page", {.body = "<!DOCTYPE html><html><body><form>Bitte anmelden<br></form></body></html>"}},
    {"silent", {.never = true}},
};

/// The host gives bad answers for each kind of document that a scene asks for, in turn.
class BadHost : public AppTest, public testing::WithParamInterface<std::string> {
protected:
    BadHost() { launch.settings.analytics = {.pixelHost = "127.0.0.1:1", .eventHost = "127.0.0.1:1"}; }

    void Visit() {
        driver->UntilTarget("Back");
        // The slowest screen asks for its list after two seconds.
        driver->Wait(2.2f);
        driver->UntilIdle();
    }

    /// Patterns such as "/stills/*.jpg*", for all that has been asked for.
    std::set<std::string> KindsAskedFor() {
        std::set<std::string> kinds;
        for (const std::string& request : Host().Requests()) {
            const Path path = Split(request, "?").front();
            kinds.insert(
                fmt::format("/{}*{}*", path.relative_path().begin()->string(), path.extension().string()));
        }
        return kinds;
    }

    std::vector<Path> CachedPictures() {
        std::vector<Path> pictures;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{folder.Root()}) {
            if (entry.is_regular_file() && entry.path().parent_path() != folder.Root())
                pictures.push_back(entry);
        }
        return pictures;
    }
};

TEST_P(BadHost, TheCurtainOpensBackWorksAndNothingBadIsKept) {
    Start(GetParam());
    Visit();
    const std::set<std::string> kinds = KindsAskedFor();
    ASSERT_FALSE(kinds.empty());

    for (const std::string& kind : kinds) {
        for (const auto& [name, answer] : FAULTS) {
            SCOPED_TRACE(kind + " is " + name);
            for (const Path& picture : CachedPictures()) DeleteFile(picture);
            Start(GetParam(), [&] { Host().Override(kind, answer); });
            // Long frames, so that a time limit passes quickly.
            for (int frame = 0; answer.never && frame < 36; ++frame) {
                driver->Frames(2);
                app->Engine().Step(Clock::LONGEST_FRAME, false);
            }
            answer.never ? driver->UntilTarget("Back", 1) : Visit();
            driver->Tap("Back");
            driver->Until(
                "way out", [&] { return driver->Scene() != GetParam(); }, 3);

            app.reset();
            for (const Path& picture : CachedPictures())
                EXPECT_TRUE(DecodePicture(*ReadFile(picture))) << picture;
        }
    }

    Start(GetParam());
    Visit();
    EXPECT_FALSE(driver->Has("Hide"));
}

INSTANTIATE_TEST_SUITE_P(, BadHost,
                         testing::Values("Mediathek", "AudioMediathek", "AktuelleSendungScene",
                                         "AktuellesScene", "Zufallssendung", "HolodeckScene",
                                         "KiroZeitmaschine", "SpotTheDifferenceSelect",
                                         "SpotTheDifferenceSpiel"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kiro
