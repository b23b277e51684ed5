/*
 * Starts an answer's motion and sound together, or neither while one is playing.
 */
#include "world/scenery/critter.h"

namespace kiro::world {

void Critter::Answer() {
    if (animator->State() == "Answer") return;
    animator->SetTrigger("Answer");
    if (sound) audioSource->PlayOnce(sound);
}

}  // namespace kiro::world
