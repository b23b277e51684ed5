#pragma once

#include <map>
#include <string_view>

#include "engine/core/lasting.h"
#include "engine/scene/scene_singleton.h"
#include "prototypes/economy/producers.h"

namespace kiro::prototypes {

/// The player's stock.
class BGPlayer : public engine::SceneService<BGPlayer, engine::Component, engine::Kept::FOR_RUN> {
public:
    using RessourceType = BGRessource::RessourceType;

    /// With a type's new count.
    static inline engine::Lasting<engine::Event<RessourceType, int>> updateRessourceDelegate;

    /// The scene's player, made on first use by `Get`.
    static constexpr std::string_view HOLDER = "Player";

    void AddRessource(RessourceType type, int amount);
    int GetRessourceCount(RessourceType type) const;
    /// Takes the cost off if it is there.
    bool DecreaseRessource(RessourceType type, int cost);
    /// Takes all the costs off, or none of them.
    bool Pay(const Amounts& costs);

private:
    void OnStart() override;

    std::map<RessourceType, int> ressources;
};

}  // namespace kiro::prototypes
