#include "app/navigation/main_menu.h"
#include "app/widgets/motions.h"
#include "world/gimmicks/ballon.h"
#include "world/gimmicks/zeppelin.h"
#include "world/scenery/flugzeug.h"
#include "world/scenes/billboard_places.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

void AddPropeller(Object& craft, Vec2 at, float scale) {
    Pulse(AddArt(craft, "sky/propeller", at, scale), {1, 0.15f}, 0.16f);
}

void AddBalloon(const WorldSet& set) {
    Object& balloon = set.touchable.Spot("Airspace", {28, 2.9f}).AddChild("Ballon");
    Sway(AddArt(balloon, "inland/balloon", {}, 0.9f), 3, 6);
    Tappable(balloon, Rect::Around({}, {2.2f, 3.3f}));
    balloon.Add<Ballon>().animator = Roam(balloon, {4, 0.55f}, 34).Get<Animator>();
}

void AddZeppelin(const WorldSet& set) {
    Object& zeppelin = set.touchable.Spot("Airspace", {140, 3.4f}).AddChild("Zeppelin");
    AddPropeller(Bob(AddArt(zeppelin, "sky/zeppelin"), {0, 0.14f}, 6), {0.66f, -0.96f}, 0.5f);
    Tappable(zeppelin, Rect::Around({}, {4.6f, 2.3f})).clicked +=
        Bind(zeppelin.Add<Zeppelin>(), &Zeppelin::Animate);
}

void AddAeroplane(const WorldSet& set) {
    Object& route = set.touchable.Spot("Flugzeug", {return_x::AEROPLANE, 0});
    Object& flier = route.AddChild("Flieger", Vec2{-6, 5.16f});
    AddPropeller(Sway(AddArt(flier, "inland/plane", {}, 0.85f), 3, 2.6f), {-1.52f, -0.04f}, 1.1f);
    Object& banner = Sway(AddArt(flier, "inland/banner", {4.5f, 0}), 1.2f, 1.9f);
    banner.name = "OpenFlugzeug";
    set.Opens(banner, Rect::Around({}, {4.8f, 1.4f}), &MainMenu::OpenFlugzeug);
    MarkPlace(banner, place::BANNER, {}, {4.1f, 1.05f});

    // The route begins and ends above the picture. Seen from where the banner's news returns Kiro, the
    // plane comes down and climbs again left of the corner controls, at every aspect, and the lowest part
    // of its flight runs beneath them.
    auto& flugzeug = route.Add<Flugzeug>();
    flugzeug.Flieger = flier;
    flugzeug.StartPos = route.AddChild("StartPos", Vec2{-4, 7});
    flugzeug.PeakPos = route.AddChild("PeakPos", Vec2{-9, 2.4f});
    flugzeug.EndPos = route.AddChild("EndPos", Vec2{-25, 7});
    flugzeug.speed = 1.3f;
}

}  // namespace

void AddAircraft(const WorldSet& set) {
    AddBalloon(set);
    AddZeppelin(set);
    AddAeroplane(set);
}

}  // namespace kiro::world
