#pragma once

#include "app/services/preference_keys.h"
#include "engine/storage/preferences.h"

namespace kiro {

/// One of the parents' switches in the preference store.
struct ParentSwitch {
    std::string_view key;
    bool onAtFirst;

    bool IsOn() const { return engine::Preferences::Get().GetInt(key, onAtFirst) != 0; }

    /// Saves at once, and returns the new position.
    bool Toggle() const {
        engine::Preferences::Get().SetInt(key, !IsOn());
        engine::Preferences::Get().Save();
        return IsOn();
    }
};

inline constexpr ParentSwitch TRACKING_OFF{PreferenceKeys::TRACKING_DISABLED, false};
inline constexpr ParentSwitch WIFI_ONLY{PreferenceKeys::WLAN_VIDEOS, true};
inline constexpr ParentSwitch EXTERNAL_PLAYER{PreferenceKeys::EXTERN_VIDEOPLAYER, false};

}  // namespace kiro
