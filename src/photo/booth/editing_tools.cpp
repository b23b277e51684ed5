/*
 * Scales and turns the selected sticker, and repeats a tool's action while its button is held.
 * Selecting moves the mark from one sticker to the next, and each late frame brings the toolbar's
 * picture in line with the sticker or hides the tools once it has gone. The group's alpha tells
 * whether the tools are shown.
 */
#include "photo/booth/editing_tools.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"
#include "engine/core/clock.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/touch_area.h"

namespace kiro::photo {

using namespace engine;

void TrackDecorating(const std::string& click) {
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel("Fotoautomat", "Foto schmücken", "", click);
}

void PhotoEditingToolbar::ShowTools(bool shown) {
    // Without a sticker to act on, tools that did nothing would only be in the way.
    shown = shown && currentItem;
    cg->SetShown(shown);
    Mark(shown);
}

void PhotoEditingToolbar::SetCurrentItem(Ref<Object> sticker) {
    // The old sticker has to lose its mark before it is replaced, or both would wear one.
    Mark(false);
    currentItem = sticker;
    // A sticker chosen while the tools are hidden gets its mark only when they are shown.
    Mark(cg->alpha > 0);
    if (currentItem) {
        if (const auto* art = currentItem->Find<SpriteRenderer>()) currentPicture->sprite = art->sprite;
    }
}

void PhotoEditingToolbar::Mark(bool marked) const {
    if (!currentItem) return;
    if (Object* mark = currentItem->FindNamed(SELECTED_MARK)) mark->SetActive(marked);
}

void PhotoEditingToolbar::OnLateFrame() {
    // The picture turns and flips with its sticker; a sticker that has gone leaves none.
    Object& picture = currentPicture->Owner();
    currentPicture->SetEnabled(static_cast<bool>(currentItem));
    if (!currentItem) {
        if (cg->alpha > 0) DisableTools();
        return;
    }
    picture.localRotation = currentItem->localRotation;
    const Vec3 scale = currentItem->localScale;
    // Takes over only the signs, so {-1.3, 0.8} becomes {-1, 1} and the picture keeps its size on
    // the toolbar.
    picture.localScale = {scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, 1};
}

void PhotoEditingToolbar::Edit(const std::string& click, Vec3 scale, Vec3 rotation) {
    TrackDecorating(click);
    MenuSoundManager::PlayButtonPressed();
    if (!currentItem) return;
    currentItem->localScale += scale;
    // The step is added in degrees, so the rotation goes through Euler angles and back: 30 about z
    // and a step of 10 give 40.
    currentItem->localRotation = Euler(EulerAngles(currentItem->localRotation) + rotation);
}

void PhotoGameEditBtn::OnWake() {
    Owner().Get<TouchArea>().released += [this](const Pointer&) { ispressed = false; };
}

void PhotoGameEditBtn::OnTouch() {
    ispressed = true;
    // With the call below, a held button fires at 0, 0.5, 0.6 and 0.7 seconds, give or take a
    // frame.
    timer = firstWait;
    InvokeMethod();
}

void PhotoGameEditBtn::OnFrame() {
    if (!ispressed) return;
    timer -= FrameTime();
    if (timer > 0) return;
    // Set anew rather than added to, so a long frame fires once and the missed repeats are not
    // made up for.
    timer = followingWait;
    InvokeMethod();
}

}  // namespace kiro::photo
