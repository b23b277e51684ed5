#include "app/frame/preloader.h"

#include "app/frame/pop_ups.h"
#include "app/services/tween.h"
#include "engine/net/network.h"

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

void Preloader::ShowNoInternet(const std::string& exception, Action tryAgain) {
    if (exception == "timeout") return ShowSlowInternet(std::move(tryAgain));
    const bool raised = !HasPopUp();
    OfflineMode& popUp = RaisePopUp(std::move(tryAgain));
    if (raised) popUp.InitNoInternet();
}

void Preloader::ShowSlowInternet(Action tryAgain) {
    RaisePopUp(std::move(tryAgain)).InitSlowInternet();
}

OfflineMode& Preloader::RaisePopUp(Action tryAgain) {
    if (!HasPopUp()) {
        PopUp = Stage::Get().Instantiate(NoInternetTemplate);
        PopUp->Get<OfflineMode>().closed += Bind(*this, &Preloader::PopUpClosed);
        FadeOutBlende(BLEND);
    }
    if (tryAgain) retries.push_back(std::move(tryAgain));
    return PopUp->Get<OfflineMode>();
}

void Preloader::PopUpClosed() {
    // Offline, a try would only raise the pop-up again at once, between the child and Back; and a host that
    // keeps failing gets one try, after which Back is free and the network's return is awaited.
    if (Network::Get().Online() && !std::exchange(triedOnClose, true)) TryAgain();
}

void Preloader::OnFrame() {
    if (retries.empty()) return;
    if (!Network::Get().Online()) {
        missedNetwork = true;
    } else if (missedNetwork) {
        if (HasPopUp()) PopUp->Get<OfflineMode>().Dismiss();
        triedOnClose = false;
        TryAgain();
    }
}

void Preloader::TryAgain() {
    missedNetwork = false;
    // A try that fails again adds itself anew.
    for (const Action& retry : std::exchange(retries, {})) retry();
}

}  // namespace kiro
