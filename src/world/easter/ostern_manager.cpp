#include "world/easter/ostern_manager.h"

#include "app/services/preference_keys.h"
#include "app/services/tween.h"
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
    for (int id = 0; id < eggsToFind; ++id) eggsFound += IsFound(id);
    return eggsFound;
}

void OsternManager::ValidateData() {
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
    cgAllEggsFound->blocksTouches = true;
    Preferences::Get().SetInt(PreferenceKeys::OSTERN_AUDIOMEDIATHEK, 1);
    ObjectToHide->SetActive(true);
    StartRoutine(EnableCloseButtonDelayed(3));
}

Routine OsternManager::EnableCloseButtonDelayed(float delay) {
    co_await Seconds{delay};
    cgAllEggsFound->interactable = true;
}

void OsternManager::CloseFinalDialog() {
    StartRoutine(CanvasGroupAnimations::Fade(cgAllEggsFound, 1, 0, FADE_SECONDS));
    cgAllEggsFound->SetTouchable(false);
    Owner().DestroyAfter(0.5f);
}

void OsternEggController::OnStart() {
    const OsternManager& hunt = *OsternManager::instance;
    if (!hunt.IsOstern() || hunt.IsFound(EggID)) Owner().Destroy();
}

void OsternEggController::EggFound() {
    OsternManager::instance->FoundEgg(EggID);
    Owner().Destroy();
}

}  // namespace kiro::world
