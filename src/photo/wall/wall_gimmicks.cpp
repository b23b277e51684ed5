/*
 * Answers touches on two wall decorations, each of which keeps its own small state between them: a
 * flag for the gear, a routine handle for the picture.
 */
#include "photo/wall/wall_gimmicks.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"
#include "app/services/tween.h"

namespace kiro::photo {

using namespace engine;

void GriffController::OnTouch() {
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel("Welt", "Gimmick", "",
                                                                  "Klick auf Zahnrad am Bilderrahmen");
    animator->SetTrigger(animA ? "AnimA" : "AnimB");
    animA = !animA;
    MenuSoundManager::PlayKnattern();
}

void KleinerBilderrahmen::OnStart() {
    if (RandomInt(0, 10) >= 5) Turn();
}

void KleinerBilderrahmen::Rotate180() {
    // A tap during a turn is ignored, because `Turn` starts from the current angle and would leave
    // the picture askew: from 90 it would end at 270.
    if (turn.Running()) return;
    Turn();
    MenuSoundManager::PlayWhoosh();
}

void KleinerBilderrahmen::Turn() {
    turn =
        StartRoutine(Tween(RandomFloat(0.4f, 0.6f), Ease::LINEAR,
                           [this, start = Owner().Angle()](float t) { Owner().SetAngle(start + 180 * t); }));
}

}  // namespace kiro::photo
