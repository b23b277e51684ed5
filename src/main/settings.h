#pragma once

#include <filesystem>
#include <optional>

#include "analytics/analytics_settings.h"
#include "analytics/native_bridges.h"
#include "app/services/addresses.h"
#include "engine/core/result.h"
#include "engine/device/device.h"
#include "engine/net/network.h"

namespace kiro {

/// What the settings file says. An address that it leaves out is empty.
struct Settings {
    Addresses addresses;
    AnalyticsSettings analytics;
    engine::DeviceSettings device{.pluginClass = NativeInfOnline::ClassIn(NativeInfOnline::DEFAULT_PACKAGE)};
    /// Unset, it follows the machine.
    std::optional<engine::Reachability> network;
    /// PEM text.
    std::string trustedCertificates;
};

engine::Result<Settings> ReadSettings(const std::filesystem::path& file);

/// Fills the content addresses that are empty with their usual places on the content host.
Addresses Completed(Addresses given);

}  // namespace kiro
