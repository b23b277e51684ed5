/*
 * Holds the facts that differ between the audio sections, in a table that CurrentSection indexes
 * with the podcast chosen in AudioSection. The wall takes its feed address and its start page
 * tracking from there.
 */
#pragma once

#include "analytics/webtrekk_manager.h"
#include "app/navigation/hand_offs.h"
#include "app/services/addresses.h"

namespace kiro::media {

inline constexpr const char* LISTENING_CHAPTER = "Zum Hören";

/// Where one of the audio library's four sections has its feed, and what analytics calls it.
struct SectionFacts {
    // A pointer to a member: it names the field, and the reader supplies the Addresses object.
    std::string Addresses::*feed;
    const char* analyticsLabel;
    void (WebtrekkManager::*trackStartPage)();
};

inline const SectionFacts& CurrentSection() {
    // In the order of `AudioSection::Podcast`.
    static constexpr std::array<SectionFacts, 4> SECTIONS{{
        {&Addresses::aktuelleSendungFeed, "AktuelleSendung",
         &WebtrekkManager::TrackAktuelleSendungHoerenStartseite},
        {&Addresses::einschlafenFeed, "EinschlafPodcast", &WebtrekkManager::TrackEinschlafPodcastStartseite},
        {&Addresses::kirozoomFeed, "KiroZoom", &WebtrekkManager::TrackKiroZoomStartseite},
        {&Addresses::radioFeed, "Hörgeschichten", &WebtrekkManager::TrackAudiothekStartseite},
    }};
    // The enum's value is the index, so both orders must change together; `at` throws on a value
    // outside the table.
    return SECTIONS.at(static_cast<std::size_t>(*AudioSection::_currentPodcast));
}

inline void TrackListeningClick(std::string click) {
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel(LISTENING_CHAPTER, "", "",
                                                                  std::move(click));
}

}  // namespace kiro::media
