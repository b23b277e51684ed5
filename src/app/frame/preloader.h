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
    /// Reports a failed download by its error text, and opens the curtain. There is one pop-up at a time;
    /// `whenClosed` is called once the child has closed it.
    void ShowNoInternet(const std::string& exception, Action whenClosed = {});
    void ShowSlowInternet(Action whenClosed = {});

private:
    void OnWake() override { cg->SetShown(true); }
    void OnStart() override;
    void Blend(float toAlpha, float duration, float delay);
    Routine Fade(float fromAlpha, float toAlpha, float duration, float delay);
    OfflineMode& RaisePopUp(Action whenClosed);
    /// One that is closing no longer counts.
    bool HasPopUp() const { return PopUp && !PopUp->IsDestroyed(); }

    Ref<Object> PopUp;
};

}  // namespace kiro
