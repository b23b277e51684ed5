#include "analytics/webtrekk_manager.h"

#include "engine/scene/stage.h"

namespace kiro {

using namespace engine;

WebtrekkManager& WebtrekkManager::Get() {
    if (!*instance) NewObject("WebtrekkManager").Add<WebtrekkManager>();
    return **instance;
}

void WebtrekkManager::OnAdded() {
    instance = this;
    Stage::Get().KeepAcrossScenes(Owner());
}

}  // namespace kiro
