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

void WebtrekkManager::TrackAppStart() {
    SendPixel({"Appstart"});
    TrackAppStart_2_0_1();
}

void WebtrekkManager::TrackAppStart_2_0_1() {
    ReportPage({"Appstart201"}, {"AppStart"});
}

}  // namespace kiro
