/*
 * Plays clips through the audio engine step by step and checks what sounds, for how long and how
 * loud. The mixer's time passes in the tests' own loops, a sixtieth of a second a step. Tests that
 * listen read the samples of the last mix and run on the loopback output alone, while the timing
 * tests also run without an output. The later fixture adds reading in the background, where a clip
 * goes from the reader to the main loop and from there to the mixer.
 */
#include "engine/audio/audio.h"

#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/core/assets.h"
#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

class AudioTest : public testing::TestWithParam<AudioOutput> {
protected:
    /// Gives the loudest sample of the mix's last frames.
    float Pass(float seconds) {
        float peak = 0;
        const long frames = std::lround(seconds * 60);
        for (long frame = 0; frame < frames; ++frame) {
            // New components start before the mixer steps, so a source with playOnStart set plays
            // from the first frame on.
            stage.StartNewComponents();
            stage.FinishFrame();
            audio.Step(1 / 60.f);
            // Only the second half is listened to, so a mute or a stop just before the call has
            // time to take effect: of 30 frames the first 15 are left out.
            if (frame < frames / 2) continue;
            for (float sample : audio.LastMix()) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    Clock clock;
    Audio audio{GetParam()};
    Stage stage;
    const AudioClip tune{"app/ui/intro"};
    const AudioClip click{"app/ui/soft_button"};
    // Built from tune, so it has to stay declared below it.
    AudioSource& source = NewObject("Speaker").Add<AudioSource>(tune);
};

using AudioMixTest = AudioTest;

INSTANTIATE_TEST_SUITE_P(Outputs, AudioTest, testing::Values(AudioOutput::LOOPBACK, AudioOutput::NONE));
INSTANTIATE_TEST_SUITE_P(Loopback, AudioMixTest, testing::Values(AudioOutput::LOOPBACK));

TEST(AudioClipTest, AMissingClipThrowsAtOnce) {
    EXPECT_THROW(AudioClip{"app/ui/nothing"}, std::runtime_error);
}

TEST_P(AudioTest, TimeFollowsFramesPitchAndPauses) {
    source.Play();
    Pass(1);
    source.Pause();
    Pass(1);
    EXPECT_FALSE(source.IsPlaying());
    source.pitch = 2;
    source.Play();
    Pass(1);
    // One second at normal pitch, none while paused and one second at double pitch make 1 + 0 + 2
    // = 3.
    EXPECT_NEAR(source.Time(), 3, 0.01);

    // At pitch 2 the rest of the clip takes half its length. Ending 0.1 s short of that finds it
    // still playing, and 0.2 s more carry it past the end.
    Pass((tune.Length() - 3) / 2 - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    Pass(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioTest, OnlyTheSourcesOwnClipLoops) {
    source.loop = true;
    // The loop setting holds for the clip given to Play, while the one given to PlayOnce has run
    // out after 2 s.
    source.Play(click);
    source.PlayOnce(AudioClip{"app/ui/button"});
    Pass(2);
    EXPECT_THAT(audio.Playing(), testing::ElementsAre("app/ui/soft_button"));
}

TEST_P(AudioTest, WaitsBehindAModalObjectAndEndsWithItsOwn) {
    source.playOnStart = true;
    Pass(1);
    Object& modal = NewObject("Player");
    stage.ShowModal(modal);
    // A second spent behind the modal object adds nothing, so the time stays at 1.
    Pass(1);
    EXPECT_NEAR(source.Time(), 1, 0.01);

    modal.Destroy();
    source.Owner().Destroy();
    Pass(0.1f);
    EXPECT_THAT(audio.Playing(), testing::IsEmpty());
}

TEST_P(AudioMixTest, IsHeardUnlessMutedOrStopped) {
    source.Play();
    EXPECT_GT(Pass(0.5f), 0.05f);
    // Muting leaves the source playing, so the sound is back as soon as the volume is, without
    // another Play.
    audio.listenerVolume = 0;
    EXPECT_LT(Pass(0.5f), 0.001f);
    audio.listenerVolume = 1;
    EXPECT_GT(Pass(0.5f), 0.05f);
    source.Stop();
    EXPECT_LT(Pass(0.5f), 0.001f);
}

TEST_P(AudioMixTest, AClipSoundsAgainAndAlongsideItselfWhileOthersComeAndGo) {
    const auto first = audio.Start(tune);
    Pass(0.2f);
    const auto second = audio.Start(tune);
    EXPECT_GT(Pass(0.3f), 0.05f);
    // Both voices play the same clip, and stopping one must not end the other.
    first->Stop();
    EXPECT_TRUE(second->Sounds());

    // Other clips push the tune's samples out of what is kept once nothing plays it.
    second->Stop();
    Pass(0.1f);
    for (const char* other :
         {"world/ambient/berg", "world/ambient/stadt", "world/ambient/strand", "app/ui/soft_button"}) {
        audio.Start(AudioClip{other})->Stop();
        Pass(0.1f);
    }
    source.Play();
    EXPECT_GT(Pass(0.5f), 0.05f);
}

/// With work beside the main loop, as the engine has it.
class PreparedClipTest : public testing::Test {
protected:
    /// Until all that is read has arrived on the main loop.
    void Read() {
        // Tries at most 1000 times with 2 ms between, so this loop ends even if a read does not.
        // Deliver is called here because this thread stands in for the main loop.
        for (int tries = 0; background.Busy() && tries < 1000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            background.Deliver();
        }
    }

    /// And then handed to the mixer, over the steps that takes.
    void Deliver() {
        Read();
        // One step would not do, since a step hands over only a limited number of bytes.
        for (int step = 0; step < 30; ++step) audio.Step(1 / 60.f);
    }

    float LoudestOverSixSteps() {
        float peak = 0;
        for (int frame = 0; frame < 6; ++frame) {
            audio.Step(1 / 60.f);
            for (float sample : audio.LastMix()) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    static std::vector<AudioClip> Gimmicks() {
        std::vector<AudioClip> gimmicks;
        for (const auto& file : std::filesystem::directory_iterator(AssetPath("sounds/world/gimmicks")))
            gimmicks.emplace_back("world/gimmicks/" + file.path().stem().string());
        return gimmicks;
    }

    Clock clock;
    Audio audio{AudioOutput::LOOPBACK};
    Background background;
    Stage stage;
};

TEST_F(PreparedClipTest, ShortClipsAreReadWhenMadeWhileTheKeptClipsHaveRoom) {
    const AudioClip click{"app/ui/soft_button"};
    EXPECT_FALSE(audio.Keeps(click)) << "it is read on another thread";
    Deliver();
    EXPECT_TRUE(audio.Keeps(click));

    const AudioClip music{"timemachine/cockpit/music"};
    Deliver();
    EXPECT_FALSE(audio.Keeps(music)) << "music is read when it starts, with its scene";

    // The world's gimmicks take more than the clips kept may.
    const std::vector<AudioClip> gimmicks = Gimmicks();
    Deliver();
    // The click is kept already and counts against the same limit as the gimmicks.
    std::size_t kept = click.FileSize();
    int left = 0;
    for (const AudioClip& clip : gimmicks) {
        audio.Keeps(clip) ? kept += clip.FileSize() : ++left;
    }
    EXPECT_LE(kept, Audio::KEPT_BYTES);
    // Both bounds are needed: some clips must have found no room, and some must have found it.
    EXPECT_GT(left, 0);
    EXPECT_LT(left, static_cast<int>(gimmicks.size()));

    // What was read ahead sounds as what is read when it plays.
    AudioSource& source = NewObject("Speaker").Add<AudioSource>();
    stage.StartNewComponents();
    source.PlayOnce(click);
    EXPECT_GT(LoudestOverSixSteps(), 0.01f);
}

// Copying them all to the mixer in the frame in which they arrive took that frame 2 ms.
TEST_F(PreparedClipTest, ClipsReadTogetherGoToTheMixerAFewAStep) {
    // One that is played before its turn goes at once.
    const AudioClip click{"app/ui/soft_button"};
    Read();
    EXPECT_FALSE(audio.Keeps(click)) << "it waits for a step";
    AudioSource& source = NewObject("Speaker").Add<AudioSource>();
    stage.StartNewComponents();
    source.PlayOnce(click);
    EXPECT_GT(LoudestOverSixSteps(), 0.01f);

    const std::vector<AudioClip> gimmicks = Gimmicks();
    Read();
    // A clip larger than a step's allowance still has to go over whole, so the bound below takes
    // the larger of the two.
    std::size_t largest = 0;
    for (const AudioClip& clip : gimmicks) {
        EXPECT_FALSE(audio.Keeps(clip)) << clip.Name() << " waits for a step";
        largest = std::max(largest, clip.FileSize());
    }
    // A file's size is its samples' and a header's.
    const std::size_t most = std::max(Audio::HANDED_OVER_A_STEP, largest) + 1024;
    // Counts the gimmicks alone and not the click, which was handed over earlier, so the sum
    // starts at 0.
    const auto keptBytes = [&] {
        std::size_t kept = 0;
        for (const AudioClip& clip : gimmicks) kept += audio.Keeps(clip) ? clip.FileSize() : 0;
        return kept;
    };
    int steps = 0;
    // The last total moves into before only after the checks, so kept - before is what one step
    // added. A step that adds nothing ends the loop, except the first one, and thirty steps end it
    // in any case.
    for (std::size_t kept = 0, before = 0; steps < 30; ++steps, before = kept) {
        audio.Step(1 / 60.f);
        kept = keptBytes();
        EXPECT_LE(kept - before, most) << "in step " << steps;
        if (kept == before && steps > 0) break;
    }
    // Steps 0 to 3 must have passed without the loop ending, which shows that the work was spread
    // out.
    EXPECT_GT(steps, 3);
    EXPECT_GT(keptBytes(), Audio::KEPT_BYTES / 2) << "all that was read is handed over in the end";
}

}  // namespace
}  // namespace engine
