#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// Reads the playlists that the player would read at the start of a stream, by the web client's rules:
/// each is small and comes unpacked, and a list of playlists names only playlists of pieces. The player
/// reads them again; what a host changes in between meets the player's own limits. An address that names no
/// playlist passes. Waits for the answers: not for the main loop.
Result<> CheckPlaylists(const std::string& url, const std::string& trustedCertificates,
                        const std::string& userAgent, std::stop_token stop);

/// An address from a playlist, which may be relative to the playlist's own.
std::string ResolveAddress(const std::string& base, const std::string& reference);

/// The addresses of the playlists that a list of playlists at `base` names: its qualities, and the tracks of
/// its renditions.
std::vector<std::string> NamedPlaylists(const std::string& text, const std::string& base);

}  // namespace engine
