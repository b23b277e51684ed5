#pragma once

#include <optional>

#include "app/frame/furniture.h"
#include "app/widgets/backdrop.h"

namespace kiro::prototypes {

/// No screen leads to these scenes; `--scene` starts them.
void AddScenes(SceneCatalogue& scenes);

void BuildQuest(Object& scene);
void BuildEconomy(Object& scene);
void BuildDodging(Object& scene);
void BuildMotorTest(Object& scene);

/// A canvas with the prototype's name and the way back to the world, in front of `place` if it is given.
Object& AddPrototypeScreen(Object& scene, std::string title, std::optional<Backdrop> place = {});
/// A pill that clicks and calls `action`.
Button& AddActionButton(Object& parent, std::string name, std::string icon, std::string text, Tone tone,
                        Vec2 position, float width, Action action);
/// Calls `refresh` in every frame, for what only shows how things stand.
void KeepUpToDate(Object& object, Action refresh);

}  // namespace kiro::prototypes
