#pragma once

#include <string_view>

namespace kiro {

/// The keys of the preference store that the analytics service uses; `PreferenceKeys` inherits them.
struct TrackingKeys {
    static constexpr std::string_view TRACKING_EID = "tr_eid";
    static constexpr std::string_view TRACKING_PA_GUID = "tr_pa_guid";
    /// Anything but 0 means that tracking is off.
    static constexpr std::string_view TRACKING_DISABLED = "se_tr_ng";
};

}  // namespace kiro
