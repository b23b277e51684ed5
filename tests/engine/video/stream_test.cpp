#include "engine/video/stream.h"

#include <gmock/gmock.h>

#include "demo/host.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/net/network.h"
#include "engine/video/streams.h"
#include "support/real_time.h"

namespace engine {
namespace {

/// The real player against the demo host's films.
class StreamTest : public testing::Test {
protected:
    StreamTest() {
        network.Set(Reachability::WIFI);
        network.trustedCertificates = host.Certificate();
    }

    bool Until(const std::function<bool()>& reached) {
        return test::StepUntil([this] { streams.Step(); }, reached);
    }

    demo::Host host{AssetPath("demo")};
    Screen screen{{}};
    Audio audio{AudioOutput::NONE};
    Network network;
    Streams streams;
};

TEST_F(StreamTest, PlaysPausesSeeksAndEnds) {
    for (const StreamSource& source : {StreamSource::Web(host.Url("/clips/space.mp4")),
                                       StreamSource::Web(host.Url("/clips/space/master.m3u8")),
                                       StreamSource::File(AssetPath("demo/clips/space.mp4"))}) {
        SCOPED_TRACE(source.url);
        Stream stream(source);
        ASSERT_TRUE(Until([&] { return stream.Time() > 0.1 && stream.VideoTexture(); })) << stream.Error();
        EXPECT_EQ(streams.Playing()->url, source.url);
        EXPECT_NEAR(stream.Length(), 12, 0.2);
        EXPECT_EQ(stream.VideoTexture()->Size(), IVec2(640, 360));
        // The night sky is on top and the pale moon below.
        EXPECT_LT(stream.Frame().At(320, 4).g, 0.2f);
        EXPECT_GT(stream.Frame().At(10, 312).g, 0.6f);

        stream.Pause();
        const Picture early = stream.Frame();
        stream.Seek(7);
        ASSERT_TRUE(Until([&] { return !streams.Busy() && stream.Frame().rgba != early.rgba; }));
        EXPECT_NEAR(stream.Time(), 7, 0.2);
        EXPECT_FALSE(streams.Playing());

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
    ASSERT_TRUE(Until([&] { return stream.Frame().width > 0 && stream.Frame().At(50, 74).r > 0.8f; }));
    EXPECT_EQ(stream.VideoTexture(), target);
    EXPECT_EQ(stream.Frame().At(50, 2), BLACK);
}

TEST_F(StreamTest, WhatMustNotOrCannotPlayFails) {
    const std::string localFilm = "file://" + AssetPath("demo/clips/sea/master0.ts").string();
    const demo::Host stranger(AssetPath("demo"));
    host.Override("/away.mp4", {.redirect = localFilm});
    host.Override("/noise.mp4", {.body = "no film at all"});
    host.Override("/list.m3u8", {.body = "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\n" + localFilm +
                                         "\n#EXT-X-ENDLIST\n"});
    for (const std::string& url : {std::string(), localFilm, std::string("av://lavfi:testsrc"),
                                   host.Url("/missing.mp4"), host.Url("/away.mp4"), host.Url("/noise.mp4"),
                                   host.Url("/list.m3u8"), stranger.Url("/clips/sea.mp4")}) {
        const Stream stream(StreamSource::Web(url));
        ASSERT_TRUE(Until([&] { return stream.Failed() || stream.Ready(); })) << url;
        EXPECT_TRUE(stream.Failed()) << url;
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
        ASSERT_TRUE(Until([&] { return stream.Failed() || stream.Time() > 1; })) << url;
        EXPECT_TRUE(stream.Failed()) << url;
    }
    EXPECT_THAT(plain.Requests(), testing::IsEmpty());
}

TEST_F(StreamTest, LosingTheNetworkEndsOnlyWhatComesFromIt) {
    const Stream web(StreamSource::Web(host.Url("/clips/sea.mp4")), {.video = false});
    const Stream file(StreamSource::File(AssetPath("demo/clips/sea.mp4")), {.video = false});
    ASSERT_TRUE(Until([&] { return web.BufferedShare() > 0.1f && file.Playing(); }));
    network.Set(Reachability::NONE);
    streams.Step();
    EXPECT_TRUE(web.Failed());
    EXPECT_TRUE(file.Playing());
}

}  // namespace
}  // namespace engine
