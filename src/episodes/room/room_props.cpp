#include "episodes/room/room_props.h"

#include "episodes/room/aktuelle_sendung_menu.h"

namespace kiro::episodes {

void AktuelleSendungProjectorLight::OnFrame() {
    const auto phase = static_cast<float>(std::fmod(Clock::Get().Time() * speed, 2));
    image->color = Lerp(DefaultColor, EffectColor, 1 - std::abs(phase - 1));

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
