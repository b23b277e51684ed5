#pragma once

#include "media/services/film.h"

// Films that tie keep their order.
namespace kiro::media {

/// As a German dictionary would.
void SortByTitle(Films& films);
/// By the day on which they were first shown; those without one come last.
void SortNewestFirst(Films& films);

}  // namespace kiro::media
