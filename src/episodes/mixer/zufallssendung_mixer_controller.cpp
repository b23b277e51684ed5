/*
 * Builds a short shaking clip and a motor sound as the component is added, so that Whirr only
 * starts both.
 */
#include "episodes/mixer/zufallssendung_mixer_controller.h"

namespace kiro::episodes {

using namespace engine;

void ZufallssendungMixerController::OnAdded() {
    constexpr int SHAKES = 12;
    constexpr float SECONDS = 0.8f;
    Keys<float> shakes;
    for (int i = 0; i <= SHAKES; ++i) {
        // Turns alternate between -3 and 3; the thirteenth key, at 0.8 s, returns to 0.
        shakes.push_back({SECONDS * i / SHAKES, i == SHAKES ? 0.f : i % 2 ? 3.f : -3.f});
    }
    animator = Owner().Add<Animator>().AddOneShot("Mix", Clip{SECONDS}.Turn(Owner(), shakes));
    motor = Owner().Add<AudioSource>(AudioClip{"episodes/room/mixer"});
}

void ZufallssendungMixerController::Whirr() {
    animator->SetTrigger("Mix");
    motor->Play();
}

}  // namespace kiro::episodes
