/*
 * Turns a press and drag into a travel along the clips. FollowLever reads the pointer at each
 * call: a press sets startDrag, a move beyond the dead zone begins the drag with warp and sound,
 * and the release either departs for a clip or cancels. The drag as it stands on release decides,
 * not the one that began it. isDragging and startDrag are the shared state, and ResetIsDragging
 * clears both.
 */
#include "analytics/webtrekk_manager.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "timemachine/main_controller.h"

namespace kiro::timemachine {
namespace {

/// The share of the screen's diagonal within which a press is a tap.
constexpr float DEAD_ZONE = 0.05f;

bool IsFar(Vec2 drag) {
    // On a screen of 1920 by 1080 pixels the diagonal is about 2203, so a drag counts from just
    // over 110.
    return glm::length(drag) > DEAD_ZONE * glm::length(Vec2{Screen::Get().Size()});
}

bool IsSideways(Vec2 drag) {
    return std::abs(drag.x) > std::abs(drag.y);
}

}  // namespace

void ZQ_MainController::FollowLever() {
    if (IsTraveling()) {
        // A second finger can start a travel, or open the help, in the middle of a drag.
        if (isDragging && !travel.Running()) CancelLeverTravel();
        return ResetIsDragging();
    }

    const Input& input = Input::Get();
    // A press made during a travel is not noted, so holding on until the landing starts no drag.
    if (input.PointerDown()) startDrag = input.Pointer();
    if (!startDrag) return;

    const Vec2 drag = input.Pointer() - *startDrag;
    if (!isDragging && IsFar(drag)) BeginDrag(drag);
    if (input.PointerHeld()) return;
    if (isDragging) EndDrag(drag);
    ResetIsDragging();
}

void ZQ_MainController::BeginDrag(Vec2 drag) {
    soundEffects->PlayHebelEffect();
    // StopVideo must come before isDragging is set, as it does nothing while IsResting() is true.
    StopVideo();
    isDragging = true;
    SetWarping(true);
    HideControlsForTravel();
    if (!IsSideways(drag)) return;

    yearCount.Stop();
    ShowLever(drag.x < 0 ? HebelVergangenheit : HebelZukunft);
    if (drag.x < 0) {
        yearDisplay->MoveLeft();
    } else {
        yearDisplay->MoveRight();
    }
}

void ZQ_MainController::EndDrag(Vec2 drag) {
    const int year = yearDisplay->Stop();
    // A finger brought back near its start, or moved more up than sideways, calls the travel off.
    if (!IsFar(drag) || !IsSideways(drag)) return CancelLeverTravel();
    if (drag.x < 0) return TravelBackInTime(year);
    TravelForInTime(year);
}

void ZQ_MainController::TravelBackInTime(int year) {
    WebtrekkManager::Get().TrackZeitmaschineHebelZurück();
    TravelByLever(Direction::BACK, year);
}

void ZQ_MainController::TravelForInTime(int year) {
    WebtrekkManager::Get().TrackZeitmaschineHebelVor();
    TravelByLever(Direction::FORWARD, year);
}

void ZQ_MainController::TravelByLever(Direction direction, int year) {
    // In full screen the year is left out and only the direction counts.
    ZQ_ContentData* clip =
        zoomedIn ? clips.NextDestination(direction) : clips.DestinationByYear(direction, year);
    if (!clip) return CancelLeverTravel();
    Depart(*clip);
}

void ZQ_MainController::CancelLeverTravel() {
    soundEffects->StopEffect();
    SetWarping(false);
    if (CurrentClip()) SlideToYear(CurrentClip()->year);
}

void ZQ_MainController::ResetIsDragging() {
    isDragging = false;
    startDrag.reset();
    yearDisplay->Stop();
    ShowLever(HebelMitte);
}

void ZQ_MainController::HintLever() {
    if (IsResting() || leverHint.Running()) return;
    soundEffects->PlayHebelEffect();
    leverHint = StartRoutine(RockLever());
}

Routine ZQ_MainController::RockLever() {
    constexpr float POSE_SECONDS = 0.14f;
    const std::array poses{HebelZukunft, HebelMitte, HebelVergangenheit, HebelMitte};
    for (const Ref<Object>& pose : poses) {
        co_await Seconds{POSE_SECONDS};
        // A drag that has begun sets the lever's pose itself.
        if (isDragging) co_return;
        ShowLever(pose);
    }
}

void ZQ_MainController::ShowLever(const Ref<Object>& pose) {
    for (const auto& each : {HebelVergangenheit, HebelMitte, HebelZukunft}) each->SetActive(each == pose);
}

}  // namespace kiro::timemachine
