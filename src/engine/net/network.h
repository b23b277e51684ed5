#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/service.h"

namespace engine {

enum class Reachability { NONE, MOBILE, WIFI };

/// How the device is connected, and whom it trusts there. With no network every request and stream fails.
class Network : public Service<Network> {
public:
    /// The error text of whatever fails for want of a network.
    static constexpr const char* OFFLINE = "No network connection";

    Reachability Reach() const;
    bool Online() const { return Reach() != Reachability::NONE; }
    /// Fixes the reachability; with nothing it follows the machine's interfaces, as it does at first.
    void Set(std::optional<Reachability> reachability) { fixed = reachability; }

    /// Certificates (PEM text) that are trusted in place of the system's authorities, unless empty.
    std::string trustedCertificates;
    /// How requests name the program that makes them.
    std::string userAgent;

private:
    std::optional<Reachability> fixed;
    mutable Reachability found = Reachability::NONE;
    mutable std::chrono::steady_clock::time_point foundValidUntil;
};

}  // namespace engine
