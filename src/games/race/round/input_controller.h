#pragma once

#include "engine/scene/scene_singleton.h"
#include "games/race/round/card.h"

namespace kiro::race {

/// Hands every finger on the screen, in every frame, to the card under it. No finger belongs to a player.
class InputController : public SceneSingleton<InputController> {
public:
    void RegisterCard(Card& card) { allCards.emplace_back(card); }
    /// No card takes a tap any more.
    void LockCards();

private:
    void OnFrame() override;

    std::vector<Ref<Card>> allCards;
};

}  // namespace kiro::race
