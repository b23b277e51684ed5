#include "games/robot/crystal.h"

#include "engine/graphics/mesh_renderer.h"
#include "games/robot/coin_manager.h"
#include "games/robot/dizo_zodo_controller.h"

namespace kiro::robot {

using namespace engine;

namespace {

// A taken crystal waits far above the level, where its sound can play on.
constexpr float HIDING_HEIGHT = 1000;
constexpr float HIDDEN_ABOVE = 600;

}  // namespace

void DizoZodoCrystal::OnStart() {
    // One found in an earlier visit stays as a pale ghost: it can be taken again, and counts once.
    constexpr float GHOST_ALPHA = 0.5f;
    if (!CoinManager::IsSaved(CoinID)) return;
    for (MeshRenderer* gem : Owner().FindAllBelow<MeshRenderer>()) {
        gem->color.a = GHOST_ALPHA;
        gem->glow = 0;
    }
}

void DizoZodoCrystal::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != PLAYER_TAG) return;
    (*coinCollectedDelegate)(*this);
    audioSource->PlayOnce(clip);
    sparkle->Play();
    Hide();
}

void DizoZodoCrystal::Hide() {
    Owner().localPosition.y += HIDING_HEIGHT;
}

void DizoZodoCrystal::Show() {
    if (Owner().localPosition.y > HIDDEN_ABOVE) Owner().localPosition.y -= HIDING_HEIGHT;
}

}  // namespace kiro::robot
