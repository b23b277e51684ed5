/*
 * Adds sounds to the shared filter panel and binds it to the audio filter. Both page buttons turn
 * through TurnAudibly, and Accept closes by way of HideFilter.
 */
#include "media/audio/audio_mt_filter_menu.h"

#include "app/frame/menu_sound_manager.h"
#include "media/audio/audio_mt_filter.h"
#include "media/library/mt_sound_manager.h"

namespace kiro::media {

AudioMTFilterMenu::AudioMTFilterMenu() : FilterPanel(AudioMTFilter::Get(), Page::LETTERS) {}

void AudioMTFilterMenu::HideFilter() {
    MenuSoundManager::PlayButtonPressed();
    // The class name is needed: a plain call would come back to this override and never end.
    FilterPanel::HideFilter();
}

void AudioMTFilterMenu::Accept() {
    MenuSoundManager::PlayButtonPressed();
    HideFilter();
}

void AudioMTFilterMenu::SetTypeFilter(int type) {
    // Choosing the chosen category again clears it, and the letter with it.
    SetCategoryFilter(AudioMTFilter::Get().Category());
    ChooseType(type);
}

void AudioMTFilterMenu::TurnAudibly(Page next) {
    MenuSoundManager::PlayButtonPressed();
    MTSoundManager::Get().PlayWischenSound();
    TurnTo(next);
}

}  // namespace kiro::media
