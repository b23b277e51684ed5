/*
 * Works out how the machine is connected from its network interfaces, and keeps the finding for a
 * second. A reachability fixed by `Set` comes before both the interfaces and the kept finding.
 */
#include "engine/net/network.h"

#include <algorithm>
#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {
namespace {

/// A cable counts as Wi-Fi: what matters is that it is a local network and no data plan.
Reachability ReachabilityThrough(const ifaddrs& interface) {
    // An interface may come without an address, and the list may hold other families.
    const bool addressed = interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET ||
                                                  interface.ifa_addr->sa_family == AF_INET6);
    if (!addressed || !(interface.ifa_flags & IFF_RUNNING) || interface.ifa_flags & IFF_LOOPBACK) {
        return Reachability::NONE;
    }
    const std::string_view name = interface.ifa_name;
    // Told by name alone: "wwan0" counts as mobile, "wlan0" and "eth0" as Wi-Fi.
    const bool modem = name.starts_with("ww") || name.starts_with("ppp") || name.starts_with("rmnet");
    return modem ? Reachability::MOBILE : Reachability::WIFI;
}

Reachability BestInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::NONE;
    Reachability best = Reachability::NONE;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
        // Relies on the order of the enum's values: with both "wwan0" and "wlan0" up, the result
        // is `WIFI`.
        best = std::max(best, ReachabilityThrough(*interface));
    }
    freeifaddrs(interfaces);
    return best;
}

}  // namespace

Reachability Network::Reach() const {
    if (fixed) return *fixed;
    // Some screens ask every frame.
    if (const auto now = std::chrono::steady_clock::now(); now >= foundValidUntil) {
        // A lost connection can thus go unnoticed for up to a second.
        found = BestInterface();
        foundValidUntil = now + std::chrono::seconds(1);
    }
    return found;
}

}  // namespace engine
