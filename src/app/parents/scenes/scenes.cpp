/*
 * Enters the parents' scenes in the catalogue, each under the name by which it is loaded and with
 * the function that builds it.
 */
#include "app/parents/scenes/scenes.h"

#include "app/navigation/hand_offs.h"

namespace kiro::parents {

void AddScenes(SceneCatalogue& scenes) {
    // A ParentalGate loads whatever SceneLink names, so both gate entries bring a step that sets
    // it; the mail screen opens a mail and needs none.
    scenes.Add({.name = "ParentalGate", .build = BuildParentalGate, .prepareStart = [] {
                    GateTarget::SceneLink = "SettingsScene";
                }});
    scenes.Add({.name = "KiroKinoGate", .build = BuildCinemaGate, .prepareStart = [] {
                    GateTarget::SceneLink = "360VideoSelectScene";
                }});
    scenes.Add({"MailScene", BuildMailScene});
    scenes.Add({"SettingsScene", BuildSettingsScene});
    scenes.Add({"InfoScene", BuildInfoScene});
    scenes.Add({"HelpScene", BuildHelpScene});
}

}  // namespace kiro::parents
