#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/scene/routine.h"
#include "media/services/mt_film_json.h"

namespace kiro::media {

/// Fetches the media object at an item's `streamAdaptiv` address and hands it to `found`. A request that
/// fails, outlasts `timeLimit` seconds ("timeout") or brings more than `MTFilmJSON::LARGEST_ANSWER` goes
/// to `failed`; an answer that is no media object, to neither. It is read on another thread, so that no
/// answer holds up a frame. Stopping the routine drops the request.
engine::Routine LookUpStreams(std::string url, std::function<void(const MTFilmJSON&)> found,
                              std::function<void(const std::string&)> failed = {},
                              float timeLimit = std::numeric_limits<float>::infinity());

}  // namespace kiro::media
