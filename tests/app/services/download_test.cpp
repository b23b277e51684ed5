/*
 * Checks how texts, sound files and pictures are fetched, stored and reported when they fail. The
 * host's answers are set with Override, and the helpers start a download whose callbacks write
 * into one shared field, outcome. Outcome() waits for that field, empties it and returns it, so
 * downloads are checked one after another. The counts of requests show whether a picture came from
 * the host or from the file on disk.
 */
#include "app/services/download_manager.h"
#include "engine/graphics/picture.h"
#include "support/app_test.h"

namespace kiro {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class DownloadTest : public AppTest {
protected:
    DownloadTest() { Start("HelpScene"); }

    // The callback takes a text and ignores whatever follows it, so it fits callbacks of several
    // shapes. A later call overwrites an earlier one.
    auto Noting(std::string prefix) {
        return [this, prefix](const std::string& text, auto&&...) { outcome = prefix + text; };
    }

    // After the first result it goes on until the app is idle, so a second callback for the same
    // download would show up in its place. Emptying the field keeps the next wait from ending with
    // an old result.
    std::string Outcome() {
        driver->Until("outcome", [&] { return outcome.has_value(); });
        driver->UntilIdle();
        return *std::exchange(outcome, {});
    }

    std::string Text(const demo::Answer& answer, float limit = 10) {
        Host().Override("/text", answer);
        DownloadManager& manager = DownloadManager::Create();
        // The limit has to be in place before the download starts.
        manager.TIMEOUT = limit;
        manager.DownloadFileFromURL(Host().Url("/text"), Noting("got "), Noting("failed "));
        return Outcome();
    }

    // Returns the manager while the download is still running, so that a test can abort it.
    // Progress is ignored.
    DownloadManager& StartSaving(const demo::Answer& answer, const std::string& name) {
        Host().Override("/audio", answer);
        DownloadManager& manager = DownloadManager::Create();
        manager.StartDownloadAndSave(Host().Url("/audio"), name, Noting("got "), Noting("failed "),
                                     [](const std::string&) {});
        return manager;
    }

    std::string CachedPicture(int longestSide = 8, std::string path = "/still", std::string fallback = "") {
        const auto loaded = [this](const Sprite& picture) {
            outcome = fmt::format("{} wide", picture.size.x);
        };
        PictureSource source{Host().Url(path), cacheFile, longestSide};
        if (!fallback.empty()) source.fallback = Host().Url(fallback);
        // LoadPicture is a routine and needs a component to run it; a fresh object is made for
        // each call.
        NewObject("View").Add<Component>().StartRoutine(LoadPicture(source, loaded, Noting("failed ")));
        return Outcome();
    }

    // All pictures of a test share this file, which is how one call finds what an earlier one
    // stored.
    const Path cacheFile = folder / "stills/1.jpg";
    std::optional<std::string> outcome;
};

TEST_F(DownloadTest, ATextArrivesFailsOrTimesOut) {
    EXPECT_EQ(Text({.body = "Hallo"}), "got Hallo");
    EXPECT_THAT(Text({.status = 500}), HasSubstr("failed 500"));
    EXPECT_EQ(Text({.never = true}, 0.3f), "failed timeout");
}

TEST_F(DownloadTest, AudioIsOnDiskOnlyWhenItIsWhole) {
    const std::string body(1'300'000, 'a');
    StartSaving({.body = body, .cutOff = true}, "1.mp3");
    EXPECT_THAT(Outcome(), HasSubstr("failed "));
    // Aborted before any frame has passed; the failure is reported all the same.
    StartSaving({.body = body}, "2.mp3").AbortDownloadAndSave();
    EXPECT_EQ(Outcome(), "failed Abgebrochen");

    StartSaving({.body = body}, "../3.mp3");
    // The size is given in millions of bytes with a decimal comma: 1,300,000 bytes are "1,3".
    EXPECT_EQ(Outcome(), "got 1,3");
    EXPECT_EQ(*ReadFile(folder / "audio" / SafeFileName("../3.mp3")), body);
    // Nothing of the broken and the aborted download may remain beside the finished file, though
    // their remains may take a moment to go.
    driver->Until("clean-up", [&] {
        return std::distance(std::filesystem::directory_iterator{folder / "audio"}, {}) == 1;
    });
}

TEST_F(DownloadTest, APictureIsFetchedOnceAndAgainOnlyIfItsFileIsBad) {
    // The host answers with success but sends a page instead of a picture, so the content has to
    // be checked before it is stored.
    Host().Override("/still", {.body = "<html>Bitte anmelden</html>"});
    EXPECT_THAT(CachedPicture(), HasSubstr("failed "));
    EXPECT_FALSE(FileExists(cacheFile));

    Host().Override("/still", {.body = *EncodePng(Picture::Filled(32, 16, WHITE))});
    EXPECT_EQ(CachedPicture(), "8 wide");
    EXPECT_EQ(CachedPicture(), "8 wide");
    // One request for the page and one for the picture; the second view came from the file.
    EXPECT_THAT(Host().Requests("/still"), SizeIs(2));

    // It begins like a PNG but can't be decoded, so finding the file is not enough: it has to be
    // fetched again.
    ASSERT_TRUE(WriteFile(cacheFile, "\x89PNG and no more"));
    EXPECT_EQ(CachedPicture(), "8 wide");
    // The file keeps all that came, for a screen that shows it larger.
    EXPECT_EQ(DecodePicture(*ReadFile(cacheFile))->width, 32);
    EXPECT_EQ(CachedPicture(32), "32 wide");
    // Only the bad file cost a third request. The view at 32 was served from disk.
    EXPECT_THAT(Host().Requests("/still"), SizeIs(3));

    // Halved, it would be shown larger than it is: it is brought to the size shown.
    std::filesystem::remove(cacheFile);
    Host().Override("/still", {.body = *EncodePng(Picture::Filled(12, 6, WHITE))});
    EXPECT_EQ(CachedPicture(), "8 wide");
    // A picture is not enlarged: 12 is below the 13 allowed and stays. For 8, halving would leave
    // only 6, so it is scaled to exactly 8.
    EXPECT_EQ(CachedPicture(13), "12 wide");
}

TEST_F(DownloadTest, APictureThatTheHostLacksIsTakenFromTheFallbackOnce) {
    Host().Override("/still", {.body = *EncodePng(Picture::Filled(16, 8, WHITE))});
    Host().Override("/large", {.status = 404});
    EXPECT_EQ(CachedPicture(32, "/large", "/still"), "16 wide");
    // The fallback's picture was stored under the same file, so this call asks for neither
    // address.
    EXPECT_EQ(CachedPicture(32, "/large", "/still"), "16 wide");
    EXPECT_THAT(Host().Requests("/large"), SizeIs(1));
    EXPECT_THAT(Host().Requests("/still"), SizeIs(1));

    // A host that cannot be reached is not asked twice.
    std::filesystem::remove(cacheFile);
    Host().Override("/large", {.status = 404});
    Network::Get().Set(Reachability::NONE);
    EXPECT_THAT(CachedPicture(32, "/large", "/still"), HasSubstr("failed "));
    EXPECT_THAT(Host().Requests("/still"), SizeIs(1));
}

TEST_F(DownloadTest, AMissingPictureFileIsNamed) {
    DownloadManager::Create().LoadImageFromFile(cacheFile, {}, Noting(""));
    // The failure must not be reported from within the call, but only later.
    EXPECT_FALSE(outcome);
    EXPECT_EQ(Outcome(), "File not found: << " + cacheFile.string() + " >>");
}

}  // namespace
}  // namespace kiro
