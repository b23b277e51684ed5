#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace kiro::world {

/// The Easter egg hunt: its dates, the counter, the final dialog, and the found eggs in the preference store.
class OsternManager : public engine::SceneSingleton<OsternManager> {
public:
    /// Progress that is stored under another year counts for nothing.
    int year = 2018;
    engine::Ref<engine::Label> foundEggsLabel;
    engine::Ref<engine::CanvasGroup> cgAllEggsFound;
    engine::Ref<engine::AudioSource> audioSource;
    int eggsToFind = 10;
    /// Hidden until all eggs are found.
    engine::Ref<engine::Object> ObjectToHide;
    engine::DateTime osternStart{2019, 4, 1};
    engine::DateTime osternEnd{2019, 4, 22};
    /// The hunt's display.
    engine::Ref<engine::Object> UItoDestroy;
    /// The counter's egg, into which a found egg flies.
    engine::Ref<engine::Object> counterEgg;

    bool IsOstern() const;
    bool IsFound(int id) const;
    void FoundEgg(int id);
    void CloseFinalDialog();
    /// Where the counter's egg is, at the depth `z` of the world.
    engine::Vec3 CounterInWorld(float z) const;

private:
    void OnStart() override;
    bool IsYearStored() const;
    int CountFound() const;
    void ValidateData();
    void ResetEggs();
    void UpdateUI();
    engine::Routine EnableCloseButtonDelayed(float delay);
};

/// An egg. It is there only during the hunt, and until it is found: then it pops and flies into the counter.
class OsternEggController : public engine::Component {
public:
    int EggID = 0;

    void EggFound();

private:
    void OnStart() override;
    engine::Routine FlyToCounter();

    bool found = false;
};

}  // namespace kiro::world
