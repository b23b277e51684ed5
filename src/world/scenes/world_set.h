#pragma once

#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/ui/button.h"
#include "world/scenes/plane.h"

namespace kiro {
class MainMenu;
}

namespace kiro::world {

/// Where the land meets the distance, where houses stand on it, and where things stand beside the path.
inline constexpr float HORIZON_Y = -1.55f;
inline constexpr float HOUSES_Y = -1.72f;
inline constexpr float WAYSIDE_Y = -1.88f;
/// Just under what the camera sees from the surface, and from the lower line.
inline constexpr float SURFACE_BOTTOM_Y = -5.7f;
inline constexpr float LOWER_BOTTOM_Y = -16.4f;

/// What every part of the world is built on.
struct WorldSet {
    /// Moves with the ground.
    Strip& strip;
    MainMenu& menu;
    /// A screen canvas under the navigation.
    engine::Object& overlay;

    Plane flying{strip, layout::order::FLYING};
    Plane water{strip, layout::order::WATER};
    Plane ground{strip, layout::order::GROUND};
    Plane buildings{strip, layout::order::BUILDINGS};
    Plane props{strip, layout::order::PROPS};
    Plane touchable{strip, layout::order::TOUCHABLE};
    Plane foreground{strip, layout::order::FOREGROUND};

    /// Binds a tap on a part of an object to one of the menu's openers.
    void Opens(engine::Object& object, engine::Rect area, void (MainMenu::*opener)()) const;
};

/// The rectangle of something that stands on its origin.
inline engine::Rect Upright(float width, float height) {
    return {{-width / 2, 0}, {width / 2, height}};
}

/// Lets a part of an object be tapped. A drag that begins there walks Kiro and is no tap.
engine::Button& Tappable(engine::Object& object, engine::Rect area);
engine::AudioClip GimmickSound(const std::string& name);
/// The shadow under something that can be touched.
void AddShadow(engine::Object& parent, float width);
/// The glints that mark a way into a section.
void AddGlints(engine::Object& parent, engine::Rect around);
engine::ParticleEmitter& AddParticles(engine::Object& parent, engine::Vec2 at, engine::ParticleStyle style);
/// Notes that rise from something that makes music.
engine::ParticleStyle Notes();
/// Smoke from a chimney.
void AddSmoke(const Plane& plane, engine::Vec2 at);
void AddButterfly(const Plane& plane, engine::Vec2 at);

}  // namespace kiro::world
