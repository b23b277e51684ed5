#pragma once

#include <map>

#include "engine/core/static.h"
#include "engine/scene/component.h"
#include "prototypes/economy/producers.h"

namespace kiro::prototypes {

/// The player's stock.
class BGPlayer : public engine::Component {
public:
    using RessourceType = BGRessource::RessourceType;

    /// With a type's new count.
    static inline engine::Static<engine::Event<RessourceType, int>> updateRessourceDelegate;

    /// The scene's player, made on first use.
    static BGPlayer& Get();

    void AddRessource(RessourceType type, int amount);
    int GetRessourceCount(RessourceType type) const;
    /// Takes the cost off if it is there.
    bool DecreaseRessource(RessourceType type, int cost);
    /// Takes all the costs off, or none of them.
    bool Pay(const Amounts& costs);

private:
    void OnAdded() override { instance = engine::Ref{*this}; }
    void OnStart() override;

    static inline engine::Static<engine::Ref<BGPlayer>> instance;
    std::map<RessourceType, int> ressources;
};

}  // namespace kiro::prototypes
