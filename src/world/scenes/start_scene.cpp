/*
 * Puts the home world together: Kiro and the menu come first, because zones, rides and regions are
 * built with them, and then each region adds its part to one shared WorldSet.
 */
#include "world/scenes/start_scene.h"

#include "app/frame/furniture.h"
#include "app/navigation/scenes/navigation_panel.h"
#include "world/scenes/regions.h"
#include "world/scenes/rides.h"
#include "world/scenes/zones.h"

namespace kiro::world {

using namespace engine;

void BuildStartScene(Object& scene) {
    const Character kiro = AddKiro(scene);
    AddCurtain(scene).AutoFadeout = true;
    MainMenu& menu = AddMainMenu(scene);
    AddZones(scene, kiro);
    AddRides(scene, kiro, Bind(menu, &MainMenu::OpenFilme), Bind(menu, &MainMenu::OpenWeltall));
    AddDistance(scene, kiro.controller.Owner());

    const WorldSet set{scene.AddChild("World").Add<Strip>(layout::WORLD.Length()), menu,
                       AddCanvas(scene, "Overlay")};
    // Every region has the same signature, so a new one needs only its name in this list.
    for (const auto add : {AddTerrain, AddVillage, AddPasture, AddMountain, AddTown, AddHarbour, AddBeach,
                           AddFields, AddSeaFloor, AddCave, AddAircraft, AddSignposts, AddEggHunt}) {
        add(set);
    }
}

}  // namespace kiro::world
