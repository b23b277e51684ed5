#include "episodes/room/room_props.h"

#include "episodes/room/aktuelle_sendung_menu.h"

namespace kiro::episodes {

void AktuelleSendungProjectorLight::OnFrame() {
    const auto phase = static_cast<float>(std::fmod(Clock::Get().Time() * speed, 2));
    // The light shows its colour of the beat until the next one, with the room's other slow motions: it
    // flickers as often as a projector does, and changes the picture a third as often as at every frame.
    if (PixelSteps::OnBeat() || !lit) image->color = Lerp(DefaultColor, EffectColor, 1 - std::abs(phase - 1));
    lit = true;

    speedTrigger -= FrameTime() * speed;
    if (speedTrigger > 0) return;
    speedTrigger = RandomFloat(0.5f, 2);
    speed = static_cast<float>(RandomInt(1, 5));
}

void AktuelleSendungRegler::OnTouch() {
    animator->SetTrigger("Rotate");
    menu->SwitchSendung();
    MenuSoundManager::PlayKnattern();
}

void AktuelleSendungSoundRegler::OnTouch() {
    animator->SetTrigger("Rotate");
    animatorUI->SetTrigger(normalMode ? "RotateA" : "RotateB");
    normalMode = !normalMode;
}

}  // namespace kiro::episodes
