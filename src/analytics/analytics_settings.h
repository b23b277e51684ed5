#pragma once

#include <string>

#include "engine/core/lasting.h"

namespace kiro {

/// Where the two analytics services are. Nothing is sent to one without a host.
struct AnalyticsSettings {
    /// Hosts are "name" or "name:port".
    std::string pixelHost;
    std::string account = "000000000000000";
    std::string eventHost;
    std::string site = "000000";
};

inline engine::Lasting<AnalyticsSettings> analyticsSettings;

}  // namespace kiro
