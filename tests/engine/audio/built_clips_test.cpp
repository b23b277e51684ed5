#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "sound/levels.h"
#include "sound/measure.h"

namespace engine {
namespace {

using namespace sound::measure;

sound::Samples SamplesOf(const std::string& clip) {
    const std::string bytes = AudioClip{clip}.Read().bytes;
    std::vector<std::int16_t> whole(bytes.size() / 2);
    std::memcpy(whole.data(), bytes.data(), bytes.size());
    sound::Samples samples;
    for (std::int16_t sample : whole) samples.push_back(static_cast<float>(sample) / 32768);
    return samples;
}

sound::Levels TableOfLevels() {
    std::ifstream text("../assets/sound_levels.txt");
    return sound::Levels(text);
}

/// Every clip that the build makes of the banks, and whether it loops.
std::map<std::string, bool> BuiltClips() {
    const std::regex heading(R"(^([^\s#:]+):( .*loop )?)");
    std::map<std::string, bool> clips;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("../assets")) {
        const auto& bank = entry.path();
        if (bank.parent_path().filename() != "sounds") continue;
        const auto name = bank.parent_path().parent_path().filename() / bank.stem();
        std::ifstream text(bank);
        std::smatch match;
        for (std::string line; std::getline(text, line);) {
            if (std::regex_search(line, match, heading)) clips[name / match.str(1)] = match[2].matched;
        }
    }
    return clips;
}

void ExpectNoClickAtItsSeam(const std::string& clip, const sound::Samples& samples) {
    // From its end to its beginning it steps no further than it does close by.
    constexpr int CLOSE_BY = 400;
    float usualStep = 0.002f;
    for (int i = 1; i < CLOSE_BY; ++i) {
        usualStep = std::max({usualStep, std::abs(samples[i] - samples[i - 1]),
                              std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep * 1.5f) << clip;
}

TEST(BuiltClips, AreCleanAudibleAndAsLoudAsTheirKind) {
    const sound::Levels levels = TableOfLevels();
    const auto clips = BuiltClips();
    for (const auto& [clip, loops] : clips) {
        const sound::Samples samples = SamplesOf(clip);
        const sound::Kind& kind = levels.KindOf(clip);
        const Spectrum spectrum(samples);
        EXPECT_LE(TruePeak(samples), -1) << clip;
        EXPECT_LE(std::abs(Offset(samples)), 0.002) << clip;
        EXPECT_LE(spectrum.ShareBelow(30), 0.05) << clip << ": power that no speaker plays";
        EXPECT_NEAR(Loudness(samples), kind.loudness, 2) << clip << " is of the kind " << kind.name;
        if (kind.answersPress) {
            EXPECT_LE(Onset(samples), 0.010) << clip << " answers a press late";
        }
        if (loops) ExpectNoClickAtItsSeam(clip, samples);
    }
    EXPECT_GT(clips.size(), 50);
}

TEST(BuiltClips, StandInAnOrderOfLoudness) {
    const sound::Levels levels = TableOfLevels();
    const auto& kinds = levels.Kinds();
    EXPECT_GE(kinds.at("reward").loudness - kinds.at("click").loudness, 10);

    // All the world's beds play on one source at one volume, so they are heard as they were made.
    std::vector<double> beds;
    for (const auto& [clip, loops] : BuiltClips()) {
        if (clip.starts_with("world/ambient/")) beds.push_back(Loudness(SamplesOf(clip)));
    }
    ASSERT_EQ(beds.size(), 9);
    const auto [quietest, loudest] = std::ranges::minmax(beds);
    EXPECT_LE(loudest - quietest, 3);
}

TEST(BuiltClips, DifferentThingsSoundDifferent) {
    const auto shapeOf = [](const std::string& clip) { return Spectrum(SamplesOf(clip)); };
    const std::vector<std::vector<std::string>> families = {
        {"world/gimmicks/quack", "race/game/duck"},
        {"app/ui/whoosh", "media/library/wischen", "pipe/game/swipe", "race/game/whirl"},
        {"pipe/game/win", "small/differences/won", "small/wakeboard/won", "robot/game/goal"},
        {"world/kiro/wiese_a", "world/kiro/strand_a", "world/kiro/untererde_a", "world/kiro/steg_a",
         "world/kiro/stadt_a"},
    };
    for (const auto& family : families) {
        for (std::size_t a = 0; a < family.size(); ++a) {
            for (std::size_t b = a + 1; b < family.size(); ++b) {
                EXPECT_GE(ShapeDistance(shapeOf(family[a]), shapeOf(family[b])), 6)
                    << family[a] << " and " << family[b] << " sound alike";
            }
        }
    }
}

sound::Samples Sine(double hertz, double amplitude, double phase = 0) {
    sound::Samples samples(sound::sampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sound::sampleRate;
        samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * time + phase));
    }
    return samples;
}

TEST(SoundMeasures, AgreeWithTheStandardsFigures) {
    // A full-scale sine near 1 kHz is -3.01 LUFS; the weighting raises the highs and drops the lows.
    EXPECT_NEAR(Loudness(Sine(997, 1)), -3.01, 0.05);
    EXPECT_NEAR(Loudness(Sine(997, 0.1)), -23.01, 0.05);
    EXPECT_GT(Loudness(Sine(4000, 0.1)), Loudness(Sine(997, 0.1)) + 2);
    EXPECT_LT(Loudness(Sine(20, 0.1)), Loudness(Sine(997, 0.1)) - 10);
    EXPECT_EQ(Loudness(sound::Samples(1000)), -70);

    // A quarter of the sample rate, sampled halfway between its peaks: the samples reach 0.71, the wave 1.
    const sound::Samples between = Sine(sound::sampleRate / 4.0, 1, std::numbers::pi / 4);
    EXPECT_NEAR(TruePeak(between), 0, 0.2);

    const Spectrum hum(Sine(50, 0.5));
    EXPECT_NEAR(hum.Centroid(), 50, 2);
    EXPECT_GT(hum.ShareBelow(60), 0.99);
    EXPECT_LT(hum.ShareAbove(300), 0.001);
    EXPECT_NEAR(ShapeDistance(Spectrum(Sine(1000, 0.5)), Spectrum(Sine(1000, 0.01))), 0, 0.01);
    EXPECT_GT(ShapeDistance(Spectrum(Sine(300, 0.5)), Spectrum(Sine(3000, 0.5))), 10);

    sound::Samples late(sound::sampleRate / 2);
    late.insert(late.end(), 4410, 0.5f);
    EXPECT_NEAR(Onset(late), 0.5, 0.002);
    EXPECT_NEAR(Offset(late), 0.5 * 4410 / late.size(), 1e-6);
}

TEST(SoundLevels, GiveAClipItsOwnKindElseItsBanks) {
    std::istringstream text(R"(
kind click -31 answers-press   # a comment
kind reward -18
world/animals         click
world/animals/cheer   reward
)");
    const sound::Levels levels(text);
    EXPECT_EQ(levels.KindOf("world/animals/moo").name, "click");
    EXPECT_TRUE(levels.KindOf("world/animals/moo").answersPress);
    EXPECT_EQ(levels.KindOf("world/animals/cheer").loudness, -18);
    EXPECT_THROW(levels.KindOf("world/plants/rustle"), std::runtime_error);

    for (const char* fault :
         {"kind click", "kind click -31 loud", "a/b music", "a/b", "kind a -1\nkind a -2"}) {
        std::istringstream faulty(fault);
        EXPECT_THROW(sound::Levels{faulty}, std::runtime_error) << fault;
    }
}

}  // namespace
}  // namespace engine
