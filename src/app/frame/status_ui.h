#pragma once

#include "app/frame/basics.h"

namespace kiro {

/// The overlay of the whole run: it shows an icon while there is no network, and one while the app is muted.
class StatusUI : public Component {
public:
    Ref<Object> NoInternet;
    Ref<Object> Mute;
    /// Seconds between two checks.
    float nextCheckRate = 2;

private:
    void OnStart() override { Stage::Get().KeepAcrossScenes(Owner()); }
    void OnFrame() override;

    double nextCheckAt = 0;
};

}  // namespace kiro
