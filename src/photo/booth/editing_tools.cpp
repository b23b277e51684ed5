#include "photo/booth/editing_tools.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"
#include "engine/core/clock.h"
#include "engine/input/touch_area.h"

namespace kiro::photo {

using namespace engine;

void TrackDecorating(const std::string& click) {
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel("Fotoautomat", "Foto schmücken", "", click);
}

void PhotoEditingToolbar::Edit(const std::string& click, Vec3 scale, Vec3 rotation) {
    TrackDecorating(click);
    MenuSoundManager::PlayButtonPressed();
    if (!currentItem) return;
    currentItem->localScale += scale;
    currentItem->localRotation = Euler(EulerAngles(currentItem->localRotation) + rotation);
}

void PhotoGameEditBtn::OnWake() {
    Owner().Get<TouchArea>().released += [this](const Pointer&) { ispressed = false; };
}

void PhotoGameEditBtn::OnTouch() {
    ispressed = true;
    timer = firstWait;
    InvokeMethod();
}

void PhotoGameEditBtn::OnFrame() {
    if (!ispressed) return;
    timer -= FrameTime();
    if (timer > 0) return;
    timer = followingWait;
    InvokeMethod();
}

}  // namespace kiro::photo
