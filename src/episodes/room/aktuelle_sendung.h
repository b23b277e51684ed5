#pragma once

#include "episodes/news/aktuelles.h"

namespace kiro::episodes {

/// One episode of the show is an entry with a video: its still, its media description, and in `From` the day
/// of its broadcast as it is shown.
using AktuelleSendung = Aktuelles;

}  // namespace kiro::episodes
