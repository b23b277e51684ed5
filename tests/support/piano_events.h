#pragma once

#include <string>
#include <vector>

#include "demo/host.h"

namespace kiro {

/// The analytics events that have reached the host, readably: "page.display Spiele/Wakeboardspiel/" or
/// "click.action Spiele/Asteroidenspiel/Startseite: Start". Those of one frame arrive in any order.
std::vector<std::string> PianoEvents(const demo::Host& host);

}  // namespace kiro
