/*
 * Chooses the fir tree's state by the local date when it starts, and steps the snowman through his
 * sprites.
 */
#include "world/scenery/winter.h"

#include "engine/core/chance.h"

namespace kiro::world {

using namespace engine;

void Tannenbaum::OnStart() {
    const DateTime now = Clock::Get().LocalNow();
    if (now > adventEnd) {
        Owner().Destroy();
    } else if (now >= advent4) {
        spriteRenderer->sprite = adventSprite;
    }
}

void Schneemann::OnStart() {
    constexpr int FIRST_LOOKS = 3;
    Show(RandomInt(0, FIRST_LOOKS));
}

void Schneemann::SwitchSnowmann() {
    audioSource->PlayOnce(clip);
    // The remainder wraps round: with three looks, 2 is followed by 0.
    Show((m_snowmanIndex + 1) % sprites.size());
}

void Schneemann::Show(std::size_t look) {
    m_snowmanIndex = look;
    // An index outside the list throws here instead of reading past its end.
    spriteRenderer->sprite = sprites.at(look);
}

}  // namespace kiro::world
