/*
 * Measures the clips that the build made and holds them to the recipes in the banks and to the
 * table of loudness kinds. A clip's name leads to its recipe and, through the table, to its kind;
 * its samples are turned into figures or a spectrum, which are compared with the stated ranges.
 * Recipes and figures are kept after their first use and shared between the tests. The later tests
 * try the measures and the two text readers themselves on signals and texts made here, so a
 * failure there puts the results for the clips in doubt.
 */
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "sound/figures.h"
#include "sound/levels.h"
#include "sound/measure.h"
#include "sound/recipe.h"

namespace engine {
namespace {

using namespace sound::measure;

// Takes the clip's bytes as 16-bit samples in the machine's byte order and scales them to -1..1:
// 16384 becomes 0.5 and -32768 becomes -1. The copy goes by the byte count, so the data must hold
// whole samples.
sound::Samples SamplesOf(const std::string& clip) {
    const std::string bytes = AudioClip{clip}.Read().bytes;
    std::vector<std::int16_t> whole(bytes.size() / 2);
    std::memcpy(whole.data(), bytes.data(), bytes.size());
    sound::Samples samples;
    for (std::int16_t sample : whole) samples.push_back(static_cast<float>(sample) / 32768);
    return samples;
}

// The path is relative, so the tests have to run from a directory beside assets.
sound::Levels TableOfLevels() {
    std::ifstream text("../assets/sound_levels.txt");
    return sound::Levels(text);
}

/// Every clip that the build makes of the banks, and its recipe.
const std::map<std::string, sound::Recipe>& BuiltClips() {
    // Filled on the first call and kept from then on, so the reference given out stays valid.
    static const auto clips = [] {
        std::map<std::string, sound::Recipe> read;
        for (const auto& entry : std::filesystem::recursive_directory_iterator("../assets")) {
            const auto& bank = entry.path();
            if (bank.parent_path().filename() != "sounds") continue;
            // The name joins the folder above sounds, the bank's stem and the recipe: the recipe
            // whoosh in the bank ui under app/sounds gives app/ui/whoosh, which is the name
            // AudioClip takes.
            const auto name = bank.parent_path().parent_path().filename() / bank.stem();
            std::ifstream text(bank);
            for (sound::Recipe& recipe : sound::ReadBank(text)) read[name / recipe.name] = std::move(recipe);
        }
        return read;
    }();
    return clips;
}

/// The figures of a built clip, measured once for all the tests.
const sound::Figures& FiguresOf(const std::string& clip) {
    static std::map<std::string, sound::Figures> measured;
    auto found = measured.find(clip);
    // A std::map does not move its entries, so a reference returned earlier survives later
    // insertions.
    if (found == measured.end()) found = measured.emplace(clip, sound::MeasureFigures(SamplesOf(clip))).first;
    return found->second;
}

// Takes the largest step between neighbours among the first and the last 400 samples as the usual
// one, and allows the seam one and a half times that. The clip must have at least 400 samples.
void ExpectNoClickAtItsSeam(const std::string& clip, const sound::Samples& samples) {
    // From its end to its beginning it steps no further than it does close by.
    constexpr int CLOSE_BY = 400;
    // A floor for quiet ends: where the samples hardly move, the seam may still step 0.002 * 1.5 =
    // 0.003.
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
    for (const auto& [clip, recipe] : clips) {
        const sound::Samples samples = SamplesOf(clip);
        const sound::Kind& kind = levels.KindOf(clip);
        const Spectrum spectrum(samples);
        // The peak is in decibels and is sought between the samples too, where a wave can rise
        // higher than they show.
        EXPECT_LE(TruePeak(samples), -1) << clip;
        EXPECT_LE(std::abs(Offset(samples)), 0.002) << clip;
        EXPECT_LE(spectrum.ShareBelow(30), 0.05) << clip << ": power that no speaker plays";
        EXPECT_NEAR(Loudness(samples), kind.loudness, 2) << clip << " is of the kind " << kind.name;
        if (kind.answersPress) {
            EXPECT_LE(Onset(samples), 0.010) << clip << " answers a press late";
        }
        if (recipe.loop) ExpectNoClickAtItsSeam(clip, samples);
    }
    // Without this the test would pass if no bank were found, as the loop would then check
    // nothing.
    EXPECT_GT(clips.size(), 50);
}

TEST(BuiltClips, AreShapedLikeTheirThings) {
    // The build holds each clip to the ranges its recipe expects; this holds what it wrote.
    int expecting = 0;
    for (const auto& [clip, recipe] : BuiltClips()) {
        // A recipe without targets has nothing to be held to; the count at the end makes sure that
        // enough recipes have some.
        if (recipe.targets.empty()) continue;
        ++expecting;
        for (const std::string& miss : sound::Misses(recipe.targets, FiguresOf(clip))) {
            ADD_FAILURE() << clip << ": " << miss;
        }
    }
    EXPECT_GE(expecting, 30);
}

TEST(BuiltClips, AreAsBrightAsRealRecordingsOfTheirKind) {
    const sound::Levels levels = TableOfLevels();
    std::map<std::string, std::vector<sound::Figures>> byKind;
    for (const auto& [clip, recipe] : BuiltClips()) {
        const sound::Figures& figures = FiguresOf(clip);
        const std::string& kind = levels.KindOf(clip).name;
        byKind[kind].push_back(figures);
        if (kind == "click") {
            // A press answers with a broadband tick, which a small speaker plays, not a low tonal blip.
            EXPECT_GT(figures.centre, 1000) << clip;
            EXPECT_GE(figures.bright, 5) << clip;
            EXPECT_GE(figures.flatness, 0.02) << clip;
        }
    }
    // The table's ranges hold for the middle value of a kind and not for each clip, so a single
    // odd sound may lie outside.
    for (const auto& [name, kind] : levels.Kinds()) {
        for (const auto& [figure, range] : kind.middle) {
            std::vector<double> values;
            for (const sound::Figures& figures : byKind[name])
                values.push_back(sound::FigureNamed(figures, figure));
            // Ends the test if a kind with a range has no clips, since an empty list has no middle
            // to read.
            ASSERT_FALSE(values.empty()) << name;
            std::ranges::sort(values);
            // An even count takes the mean of the two middle values: 2, 4, 6, 9 gives 5.
            const double middle = values.size() % 2
                                      ? values[values.size() / 2]
                                      : (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2;
            EXPECT_TRUE(range.Holds(middle)) << "the " << name << "s' middle " << figure << " is " << middle;
        }
    }
}

TEST(BuiltClips, StandInAnOrderOfLoudness) {
    const sound::Levels levels = TableOfLevels();
    const auto& kinds = levels.Kinds();
    EXPECT_GE(kinds.at("reward").loudness - kinds.at("click").loudness, 10);

    // All the world's beds play on one source at one volume, so they are heard as they were made.
    std::vector<double> beds;
    for (const auto& [clip, recipe] : BuiltClips()) {
        if (clip.starts_with("world/ambient/")) beds.push_back(Loudness(SamplesOf(clip)));
    }
    // Asserted and not just expected, because minmax needs at least one value.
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
    // Each pair is compared once, as b starts after a: a family of four gives six pairs. Clips of
    // different families are not compared.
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
    // A tenth of the amplitude is 20 dB less: -3.01 - 20 = -23.01.
    EXPECT_NEAR(Loudness(Sine(997, 0.1)), -23.01, 0.05);
    EXPECT_GT(Loudness(Sine(4000, 0.1)), Loudness(Sine(997, 0.1)) + 2);
    EXPECT_LT(Loudness(Sine(20, 0.1)), Loudness(Sine(997, 0.1)) - 10);
    // Silence has no finite level in decibels, so the measure answers with its floor of -70.
    EXPECT_EQ(Loudness(sound::Samples(1000)), -70);

    // A quarter of the sample rate, sampled halfway between its peaks: the samples reach 0.71, the wave 1.
    const sound::Samples between = Sine(sound::sampleRate / 4.0, 1, std::numbers::pi / 4);
    // From the samples alone the peak would be about -3 dB; the measure has to find the wave's own
    // 0 between them.
    EXPECT_NEAR(TruePeak(between), 0, 0.2);

    const Spectrum hum(Sine(50, 0.5));
    EXPECT_NEAR(hum.Centroid(), 50, 2);
    EXPECT_GT(hum.ShareBelow(60), 0.99);
    EXPECT_LT(hum.ShareAbove(300), 0.001);
    // The second sine is fifty times weaker but has the same shape, and the distance must ignore
    // the level.
    EXPECT_NEAR(ShapeDistance(Spectrum(Sine(1000, 0.5)), Spectrum(Sine(1000, 0.01))), 0, 0.01);
    EXPECT_GT(ShapeDistance(Spectrum(Sine(300, 0.5)), Spectrum(Sine(3000, 0.5))), 10);

    // Half a second of silence, then a constant 0.5. The onset is where the silence ends, and the
    // offset is the mean over the whole, silence included.
    sound::Samples late(sound::sampleRate / 2);
    late.insert(late.end(), 4410, 0.5f);
    EXPECT_NEAR(Onset(late), 0.5, 0.002);
    EXPECT_NEAR(Offset(late), 0.5 * 4410 / late.size(), 1e-6);
}

TEST(SoundFigures, TellPitchNoiseAndTimePattern) {
    // A tone that glides up an octave: pitched, with a glide of most of that octave, and no noise.
    sound::Samples glide(sound::sampleRate);
    // The phase is summed sample by sample because the pitch keeps changing, from 300 Hz to 600;
    // each sample adds the angle that its own pitch covers.
    double phase = 0;
    for (std::size_t i = 0; i < glide.size(); ++i) {
        phase +=
            2 * std::numbers::pi * 300 * std::exp2(static_cast<double>(i) / glide.size()) / sound::sampleRate;
        glide[i] = static_cast<float>(0.5 * std::sin(phase));
    }
    const sound::Figures tone = sound::MeasureFigures(glide);
    // Halfway through, the glide has risen half an octave: 300 * 1.414 is about 424 Hz.
    EXPECT_NEAR(tone.pitch, 300 * std::sqrt(2), 25);
    // Counted in semitones: 0.8 of the octave's 12 is 9.6.
    EXPECT_NEAR(tone.glide, 0.8 * 12, 1);
    EXPECT_LT(tone.flatness, 0.01);
    EXPECT_LT(tone.bright, 0.1);
    EXPECT_NEAR(tone.length, 1, 0.02);

    // Five bursts of noise, 0.2 s apart, after a silence: unpitched, flat and broad, five onsets.
    sound::Samples bursts(sound::sampleRate / 10);
    // A fixed start gives the same noise in each run. The 32-bit state wraps round on overflow,
    // and dividing it by 2 to the 32nd and taking off 0.5 brings it to -0.5..0.5.
    std::uint32_t state = 1;
    for (int burst = 0; burst < 5; ++burst) {
        for (int i = 0; i < sound::sampleRate / 5; ++i) {
            state = state * 1664525 + 1013904223;
            const double noise = static_cast<double>(state) / 4294967296.0 - 0.5;
            // The noise falls to about a third every 400 samples, which gives each burst a sharp
            // start to be counted by.
            bursts.push_back(static_cast<float>(noise * std::exp(-i / 400.0)));
        }
    }
    const sound::Figures crackle = sound::MeasureFigures(bursts);
    EXPECT_EQ(crackle.pitch, 0);
    EXPECT_GT(crackle.flatness, 0.3);
    EXPECT_GT(crackle.bright, 70);
    EXPECT_EQ(crackle.onsets, 5);
    EXPECT_NEAR(crackle.spacing, 0.2, 0.006);
    // The silence in front is left out: 4 * 0.2 = 0.8 s lead to the last burst, which lasts about
    // 0.05 s more before it has faded.
    EXPECT_NEAR(crackle.length, 0.85, 0.03);
}

TEST(SoundFigures, AreExpectedInRangesThatARecipeStates) {
    std::istringstream bank("sheep:\n    synth 1 sawtooth 160\n    expect pitch 140..200 length 1..1.6\n");
    const auto recipe = sound::ReadBank(bank).at(0);
    ASSERT_EQ(recipe.layers.size(), 1);
    // Figures that the recipe gives no range for are not judged, so the others may keep their
    // defaults.
    EXPECT_TRUE(sound::Misses(recipe.targets, {.pitch = 160, .length = 1.3}).empty());
    const auto misses = sound::Misses(recipe.targets, {.pitch = 450, .length = 0.54});
    // The length is reported before the pitch, although the bank states the pitch first.
    EXPECT_THAT(misses,
                testing::ElementsAre("length 0.54 lies outside 1..1.6", "pitch 450 lies outside 140..200"));

    // In turn: no figure, a figure without a range, a range upside down, an unknown figure, a
    // figure stated twice and a range without its two dots.
    for (const char* fault : {"expect", "expect pitch", "expect pitch 200..140", "expect height 1..2",
                              "expect pitch 1..2 pitch 3..4", "expect pitch 1-2"}) {
        // The rest of the bank is well formed, so the exception can be put down to the expect
        // line.
        std::istringstream faulty(std::string("a:\n    synth 1 sine 300\n    ") + fault + "\n");
        EXPECT_THROW(sound::ReadBank(faulty), std::runtime_error) << fault;
    }
}

TEST(SoundLevels, GiveAClipItsOwnKindElseItsBanks) {
    std::istringstream text(R"(
kind click -31 answers-press   # a comment
kind reward -18 bright 18..28
world/animals         click
world/animals/cheer   reward
)");
    const sound::Levels levels(text);
    // The moo has no line of its own and takes the kind of world/animals; the cheer has one, which
    // goes before its bank's.
    EXPECT_EQ(levels.KindOf("world/animals/moo").name, "click");
    EXPECT_TRUE(levels.KindOf("world/animals/moo").answersPress);
    EXPECT_EQ(levels.KindOf("world/animals/cheer").loudness, -18);
    EXPECT_EQ(levels.KindOf("world/animals/cheer").middle.at("bright").high, 28);
    // Neither this clip nor its bank is listed, and there is no default kind to fall back on.
    EXPECT_THROW(levels.KindOf("world/plants/rustle"), std::runtime_error);

    // In turn: a kind without a loudness, an unknown word, a range without its two dots, a kind
    // never declared, a name without a kind and a kind declared twice.
    for (const char* fault : {"kind click", "kind click -31 loud", "kind click -31 bright 9", "a/b music",
                              "a/b", "kind a -1\nkind a -2"}) {
        std::istringstream faulty(fault);
        EXPECT_THROW(sound::Levels{faulty}, std::runtime_error) << fault;
    }
}

}  // namespace
}  // namespace engine
