#pragma once

#include <string>

#include "engine/core/lasting.h"

namespace kiro {

/// Where the app's content and its makers are, as the settings say.
struct Addresses {
    /// With its scheme, and without a slash at the end.
    std::string contentHost;
    std::string holodeckIndex;
    std::string differencesList;
    std::string oldMediaHost;
    std::string newMediaHost;

    std::string aktuelleSendungFeed;
    std::string einschlafenFeed;
    std::string kirozoomFeed;
    std::string radioFeed;

    std::string mail = "kiro@example.org";
    std::string privacyPage = "https://example.org/datenschutz";
};

inline engine::Lasting<Addresses> addresses;

}  // namespace kiro
