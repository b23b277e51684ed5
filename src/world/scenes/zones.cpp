/*
 * Lays invisible trigger boxes along the walking lines and binds what happens when Kiro comes into
 * them. AddZones sets up three groups: sounds from the PLACES table, the swimming and skating
 * modes, and the connectors that join the ends of the world. The boxes come from AddZone and react
 * only to entering, never to leaving. A state therefore lasts until another zone changes it, which
 * is why swimming and skating have zones around them that switch them off.
 */
#include "world/scenes/zones.h"

#include "app/widgets/ambience.h"
#include "world/character/followers.h"
#include "world/zones/triggers.h"

namespace kiro::world {

using namespace engine;
using namespace layout;

namespace {

/// Two neighbouring zones keep twice this apart, more than Kiro is wide: he is never in both, so turning back
/// always enters one anew.
constexpr float GAP = 0.3f;
/// Wider than Kiro's longest step in one frame.
constexpr float DEPTH = 3;
/// High enough for the skate jump, and short of the line above.
constexpr float HEIGHT = 8;

struct Place {
    Stretch stretch;
    float line;
    AMBIENT ambient;
    // Empty where entering should leave the footsteps as they are.
    std::optional<WALKMODE> ground;
};

// The meadow is only marked where it begins: a zone at the world's seam would fade its loop out and in.
constexpr Place PLACES[] = {
    {{MOUNTAIN.west - DEPTH, MOUNTAIN.west}, SURFACE_Y, AMBIENT::WIESE, {}},
    {MOUNTAIN, SURFACE_Y, AMBIENT::BERG, WALKMODE::WIESE},
    {TOWN, SURFACE_Y, AMBIENT::STADT, WALKMODE::STADT},
    {SEA, SURFACE_Y, AMBIENT::UEBERWASSER, WALKMODE::STEG},
    {BEACH, SURFACE_Y, AMBIENT::STRAND, WALKMODE::STRAND},
    {{BEACH.east, BEACH.east + DEPTH}, SURFACE_Y, AMBIENT::WIESE, WALKMODE::WIESE},
    {SEA_FLOOR, LOWER_Y, AMBIENT::UNTERWASSER, {}},
    {CAVE, LOWER_Y, AMBIENT::UNTERDERERDE, WALKMODE::UNTERDERERDE},
};

constexpr Stretch SKATE_PARK{SKATE_RAMP.west - 10, SKATE_RAMP.east + 2.6f};

// Two stretches 0 to 10 and 10 to 20 become 0.3 to 9.7 and 10.3 to 19.7, which leaves 0.6 between
// them.
Stretch Inset(Stretch stretch) {
    return {stretch.west + GAP, stretch.east - GAP};
}

// Searches the full stretches, not the inset ones, so a position in the gap between two zones
// still finds its sound. The height must equal the line exactly; a point off the line counts as
// meadow.
AMBIENT AmbientAt(Vec3 position) {
    for (const Place& place : PLACES) {
        if (place.line == position.y && place.stretch.Contains(position.x)) return place.ambient;
    }
    return AMBIENT::WIESE;
}

void AddSoundZones(Object& scene, KiroSoundManager& footsteps) {
    // The starting sound is worked out from the position, because a start in a gap or out on the
    // meadow enters no zone that could set it.
    AmbientSoundManager& ambience = AddAmbience(scene, AmbientAt(KiroInputController::InitPos));
    for (const Place& place : PLACES) {
        Object& zone = AddZone(scene, Inset(place.stretch), place.line);
        auto& ambient = zone.Add<AmbientSoundTrigger>();
        ambient.manager = ambience;
        ambient.ambientType = place.ambient;
        if (!place.ground) continue;
        auto& ground = zone.Add<WalkModeSoundTrigger>();
        ground.msm = footsteps;
        ground.walkMode = *place.ground;
    }
}

void AddModeZones(Object& scene, KiroInputController& kiro) {
    const Action surface = Bind(kiro, &KiroInputController::SetIsNotUnderwater);
    OnEntering(scene, Inset(SEA_FLOOR), LOWER_Y, Bind(kiro, &KiroInputController::SetIsUnderwater));
    OnEntering(scene, Inset(CAVE), LOWER_Y, surface);
    // Covers the whole surface in one piece: coming up anywhere ends the swimming, so no inset is
    // needed.
    OnEntering(scene, WORLD, SURFACE_Y, surface);

    const Action stepOff = Bind(kiro, &KiroInputController::SetOnSkateboard, false);
    OnEntering(scene, Inset(SKATE_PARK), SURFACE_Y, Bind(kiro, &KiroInputController::SetOnSkateboard, true));
    // One such strip on either side of the park, so that Kiro steps off the board whichever way he
    // leaves. After the inset it is 2.4 wide.
    OnEntering(scene, Inset({SKATE_PARK.west - DEPTH, SKATE_PARK.west}), SURFACE_Y, stepOff);
    OnEntering(scene, Inset({SKATE_PARK.east, SKATE_PARK.east + DEPTH}), SURFACE_Y, stepOff);
}

// Puts a connector at one end of the circle and a zone just past it that sets off the beam.
// Because of the inset, that zone starts 0.3 beyond the end.
RoundTripConnector& AddConnector(Object& scene, const Character& kiro, float x, Stretch beyond) {
    auto& connector = scene.AddChild("RoundTripConnector", Vec2{x, SURFACE_Y}).Add<RoundTripConnector>();
    connector.Kiro = kiro.controller.Owner();
    OnEntering(scene, Inset(beyond), SURFACE_Y, Bind(connector, &RoundTripConnector::Beam));
    return connector;
}

}  // namespace

void AddTriggerArea(Object& object, Rect area) {
    // As a trigger the box reports contact without blocking the way.
    object.Add<BoxCollider2D>(area.Size(), area.Centre()).isTrigger = true;
}

Object& AddZone(Object& scene, Stretch stretch, float line) {
    // The object stands at the west end of the stretch, on the line, so the box runs from its
    // origin to the east and upwards.
    Object& zone = scene.AddChild("Zone", Vec2{stretch.west, line});
    AddTriggerArea(zone, {{0, 0}, {stretch.Length(), HEIGHT}});
    return zone;
}

void OnEntering(Object& scene, Stretch stretch, float line, Action action) {
    AddZone(scene, stretch, line).Add<DefaultTrigger>().invokeMethod += std::move(action);
}

void AddRoundTrip(Object& scene, const Character& kiro, Stretch circle) {
    RoundTripConnector& west = AddConnector(scene, kiro, circle.west, {circle.west - 2 * DEPTH, circle.west});
    RoundTripConnector& east = AddConnector(scene, kiro, circle.east, {circle.east, circle.east + 2 * DEPTH});
    // Linked only now, since each connector needs the other to exist.
    west.other = east;
    east.other = west;
}

void AddZones(Object& scene, const Character& kiro) {
    AddSoundZones(scene, kiro.sounds);
    AddModeZones(scene, kiro.controller);
    AddRoundTrip(scene, kiro, WORLD);
}

}  // namespace kiro::world
