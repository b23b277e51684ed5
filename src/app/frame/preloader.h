#pragma once

#include "app/frame/basics.h"
#include "engine/ui/canvas.h"

namespace kiro {

class OfflineMode;

/// A screen's curtain: closed when the scene wakes, and again before it is left. It also raises the
/// connection pop-up.
class Preloader : public Component {
public:
    /// The seconds in which screens open and close it.
    static constexpr float BLEND = 0.25f;

    Ref<CanvasGroup> cg;
    Ref<Object> LoadingIcon;
    Template NoInternetTemplate;
    /// It opens by itself when the scene starts.
    bool AutoFadeout = false;

    /// That of the object tagged "Preloader"; empty without one.
    static Ref<Preloader> Find();

    /// Closes it. Touches are blocked at once.
    void FadeInBlende(float duration, float delay = 0) { Blend(1, duration, delay); }
    void FadeOutBlende(float duration) { Blend(0, duration, 0); }
    /// Reports a failed download by its error text, and opens the curtain. There is one pop-up at a time.
    /// `tryAgain` fetches once more what failed: as soon as the child has closed the pop-up with a network at
    /// hand, or else when the network comes back, and then the pop-up goes by itself.
    void ShowNoInternet(const std::string& exception, Action tryAgain = {});
    void ShowSlowInternet(Action tryAgain = {});

private:
    void OnWake() override { cg->SetShown(true); }
    void OnStart() override;
    /// Watches for the network's return while something waits to be fetched again.
    void OnFrame() override;
    void Blend(float toAlpha, float duration, float delay);
    Routine Fade(float fromAlpha, float toAlpha, float duration, float delay);
    OfflineMode& RaisePopUp(Action tryAgain);
    void PopUpClosed();
    void TryAgain();
    /// One that is closing no longer counts.
    bool HasPopUp() const { return PopUp && !PopUp->IsDestroyed(); }

    Ref<Object> PopUp;
    /// What failed, to be fetched again.
    std::vector<Action> retries;
    /// The network was gone since the failures, so its return is worth a try.
    bool missedNetwork = false;
    /// Closing the pop-up has tried once since the network last came back.
    bool triedOnClose = false;
};

}  // namespace kiro
