#include "app/frame/preloader.h"

#include "app/frame/pop_ups.h"
#include "app/services/tween.h"

namespace kiro {

Ref<Preloader> Preloader::Find() {
    const Object* tagged = Stage::Get().FindWithTag("Preloader");
    return tagged ? tagged->Find<Preloader>() : nullptr;
}

void Preloader::OnStart() {
    if (std::exchange(AutoFadeout, false)) FadeOutBlende(0.5f);
}

void Preloader::Blend(float toAlpha, float duration, float delay) {
    StopRoutines();
    StartRoutine(Fade(cg->alpha, toAlpha, duration, delay));
    cg->SetTouchable(toAlpha == 1);
}

Routine Preloader::Fade(float fromAlpha, float toAlpha, float duration, float delay) {
    return TweenAfter(delay, duration, Ease::LINEAR, [=, this](float t) {
        cg->alpha = Between(fromAlpha, toAlpha, t);
        if (toAlpha == 0 || t == 1) LoadingIcon->SetActive(toAlpha == 1);
    });
}

void Preloader::ShowNoInternet(const std::string& exception, Action whenClosed) {
    if (exception == "timeout") return ShowSlowInternet(std::move(whenClosed));
    const bool raised = !HasPopUp();
    OfflineMode& popUp = RaisePopUp(std::move(whenClosed));
    if (raised) popUp.InitNoInternet();
}

void Preloader::ShowSlowInternet(Action whenClosed) {
    RaisePopUp(std::move(whenClosed)).InitSlowInternet();
}

OfflineMode& Preloader::RaisePopUp(Action whenClosed) {
    if (!HasPopUp()) {
        PopUp = Stage::Get().Instantiate(NoInternetTemplate);
        FadeOutBlende(BLEND);
    }
    auto& popUp = PopUp->Get<OfflineMode>();
    if (whenClosed) popUp.closed += std::move(whenClosed);
    return popUp;
}

}  // namespace kiro
