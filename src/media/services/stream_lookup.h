#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/scene/routine.h"
#include "media/services/mt_film_json.h"

namespace kiro::media {

/// Fetches the media object at an item's `streamAdaptiv` address and hands it to `found`. A request that
/// fails, or outlasts `timeLimit` seconds ("timeout"), goes to `failed`; an answer that is no media object,
/// to neither. Stopping the routine drops the request.
engine::Routine LookUpStreams(std::string url, std::function<void(const MTFilmJSON&)> found,
                              std::function<void(const std::string&)> failed = {},
                              float timeLimit = std::numeric_limits<float>::infinity());

}  // namespace kiro::media
