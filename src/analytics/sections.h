/*
 * Names the places under which clicks are counted, for AnalyticsService::Click to turn into a
 * pixel and an event. Groups enter the address as they are and must be ready for it; chapters are
 * plain text.
 */
#pragma once

#include "analytics/analytics_service.h"

namespace kiro::sections {

// The parts of the app in which clicks are reported, as each service knows them.
inline const AnalyticsService::Section GIMMICKS{{"Gimmicks"}, {"Welt", "Gimmicks"}};
// The one section here that sets its event; the others keep the default, click.action.
inline const AnalyticsService::Section MENU{
    {"Navigation"}, {"Navigation", "Startseite"}, AnalyticsService::NAVIGATION};
inline const AnalyticsService::Section CINEMA{{"KiroKino"}, {"Zum Sehen", "Kiro Kino"}};
inline const AnalyticsService::Section FILMS{{"Trovellen", "Startseite"}, {"Zum Sehen", "Trovellen"}};
inline const AnalyticsService::Section RANDOM_EPISODE{{"Zufallssendung", "Startseite"},
                                                      {"Zum Sehen", "Zufallssendung"}};
inline const AnalyticsService::Section TIME_MACHINE{{"Zeitmaschine", "Startseite"},
                                                    {"Zeitmaschine", "Startseite"}};
inline const AnalyticsService::Section SETTINGS{{"Settings"}, {"Settings", "Startseite"}};

}  // namespace kiro::sections
