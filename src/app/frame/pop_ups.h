#pragma once

#include "app/frame/basics.h"

namespace kiro {

/// The connection pop-up: no internet (for want of a network, or of an answer from the servers), or slow
/// internet.
class OfflineMode : public Component {
public:
    Ref<Object> NoInternet;
    Ref<Object> SlowInternet;
    Ref<Object> description_vantor;
    Ref<Object> description_internet;
    /// After the child has closed it.
    Event<> closed;

    void InitNoInternet();
    void InitSlowInternet();
    void Hide();
    /// Goes without a sound, and without `closed`: what it said is no longer so.
    void Dismiss() { Owner().Destroy(); }
};

/// A pop-up that says why a video or a download does not start. It stays until its button is pressed.
class NoInternetVideo : public Component {
public:
    static constexpr const char* NO_INTERNET = "VideoNoInternet";
    static constexpr const char* NO_WLAN = "VideoNoWlan";

    Ref<Object> canvas;

    /// Shows the one with that tag, if the scene has it.
    static void ShowTagged(std::string_view tag);
    void Hide() { canvas->SetActive(false); }
};

}  // namespace kiro
