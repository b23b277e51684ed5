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

void Preloader::ShowNoInternet(const std::string& exception) {
    if (exception == "timeout") return ShowSlowInternet();
    if (PopUp) return;
    RaisePopUp();
    PopUp->Get<OfflineMode>().InitNoInternet();
}

void Preloader::ShowSlowInternet() {
    if (!PopUp) RaisePopUp();
    PopUp->Get<OfflineMode>().InitSlowInternet();
}

void Preloader::RaisePopUp() {
    PopUp = Stage::Get().Instantiate(NoInternetTemplate);
    FadeOutBlende(BLEND);
}

}  // namespace kiro
