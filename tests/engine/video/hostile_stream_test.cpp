/*
 * Lets the player open playlists, films and sound that are made to waste its time, requests or
 * memory, and checks that it gives up early or plays what there is. A local host answers over
 * HTTPS, with Override putting a prepared answer behind a path. Until steps the streams while it
 * waits, and Settle does so until one is ready or has failed. The cost is then read from the
 * clock, from the host's list of requests and from the process's peak memory.
 */
#include <chrono>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "demo/host.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/graphics/screen.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/video/stream.h"
#include "engine/video/streams.h"
#include "support/real_time.h"

namespace engine {
namespace {

/// The highest resident memory of this process so far, in megabytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes. It never falls, so a difference of two readings shows
    // only what went beyond all earlier peaks.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The real player against a host that answers as an attacker would.
class HostileStream : public testing::Test {
protected:
    HostileStream() {
        network.Set(Reachability::WIFI);
        // Without this the player would turn down the host's own certificate.
        network.trustedCertificates = host.Certificate();
    }

    bool Until(const std::function<bool()>& reached) {
        return test::StepUntil([this] { streams.Step(); }, reached);
    }

    /// Opens a stream and waits until it plays or fails; the real seconds that took.
    double Settle(const Stream& stream) {
        const auto begun = std::chrono::steady_clock::now();
        EXPECT_TRUE(Until([&] { return stream.Failed() || stream.Ready(); }));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    }

    static std::string Fixture(const char* name) { return *ReadFile(Path{"engine/video/hostile"} / name); }

    // Members go in reverse order, so the streams end before the network, audio and screen, and
    // the host last.
    demo::Host host{AssetPath("demo")};
    Screen screen{{}};
    Audio audio{AudioOutput::NONE};
    Network network;
    Streams streams;
};

TEST_F(HostileStream, PlaylistsThatNameThemselvesOrComePackedFailAtOnce) {
    const std::string type = "application/vnd.apple.mpegurl";
    host.Override("/self.m3u8",
                  {.body = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nself.m3u8\n", .type = type});
    // Two lists that name each other, so comparing a list with its own address would not find the
    // loop.
    host.Override("/a.m3u8", {.body = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nb.m3u8\n", .type = type});
    host.Override("/b.m3u8", {.body = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n/a.m3u8\n", .type = type});
    // 53 kB that unpack into a list of a million pieces, 22 MB.
    host.Override("/packed.m3u8",
                  {.body = Fixture("huge.m3u8.gz"), .type = type, .headers = {{"Content-Encoding", "gzip"}}});
    // The packed list again, but reached through another one.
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
        // The host keeps the requests of the earlier paths too, so only the difference belongs to
        // this stream.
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
    // One bound for all four paths, as the peak cannot fall between them.
    EXPECT_LT(grown, 60);

    // The counterpart: a list of the same kind that must still play, so lists are not simply all
    // refused.
    const Stream good(StreamSource::Web(host.Url("/good.m3u8")), {.video = false});
    Settle(good);
    EXPECT_TRUE(good.Ready()) << good.Error();
}

TEST_F(HostileStream, AStreamWithNothingToPlayGivesUp) {
    streams.patience = 3;
    // A live list that never grows beyond its one piece.
    host.Override("/live.m3u8",
                  {.body = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1,\n"
                           "https://{{host}}/clips/sea/master0.ts\n",
                   .type = "application/vnd.apple.mpegurl"});
    const auto begun = std::chrono::steady_clock::now();
    // The list has no end tag, so it counts as live and is asked for again and again.
    Stream stream(StreamSource::Web(host.Url("/live.m3u8")), {.video = false});
    stream.Play();
    ASSERT_TRUE(Until([&] { return stream.Failed(); }));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::printf("The stream gave up after %.1f s: %s\n", took, stream.Error().c_str());
    EXPECT_EQ(stream.Error(), "timeout");
    EXPECT_LT(took, 15);

    // And asks no more.
    const std::size_t asked = host.Requests("/live.m3u8").size();
    // Two seconds are two target durations, enough for a player still at work to ask again.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    streams.Step();
    EXPECT_EQ(host.Requests("/live.m3u8").size(), asked);
}

TEST_F(HostileStream, AFilmLargerThanAnyScreenIsRefusedBeforeItsFramesAreDecoded) {
    host.Override("/huge.mp4", {.body = Fixture("8192.mp4"), .type = "video/mp4"});
    const double peakBefore = PeakMegabytes();
    const Stream stream(StreamSource::Web(host.Url("/huge.mp4")));
    Settle(stream);
    EXPECT_TRUE(stream.Failed());
    EXPECT_FALSE(stream.VideoTexture());
    const double grown = PeakMegabytes() - peakBefore;
    std::printf("An 8192 x 8192 film: the peak of resident memory grew by %.0f MB\n", grown);
    // One frame at four bytes a pixel would take 256 MB, far over this bound.
    EXPECT_LT(grown, 150);
}

TEST_F(HostileStream, AFileThatClaimsMoreThanItHoldsPlaysWhatItHas) {
    // Its header tells of 100 s; it holds 8.
    host.Override("/claims.mp3", {.body = Fixture("claims_100s.mp3"), .type = "audio/mpeg"});
    Stream stream(StreamSource::Web(host.Url("/claims.mp3")), {.video = false, .headStart = 0.1f});
    EXPECT_LT(Settle(stream), 5);
    ASSERT_TRUE(stream.Ready()) << stream.Error();
    stream.Seek(6);
    stream.Play();
    // Failure ends the wait too, so that its error is printed instead of a long wait.
    ASSERT_TRUE(Until([&] { return stream.Ended() || stream.Failed(); }));
    EXPECT_FALSE(stream.Failed()) << stream.Error();
    // The seek went to 6, so a time over 7 means that it played on towards the true end.
    EXPECT_GT(stream.Time(), 7);
}

}  // namespace
}  // namespace engine
