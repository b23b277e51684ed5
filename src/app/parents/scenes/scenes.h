#pragma once

#include "app/frame/basics.h"

namespace kiro::parents {

/// The two gates, the mail screen, the settings, the info page and the help.
void AddScenes(SceneCatalogue& scenes);

void BuildParentalGate(Object& scene);
void BuildCinemaGate(Object& scene);
void BuildMailScene(Object& scene);
void BuildSettingsScene(Object& scene);
void BuildInfoScene(Object& scene);
void BuildHelpScene(Object& scene);

}  // namespace kiro::parents
