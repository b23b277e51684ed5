/*
 * Runs the egg hunt on the preference store, where each egg has a flag and the stored year decides
 * whether the flags count. At the start the manager checks the dates and clears another year's
 * flags, while an egg removes itself if there is no hunt or it was found before. A tap goes
 * through EggFound to FoundEgg, which stores and recounts, and the egg then flies to the counter.
 * The last egg opens the final dialog.
 */
#include "world/easter/ostern_manager.h"

#include "app/services/preference_keys.h"
#include "app/services/tween.h"
#include "app/widgets/nudge.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/touch_area.h"
#include "engine/storage/preferences.h"

namespace kiro::world {

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.25f;

std::string EggKey(int id) {
    return fmt::format("{}_{}", PreferenceKeys::OSTERN_EGG, id);
}

}  // namespace

void OsternManager::OnStart() {
    // Outside the dates the display and the dialog go, but the manager stays, because the eggs ask
    // it in their own OnStart.
    if (IsOstern()) return ValidateData();
    UItoDestroy->Destroy();
    cgAllEggsFound->Owner().Destroy();
}

bool OsternManager::IsOstern() const {
    const DateTime now = Clock::Get().LocalNow();
    return now >= osternStart && now <= osternEnd;
}

bool OsternManager::IsYearStored() const {
    return Preferences::Get().GetInt(PreferenceKeys::OSTERN_YEAR) == year;
}

bool OsternManager::IsFound(int id) const {
    return IsYearStored() && Preferences::Get().GetInt(EggKey(id)) == 1;
}

int OsternManager::CountFound() const {
    int eggsFound = 0;
    // The ids run from 0 to eggsToFind - 1. With 10 eggs, an EggID of 10 would be stored but not
    // counted.
    for (int id = 0; id < eggsToFind; ++id) eggsFound += IsFound(id);
    return eggsFound;
}

void OsternManager::ValidateData() {
    // FoundEgg does not write the year, so without this step IsFound would ignore the eggs it
    // stores.
    if (!IsYearStored()) ResetEggs();
    if (CountFound() == eggsToFind) return Owner().Destroy();
    UpdateUI();
    ObjectToHide->SetActive(false);
}

void OsternManager::ResetEggs() {
    for (int id = 0; id < eggsToFind; ++id) Preferences::Get().SetInt(EggKey(id), 0);
    Preferences::Get().SetInt(PreferenceKeys::OSTERN_YEAR, year);
}

void OsternManager::FoundEgg(int id) {
    audioSource->Play();
    Preferences::Get().SetInt(EggKey(id), 1);
    UpdateUI();
}

void OsternManager::UpdateUI() {
    const int eggsFound = CountFound();
    foundEggsLabel->text = fmt::format("{:02} / 10", eggsFound);
    if (eggsFound != eggsToFind) return;

    StartRoutine(CanvasGroupAnimations::Fade(cgAllEggsFound, 0, 1, FADE_SECONDS, 0.5f));
    cgAllEggsFound->interactable = false;
    // The dialog catches touches at once, while its own button stays dead until the delay is over.
    cgAllEggsFound->blocksTouches = true;
    Preferences::Get().SetInt(PreferenceKeys::OSTERN_AUDIOMEDIATHEK, 1);
    ObjectToHide->SetActive(true);
    // The last egg's flight takes about 0.18 + 0.6 seconds and asks the manager for the counter in
    // every frame, so it is over before the button can close the hunt.
    StartRoutine(EnableCloseButtonDelayed(3));
}

Routine OsternManager::EnableCloseButtonDelayed(float delay) {
    co_await Seconds{delay};
    cgAllEggsFound->interactable = true;
}

void OsternManager::CloseFinalDialog() {
    StartRoutine(CanvasGroupAnimations::Fade(cgAllEggsFound, 1, 0, FADE_SECONDS));
    cgAllEggsFound->SetTouchable(false);
    // Longer than the fade of 0.25 seconds, which the object's end would otherwise cut off.
    Owner().DestroyAfter(0.5f);
}

void OsternEggController::OnStart() {
    const OsternManager& hunt = *OsternManager::instance;
    if (!hunt.IsOstern() || hunt.IsFound(EggID)) Owner().Destroy();
}

Vec3 OsternManager::CounterInWorld(float z) const {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 counter = counterEgg ? counterEgg->Position() : Owner().Position();
    // The counter sits on the canvas, so its place goes through screen pixels into the world.
    // Without a camera the canvas position is returned unchanged.
    return camera ? camera->ScreenToWorld(Canvas::ToPixel(counter), z) : counter;
}

void OsternEggController::EggFound() {
    // A second tap during the flight must not count or start another flight.
    if (std::exchange(found, true)) return;
    OsternManager::instance->FoundEgg(EggID);
    if (auto* area = Owner().Find<TouchArea>()) area->SetEnabled(false);
    StartRoutine(FlyToCounter());
}

Routine OsternEggController::FlyToCounter() {
    constexpr float POP_SECONDS = 0.18f;
    constexpr float POP_GROWTH = 0.4f;
    constexpr float FLIGHT_SECONDS = 0.6f;
    constexpr float LANDED_SCALE = 0.45f;
    /// World units above the straight line, halfway.
    constexpr float ARC = 1.2f;
    // Its place in the world belongs to the world's strip; the picture on it is what flies.
    Object& egg = Owner().FindBelow<SpriteRenderer>()->Owner();
    const Vec3 scale = egg.localScale;
    // The sine is 0 at both ends and 1 halfway, so the egg swells to 1.4 times its size and is
    // back at its own size before it flies.
    Routine pop = Tween(POP_SECONDS, Ease::LINEAR, [&egg, scale](float t) {
        egg.localScale = scale * (1 + POP_GROWTH * std::sin(PI * t));
    });
    co_await pop;

    // The counter stays where it is on the screen while the world may move beneath it.
    const Vec3 from = egg.Position();
    for (float t : Progress{FLIGHT_SECONDS}) {
        // Slow at both ends: t = 0.25 gives about 0.16, and t = 0.5 gives 0.5.
        const float eased = t * t * (3 - 2 * t);
        const Vec3 to = OsternManager::instance->CounterInWorld(from.z);
        egg.SetPosition(Lerp(from, to, eased) + Vec3{0, ARC * std::sin(PI * t), 0});
        egg.localScale = scale * Lerp(1.f, LANDED_SCALE, t);
        co_await NextFrame{};
    }
    if (OsternManager::instance->counterEgg) Nod(*OsternManager::instance->counterEgg);
    Owner().Destroy();
}

}  // namespace kiro::world
