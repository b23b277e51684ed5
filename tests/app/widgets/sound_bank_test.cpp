/*
 * Checks which player a static call reaches and how a one-shot clip mixes with a loop on the same
 * source. Frames are run before the mixer is asked what it plays. The first test has to begin with
 * no menu sounds in the scene, since it also covers the call that finds none.
 */
#include "app/widgets/sound_bank.h"

#include "app/frame/furniture.h"
#include "app/frame/menu_sound_manager.h"
#include "engine/audio/audio.h"
#include "support/engine_test.h"

namespace kiro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// A player with a loop of its own on its source.
class Hum : public SoundBank<Hum> {
public:
    Ref<AudioSource> source;
    // A pointer to member names the field and not a source, so source may be assigned after the
    // component is added.
    static constexpr auto SOURCE = &Hum::source;
    AudioClip click{"app/ui/soft_button"};

    void PlayClick() { PlayOnce(click); }
};

using SoundBankTest = EngineTest;

TEST_F(SoundBankTest, TheSceneThatWokeLastSoundsAndWithoutOneNothingDoes) {
    MenuSoundManager::PlayButtonPressed();
    driver.Frames();
    EXPECT_THAT(Audio::Get().Playing(), IsEmpty());

    AddMenuSounds(Scene());
    // Kept before the second bank is added, because Get() then gives the newer one.
    const Ref<AudioSource> earlier = MenuSoundManager::Get().player;
    AddMenuSounds(Scene());
    MenuSoundManager::PlayWhoosh();
    driver.Frames();
    EXPECT_THAT(Audio::Get().Playing(), ElementsAre("app/ui/whoosh"));
    EXPECT_TRUE(MenuSoundManager::Get().player->IsPlaying());
    EXPECT_FALSE(earlier->IsPlaying());
}

TEST_F(SoundBankTest, AClipPlaysOnceOverWhatTheSourcePlays) {
    Object& object = Scene().AddChild("Hum");
    Hum& hum = object.Add<Hum>();
    hum.source = object.Add<AudioSource>(AudioClip{"app/ui/intro"});
    hum.source->loop = true;
    hum.source->Play();

    Hum::Get().PlayClick();
    driver.Frames();
    EXPECT_THAT(Audio::Get().Playing(), ElementsAre("app/ui/intro", "app/ui/soft_button"));
    // Two seconds outlast the click but not the loop.
    driver.Wait(2);
    EXPECT_THAT(Audio::Get().Playing(), ElementsAre("app/ui/intro"));
    EXPECT_EQ(hum.source->clip, AudioClip{"app/ui/intro"});
}

}  // namespace
}  // namespace kiro
