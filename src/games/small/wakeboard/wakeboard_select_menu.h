#pragma once

#include <array>

#include "app/frame/default_menu.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"

namespace kiro::small {

/// Offers training, two-player training and the track of the month, and the length of the training track.
class WakeboardSelectMenu : public DefaultMenu {
public:
    /// Short, medium, long.
    std::array<Ref<Object>, 3> _trackLengthMarker;
    Ref<Label> _trackLengthLabel;
    Ref<Animator> panelAnimatorMove;
    Ref<Animator> panelAnimatorFade;
    /// The number of months won.
    Ref<Label> stars;
    Ref<Label> monthText;
    /// The badge of a month that is still to be won.
    Ref<Graphic> NewMonthlyTrackImage;
    float sceneTransitionDelay = 0.5f;

    void SetTrackLength(int tier);
    void StartTraining();
    void StartMultiplayerTraining();
    void StartMonthlyTrack();

private:
    enum class Mode { TRAINING, TWO_PLAYERS, MONTHLY };

    static void LoadTraining() { Stage::Get().Load("WakeboardMonthlyGameScene"); }
    static void LoadMonthlyTrack() { LoadTraining(); }

    void StartScreen() override;

    void ApplyTier(int tier);
    void SetStars();
    void SetNewMonthlyTrack();
    void StartMode(Mode mode, std::string clickText);
};

}  // namespace kiro::small
