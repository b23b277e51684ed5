/*
 * Provides the small building blocks that the scene builders share: tap areas, shadows, glints,
 * particles, smoke and butterflies. Opens is built on Tappable and AddSmoke on AddParticles, so a
 * change to either of those two reaches their users as well.
 */
#include "world/scenes/world_set.h"

#include "app/navigation/main_menu.h"
#include "app/widgets/motions.h"
#include "app/widgets/palette.h"

namespace kiro::world {

using namespace engine;

void WorldSet::Opens(Object& object, Rect area, void (MainMenu::*opener)()) const {
    Tappable(object, area).clicked += Bind(menu, opener);
}

Button& Tappable(Object& object, Rect area) {
    auto& button = object.Add<Button>(area);
    button.dip = 0.96f;
    // The handler is empty on purpose: what counts is that the button listens for drags, so that
    // one beginning here is not taken for a tap.
    button.dragBegan += [](const Pointer&) {};
    return button;
}

AudioClip GimmickSound(const std::string& name) {
    return AudioClip{"world/gimmicks/" + name};
}

void AddShadow(Object& parent, float width) {
    // Halved because the art counts as two units wide: a width of 3.6 gives a scale of 1.8. The
    // height stays as drawn.
    AddArt(parent, "marks/shadow").localScale = {width / 2, 1, 1};
}

void AddGlints(Object& parent, Rect around) {
    // Fractions of the area, so the glints fit any size: in an upright area of 2.6 by 4 the first
    // lands at -1.17, 3.2.
    for (const Vec2& fraction : {Vec2{0.05f, 0.8f}, Vec2{0.95f, 0.55f}, Vec2{0.7f, 1}}) {
        Twinkle(AddArt(parent, "marks/sparkle", around.At(fraction), 0.9f));
    }
}

ParticleEmitter& AddParticles(Object& parent, Vec2 at, ParticleStyle style) {
    // They must go along when the strip moves their place across the seam.
    style.followObject = true;
    // Overrides whatever the caller set. A style with a rate starts by itself, as smoke does; one
    // without waits for Emit.
    style.playOnStart = style.perSecond > 0;
    return parent.AddChild("Particles", at).Add<ParticleEmitter>(std::move(style));
}

ParticleStyle Notes() {
    return {.sprites = {Art("marks/note")},
            .colors = {palette::BERRY, palette::CORAL, palette::SUN, palette::SEA},
            .spread = 40,
            .speed = {0.7f, 1.2f},
            .life = {1.4f, 1.8f},
            .size = {0.45f, 0.6f}};
}

void AddSmoke(const Plane& plane, Vec2 at) {
    // At 1.2 puffs a second that live 3.5 seconds, about four are in the air at once.
    AddParticles(plane.Behind().Spot("Smoke", at, 5), {},
                 {.sprites = {Art("marks/puff")},
                  .perSecond = 1.2f,
                  .spread = 8,
                  .speed = {0.5f},
                  .life = {3.5f},
                  .size = {0.35f},
                  .spin = {-20, 20},
                  .gravity = {-0.12f, 0, 0},
                  .growth = 2.8f,
                  .fade = 0.7f});
}

void AddButterfly(const Plane& plane, Vec2 at) {
    Object& butterfly = plane.Put("marks/butterfly", at, 0.65f, 2);
    // Narrowing the art to 0.35 of its width looks like wings closing, so no separate wing art is
    // needed.
    Sway(Pulse(Roam(butterfly, {1.6f, 0.35f}, 11), {0.35f, 1}, 0.4f), 18, 2.3f);
}

}  // namespace kiro::world
