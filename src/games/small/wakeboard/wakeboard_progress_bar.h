#pragma once

#include "engine/core/lasting.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/image.h"

namespace kiro::small {

/// Shows how far the rider has come, and how far he came in the last try.
class WakeboardProgressBar : public engine::SceneSingleton<WakeboardProgressBar> {
public:
    /// The share of the track that the last failed run reached.
    static inline engine::Lasting<float> lastTryPercent;

    engine::Ref<engine::Object> bar;
    // These are tied to the bar's left end.
    engine::Ref<engine::Object> progress;
    engine::Ref<engine::Object> currentRun;
    engine::Ref<engine::Object> lastRun;
    engine::Ref<engine::Object> StarTarget;
    engine::Ref<engine::Object> FlagTarget;

    engine::Ref<engine::Image> _imageCurrentRun;
    engine::Ref<engine::Image> _imageLastRun;
    engine::Ref<engine::Image> _multiplayerImageCurrentRun;
    engine::Ref<engine::Image> _multiplayerImageLastRun;

    void UpdateProgress(float kiroPosX);
    void SetLastTry(float kiroPosX) { lastTryPercent = kiroPosX / currentLevelLength; }
    void ResetLastTry() { lastTryPercent = 0; }
    void SetCurrentLevelLength(float length) { currentLevelLength = length; }

private:
    void OnStart() override;

    float currentLevelLength = 1;
};

}  // namespace kiro::small
