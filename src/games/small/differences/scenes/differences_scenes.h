#pragma once

#include "engine/ui/canvas.h"

namespace kiro::small {

void BuildThemeSelect(engine::Object& scene);
void BuildDifferencesRound(engine::Object& scene);

/// The help button of both screens, and the panel that it opens.
engine::CanvasGroup& AddDifferencesHelp(engine::Object& canvas, engine::Action show, engine::Action hide);

}  // namespace kiro::small
