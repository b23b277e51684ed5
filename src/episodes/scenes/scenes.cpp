/*
 * Registers three episode scenes by name, each with the function that builds it, which is handed
 * over uncalled.
 */
#include "episodes/scenes/scenes.h"

#include "episodes/scenes/mixer.h"
#include "episodes/scenes/news.h"
#include "episodes/scenes/room.h"

namespace kiro::episodes {

void AddScenes(SceneCatalogue& scenes) {
    scenes.Add({"AktuelleSendungScene", room::Build});
    scenes.Add({"AktuellesScene", BuildNews});
    scenes.Add({"Zufallssendung", BuildMixer});
}

}  // namespace kiro::episodes
