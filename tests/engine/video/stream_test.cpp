/*
 * Drives the real player through films, playlists and sound from a local host and from the disk,
 * then through answers that it must refuse or give up on. The host serves the demo folder over
 * HTTPS, and Override replaces single answers. A stream starts by itself once it is built and
 * moves on while Until steps the Streams object, so checks of its state follow such a wait or a
 * step. Streams is shared: it tells which source plays and whether work is still under way, which
 * the tests need to know before they compare frames after a seek.
 */
#include "engine/video/stream.h"

#include <chrono>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "demo/host.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/video/streams.h"
#include "support/real_time.h"

namespace engine {
namespace {

/// The highest resident memory of this process so far, in megabytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // In kilobytes on Linux: 204,800 gives 200. The value is a high-water mark of the whole
    // process, so a difference counts only memory beyond what earlier tests reached.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The real player against the demo host's films, and against answers that an attacker would give.
class StreamTest : public testing::Test {
protected:
    StreamTest() {
        network.Set(Reachability::WIFI);
        network.trustedCertificates = host.Certificate();
    }

    bool Until(const std::function<bool()>& reached) {
        return test::StepUntil([this] { streams.Step(); }, reached);
    }

    /// Waits until a stream plays or fails; the real seconds that took.
    double Settle(const Stream& stream) {
        const auto begun = std::chrono::steady_clock::now();
        // Ends on failure as well, and a wait in vain is only recorded: the test goes on and must
        // itself ask which of the two it was.
        EXPECT_TRUE(Until([&] { return stream.Failed() || stream.Ready(); }));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    }

    /// What a hostile host sends.
    static std::string Fixture(const char* name) { return *ReadFile(Path{"engine/video/hostile"} / name); }

    // The order matters, as members are destroyed from the last to the first: Streams goes while
    // the network, audio and screen still exist, and the host outlives them all.
    demo::Host host{AssetPath("demo")};
    Screen screen{{}};
    Audio audio{AudioOutput::NONE};
    Network network;
    Streams streams;
};

TEST_F(StreamTest, PlaysPausesSeeksAndEnds) {
    // The same film by three ways: one file from the web, a playlist with pieces, and a file on
    // disk. All have to behave alike.
    for (const StreamSource& source : {StreamSource::Web(host.Url("/clips/space.mp4")),
                                       StreamSource::Web(host.Url("/clips/space/master.m3u8")),
                                       StreamSource::File(AssetPath("demo/clips/space.mp4"))}) {
        SCOPED_TRACE(source.url);
        Stream stream(source);
        // Play has not been called; the stream starts on its own.
        ASSERT_TRUE(Until([&] { return stream.Time() > 0.1 && stream.VideoTexture(); })) << stream.Error();
        EXPECT_EQ(streams.Playing()->url, source.url);
        EXPECT_NEAR(stream.Length(), 12, 0.2);
        EXPECT_EQ(stream.VideoTexture()->Size(), IVec2(640, 360));
        // The night sky is on top and the pale moon below.
        EXPECT_LT(stream.Frame().At(320, 4).g, 0.2f);
        // Row 4 of 360 is dark and row 312 bright, so a film shown upside down would fail.
        EXPECT_GT(stream.Frame().At(10, 312).g, 0.6f);

        // Paused first, so that only the seek can change the frame.
        stream.Pause();
        const Picture early = stream.Frame();
        stream.Seek(7);
        ASSERT_TRUE(Until([&] { return !streams.Busy() && stream.Frame().rgba != early.rgba; }));
        EXPECT_NEAR(stream.Time(), 7, 0.2);
        EXPECT_FALSE(streams.Playing());

        // Leaves about 0.2 s of the 12 to play, so the end comes soon.
        stream.Seek(11.8);
        stream.Play();
        ASSERT_TRUE(Until([&] { return stream.Ended(); }));
        stream.Play();
        ASSERT_TRUE(Until([&] { return stream.Time() > 0.1; }));
        EXPECT_TRUE(stream.Playing());
    }
}

TEST_F(StreamTest, PlaysAndSeeksAnMp3) {
    Stream stream(StreamSource::Web(host.Url("/podcasts/102/102003_000.mp3")), {.video = false});
    ASSERT_TRUE(Until([&] { return stream.Time() > 0.1; })) << stream.Error();
    stream.Pause();
    stream.Seek(stream.Length() / 2);
    ASSERT_TRUE(Until([&] { return !streams.Busy(); }));
    EXPECT_NEAR(stream.PlayedShare(), 0.5, 0.05);
    EXPECT_FALSE(stream.VideoTexture());
}

TEST_F(StreamTest, FitsTheFilmIntoAGivenTexture) {
    const auto target = Texture::Target({100, 100});
    const Stream stream(StreamSource::Web(host.Url("/clips/snow.mp4")), {.target = target});
    // A film of 16 to 9 fills 100 by about 56 pixels of the square, from row 22 to row 78. Row 74
    // is therefore snow and row 2 black border.
    ASSERT_TRUE(Until([&] { return stream.Frame().width > 0 && stream.Frame().At(50, 74).r > 0.8f; }));
    EXPECT_EQ(stream.VideoTexture(), target);
    EXPECT_EQ(stream.Frame().At(50, 2), BLACK);
}

TEST_F(StreamTest, OnlyTheRowsAskedForAreConvertedAndGoToTheirPlaceInTheTarget) {
    // Of the film's shape.
    const auto target = Texture::Target({160, 90});
    Stream stream(StreamSource::Web(host.Url("/clips/snow.mp4")), {.target = target, .stretch = true});
    // The frame's height tells which rows were converted: 90 for all, 30 for a third.
    const auto framesOf = [&](int height) {
        return Until([&] { return stream.Frame().width == 160 && stream.Frame().height == height; });
    };
    stream.Play();
    ASSERT_TRUE(Until([&] { return stream.Time() > 0.3; }));
    stream.Pause();
    // The frame has to stand still before it is copied, since the band is compared with it.
    ASSERT_TRUE(Until([&] { return stream.Ready() && !streams.Busy(); }));
    ASSERT_TRUE(framesOf(90));
    const Picture whole = stream.Frame();

    // Paused, the frame that shows is painted again in its band.
    stream.ShowOnlyRows({1 / 3.f, 2 / 3.f});
    ASSERT_TRUE(framesOf(30));
    EXPECT_EQ(stream.VideoTexture(), target);
    int differing = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 160; x += 4) {
            // Row 0 of the band is row 30 of the whole frame.
            const Color band = stream.Frame().At(x, y), seen = whole.At(x, y + 30);
            differing +=
                std::abs(band.r - seen.r) + std::abs(band.g - seen.g) + std::abs(band.b - seen.b) > 0.1f;
        }
    }
    // 30 rows of 40 samples are 1,200, and fewer than a twentieth, 60, may differ.
    EXPECT_LT(differing, 30 * 40 / 20) << "the middle third of the frame";

    stream.ShowOnlyRows({0, 1});
    ASSERT_TRUE(framesOf(90));
    EXPECT_EQ(stream.VideoTexture(), target);
}

TEST_F(StreamTest, WhatMustNotOrCannotPlayFails) {
    // The film exists, so its address fails because it is local and not because nothing is there.
    const std::string localFilm = "file://" + AssetPath("demo/clips/sea/master0.ts").string();
    // A second host, whose certificate the network has not been told to trust.
    const demo::Host stranger(AssetPath("demo"));
    host.Override("/away.mp4", {.redirect = localFilm});
    host.Override("/noise.mp4", {.body = "no film at all"});
    host.Override("/list.m3u8", {.body = "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\n" + localFilm +
                                         "\n#EXT-X-ENDLIST\n"});
    // Each address is wrong in its own way: empty, local, not of the web, absent, sent on to a
    // local file, no film, a list with a local piece, and an untrusted host.
    for (const std::string& url : {std::string(), localFilm, std::string("av://lavfi:testsrc"),
                                   host.Url("/missing.mp4"), host.Url("/away.mp4"), host.Url("/noise.mp4"),
                                   host.Url("/list.m3u8"), stranger.Url("/clips/sea.mp4")}) {
        const Stream stream(StreamSource::Web(url));
        ASSERT_TRUE(Until([&] { return stream.Failed() || stream.Ready(); })) << url;
        EXPECT_TRUE(stream.Failed()) << url;
        // A refused stream must not leave work behind for the next.
        EXPECT_FALSE(streams.Busy()) << url;
    }
}

TEST_F(StreamTest, ARedirectLeadsOnlyToHttps) {
    demo::Host plain(AssetPath("demo"), demo::Host::Security::PLAIN);
    host.Override("/moved.mp4", {.redirect = host.Url("/clips/space.mp4")});
    host.Override("/plain.mp4", {.redirect = plain.Url("/clips/space.mp4")});
    // The playlist is where it was; its pieces have gone.
    host.Override("/clips/sea/*.ts", {.redirect = plain.Url("/clips/sea/master0.ts")});

    const Stream moved(StreamSource::Web(host.Url("/moved.mp4")), {.video = false});
    ASSERT_TRUE(Until([&] { return moved.Time() > 0.1 || moved.Failed(); }));
    EXPECT_FALSE(moved.Failed()) << moved.Error();

    for (const std::string& url : {host.Url("/plain.mp4"), host.Url("/clips/sea/master.m3u8")}) {
        const Stream stream(StreamSource::Web(url), {.video = false});
        // A time over 1 means that it really played; the playlist itself still answers, so failure
        // comes only with its pieces.
        ASSERT_TRUE(Until([&] { return stream.Failed() || stream.Time() > 1; })) << url;
        EXPECT_TRUE(stream.Failed()) << url;
    }
    // Refused before the request goes out, not after the answer.
    EXPECT_THAT(plain.Requests(), testing::IsEmpty());
}

TEST_F(StreamTest, LosingTheNetworkEndsOnlyWhatComesFromIt) {
    const Stream web(StreamSource::Web(host.Url("/clips/sea.mp4")), {.video = false});
    const Stream file(StreamSource::File(AssetPath("demo/clips/sea.mp4")), {.video = false});
    // The web stream has part of the film in hand, and still ends with the network.
    ASSERT_TRUE(Until([&] { return web.BufferedShare() > 0.1f && file.Playing(); }));
    network.Set(Reachability::NONE);
    streams.Step();
    EXPECT_TRUE(web.Failed());
    EXPECT_TRUE(file.Playing());
}

TEST_F(StreamTest, PlaylistsThatNameThemselvesOrComePackedFailAtOnce) {
    const std::string type = "application/vnd.apple.mpegurl";
    host.Override("/self.m3u8",
                  {.body = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nself.m3u8\n", .type = type});
    host.Override("/a.m3u8", {.body = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nb.m3u8\n", .type = type});
    host.Override("/b.m3u8", {.body = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n/a.m3u8\n", .type = type});
    // 53 kB that unpack into a list of a million pieces, 22 MB.
    host.Override("/packed.m3u8",
                  {.body = Fixture("huge.m3u8.gz"), .type = type, .headers = {{"Content-Encoding", "gzip"}}});
    // One level above the packed list, so its size must be checked there as well.
    host.Override("/quality.m3u8",
                  {.body = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\npacked.m3u8\n", .type = type});
    // A list of qualities as real hosts send it.
    host.Override("/good.m3u8",
                  {.body = "#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",NAME=\"de\",URI=\"clips/"
                           "space/master.m3u8\"\n#EXT-X-STREAM-INF:BANDWIDTH=1,AUDIO=\"a\"\n"
                           "//{{host}}/clips/sea/master.m3u8\n",
                   .type = type});

    const double peakBefore = PeakMegabytes();
    for (const char* path : {"/self.m3u8", "/a.m3u8", "/packed.m3u8", "/quality.m3u8"}) {
        SCOPED_TRACE(path);
        const std::size_t asked = host.Requests("*.m3u8").size();
        const Stream stream(StreamSource::Web(host.Url(path)), {.video = false});
        const double took = Settle(stream);
        EXPECT_TRUE(stream.Failed());
        EXPECT_LT(took, 2);
        const std::size_t requests = host.Requests("*.m3u8").size() - asked;
        std::printf("%s failed after %.2f s and %zu playlist requests: %s\n", path, took, requests,
                    stream.Error().c_str());
        EXPECT_LE(requests, 3);
    }
    const double grown = PeakMegabytes() - peakBefore;
    std::printf("The peak of resident memory grew by %.0f MB\n", grown);
    EXPECT_LT(grown, 60);

    // Shows that the refusals above do not hit ordinary lists: this one has sound in a group of
    // its own and an address without a scheme.
    const Stream good(StreamSource::Web(host.Url("/good.m3u8")), {.video = false});
    Settle(good);
    EXPECT_TRUE(good.Ready()) << good.Error();
}

TEST_F(StreamTest, AStreamWithNothingToPlayGivesUp) {
    streams.patience = 3;
    // A live list that never grows beyond its one piece.
    host.Override("/live.m3u8",
                  {.body = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1,\n"
                           "https://{{host}}/clips/sea/master0.ts\n",
                   .type = "application/vnd.apple.mpegurl"});
    const auto begun = std::chrono::steady_clock::now();
    // Without an end tag the list is live, and the player keeps asking for more pieces.
    Stream stream(StreamSource::Web(host.Url("/live.m3u8")), {.video = false});
    stream.Play();
    ASSERT_TRUE(Until([&] { return stream.Failed(); }));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::printf("The stream gave up after %.1f s: %s\n", took, stream.Error().c_str());
    EXPECT_EQ(stream.Error(), "timeout");
    EXPECT_LT(took, 15);

    // And asks no more.
    const std::size_t asked = host.Requests("/live.m3u8").size();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // Steps once more, so that a request due in the pause would be sent.
    streams.Step();
    EXPECT_EQ(host.Requests("/live.m3u8").size(), asked);
}

TEST_F(StreamTest, AFilmLargerThanAnyScreenIsRefusedBeforeItsFramesAreDecoded) {
    host.Override("/huge.mp4", {.body = Fixture("8192.mp4"), .type = "video/mp4"});
    const double peakBefore = PeakMegabytes();
    const Stream stream(StreamSource::Web(host.Url("/huge.mp4")));
    Settle(stream);
    EXPECT_TRUE(stream.Failed());
    EXPECT_FALSE(stream.VideoTexture());
    const double grown = PeakMegabytes() - peakBefore;
    std::printf("An 8192 x 8192 film: the peak of resident memory grew by %.0f MB\n", grown);
    // 8192 times 8192 pixels of four bytes are 256 MB, so even one converted frame would break the
    // bound.
    EXPECT_LT(grown, 150);
}

TEST_F(StreamTest, AFileThatClaimsMoreThanItHoldsPlaysWhatItHas) {
    // Its header tells of 100 s; it holds 8.
    host.Override("/claims.mp3", {.body = Fixture("claims_100s.mp3"), .type = "audio/mpeg"});
    Stream stream(StreamSource::Web(host.Url("/claims.mp3")), {.video = false, .headStart = 0.1f});
    EXPECT_LT(Settle(stream), 5);
    ASSERT_TRUE(stream.Ready()) << stream.Error();
    // Within the 8 s that exist, but far before the end that the header claims.
    stream.Seek(6);
    stream.Play();
    // The end has to come from the data running out, not from reaching 100 s.
    ASSERT_TRUE(Until([&] { return stream.Ended() || stream.Failed(); }));
    EXPECT_FALSE(stream.Failed()) << stream.Error();
    EXPECT_GT(stream.Time(), 7);
}

}  // namespace
}  // namespace engine
