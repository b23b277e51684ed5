#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prototypes/quest/quest.h"

namespace kiro::prototypes {

/// Makes a quest from the seeds that the player has collected, fights it, and shows the hero's stats.
class QuestGenerator : public engine::Component {
public:
    static constexpr int SEEDS_NEEDED = 3;

    engine::Ref<engine::Label> LevelLabel, ExpLabel, HPLabel, MeleeLabel, RangeLabel, DefenceLabel,
        BlockLabel, GoldLabel;
    engine::Ref<engine::Panel> HPBar;
    Items AllRewardItems;
    engine::Ref<Hero> hero;
    int seed = 0;
    int seedCount = 0;
    std::optional<Quest> currentQuest;

    void AddSeed(int i);
    void ResetSeed() { seed = seedCount = 0; }
    /// The same seed gives the same quest.
    void GenerateQuest();
    void StartQuest();
    void UpdateUI();

private:
    void OnStart() override { UpdateUI(); }
};

}  // namespace kiro::prototypes
