/*
 * Builds the bus stop with its saucer and the ring, and gathers all the rides in `AddRides`. Each
 * ride component gets its references to Kiro, its sounds and animators by hand. A tap starts the
 * ride through a bound handler, and the action that opens the next section is handed to the
 * component's `invokeMethod`.
 */
#include "world/scenes/rides.h"

#include "engine/ui/button.h"
#include "world/rides/ring.h"
#include "world/scenes/kiro_clips.h"
#include "world/scenes/layout.h"
#include "world/scenes/world_set.h"
#include "world/space/weltall_entry.h"

namespace kiro::world {

using namespace engine;
using namespace layout;

namespace {

/// The elephant's saucer. Its one clip has the timing of the bus stop's sequence.
Object& AddSaucer(Object& scene) {
    Object& elephant =
        scene.AddChild("Elefant", Vec2{BUS_STOP_X, SURFACE_Y + 4.2f}).SetOrder(order::RIDE_FRONT);
    Object& saucer = elephant.AddChild("Saucer", Vec2{WeltallEntry::ELEPHANT_OFFSET, 0});
    Object& beam = AddSprite(saucer, "world/rides/beam", {0, 0.1f});
    AddSprite(saucer, "world/rides/saucer");

    // The saucer sweeps in, hovers from 2 to 3.7 s, then zigzags away and shrinks to nothing from
    // 4.7 to 9.4 s. The beam opens at 2.1 s and is shut by 3.7 s, so it shows only during the
    // hover. Move these times together.
    Clip trip{9.5f};
    trip.Move(saucer, {{0, {-15, 3}},
                       {1.3f, {1.2f, -0.3f}},
                       {2, {0, 0}},
                       {3.7f, {0, 0}},
                       {4.7f, {-4, -0.8f}},
                       {6.2f, {4.5f, 0.2f}},
                       {7.6f, {-3, 1.4f}},
                       {9.3f, {2, 3.2f}}})
        .Turn(saucer,
              {{0, -20}, {1.3f, 12}, {2, 0}, {3.7f, 0}, {4.2f, 14}, {5.4f, -16}, {6.9f, 16}, {8.4f, -14}})
        .Scale(saucer, {{4.7f, 1}, {9.4f, 0}})
        .Squash(beam, {{2.1f, {0.4f, 0}}, {2.45f, {1, 1}}, {3.45f, {1, 1}}, {3.7f, {0.4f, 0}}});
    elephant.Add<Animator>(std::move(trip));
    // Nothing of the saucer shows until it is activated.
    elephant.SetActive(false);
    return elephant;
}

}  // namespace

void AddBusStop(Object& scene, const Character& kiro, Action openSpace) {
    Object& stop =
        AddSprite(scene, "world/rides/bus_stop", {BUS_STOP_X, SURFACE_Y + 0.1f}).SetOrder(order::RIDE_BACK);
    stop.name = "WeltallEntry";
    auto& entry = stop.Add<WeltallEntry>();
    Button& button = Tappable(stop, Rect{{-1.7f, 0.6f}, {1.7f, 4.7f}});
    button.dip = 0.97f;
    button.clicked += Bind(entry, &WeltallEntry::StartTrip);
    // The saucer hangs on the scene, not on the stop, so whatever moves or scales the stop leaves
    // it alone.
    entry.elefant = AddSaucer(scene);
    entry.kiro = kiro.controller;
    entry.kiroSprite = kiro.puppet;
    entry.invokeMethod += std::move(openSpace);
    entry.audioSource = stop.Add<AudioSource>();
    entry.elefantKommt = AudioClip{"world/rides/saucer_arrives"};
    entry.beam = AudioClip{"world/rides/beam"};
    entry.elefantFliegtWeg = AudioClip{"world/rides/saucer_leaves"};
}

void AddRing(Object& scene, const Character& kiro, Action openFilms) {
    Object& place = scene.AddChild("Ring", Vec2{RING_X, SURFACE_Y + 3.75f}).SetOrder(order::RIDE_BACK);
    Object& flight = place.AddChild("Flight");
    Object& hoop = AddSprite(flight, "world/quay/ring");
    // The swing turns the hoop and the rise moves its parent, so the two motions add up.
    hoop.Add<Animator>(Clip{4}.Loop().Turn(hoop, {{0, -3}, {2, 3}, {4, -3}}));

    auto& ring = place.Add<Ring>();
    ring.anim = flight.Add<Animator>(Clip{2}.Move(flight, clips::RingRise(1)));
    // Keeps the ring down until its animator is enabled.
    ring.anim->SetEnabled(false);
    ring.Kiro = kiro.controller;
    // Read here once, so the controller must already have its animator.
    ring.KiroAnim = kiro.controller.animator;
    ring.shadow = kiro.shadow;
    ring.invokeMethod += std::move(openFilms);
    // The tap area belongs to the place, which stays where it is while the ring rises.
    Tappable(place, {{-1.4f, -1.2f}, {1.4f, 3.6f}}).clicked += Bind(ring, &Ring::Trigger);
}

// Both actions have the same type, so swapping them would compile and open the wrong section.
void AddRides(Object& scene, const Character& kiro, Action openFilms, Action openSpace) {
    AddSkateRamp(scene, kiro);
    AddBusStop(scene, kiro, std::move(openSpace));
    AddRing(scene, kiro, std::move(openFilms));
    AddSeaRides(scene);
    AddLift(scene);
}

}  // namespace kiro::world
