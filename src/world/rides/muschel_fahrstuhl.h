#pragma once

#include "world/rides/boot.h"

namespace kiro::world {

/// The shell on the sea floor, which sends Kiro up to the jetty in a bubble and calls the boat.
class MuschelFahrstuhl : public Carrier {
public:
    engine::Ref<engine::Animator> MuschelAnim;
    engine::Ref<engine::Object> BigBooble;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip blaseSound;
    engine::Ref<Boot> boot;

    void MoveInBoat() { boot->SetPosition(true); }

private:
    void OnKiroEnter() override;
    engine::Routine Ride();

    bool KiroIsInBooble = false;
};

}  // namespace kiro::world
