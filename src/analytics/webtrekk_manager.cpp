/*
 * Has the stage keep the analytics object when scenes change.
 */
#include "analytics/webtrekk_manager.h"

#include "engine/scene/stage.h"

namespace kiro {

using namespace engine;

void WebtrekkManager::OnAdded() {
    SceneService::OnAdded();
    Stage::Get().KeepAcrossScenes(Owner());
}

}  // namespace kiro
