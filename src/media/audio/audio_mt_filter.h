#pragma once

#include "media/audio/audiobook.h"
#include "media/services/filter_state.h"

namespace kiro::media {

/// The audio library's filter. It lasts for the app's run.
class AudioMTFilter : public FilterState {
public:
    /// As a type: the wall shows the downloads in place of the feed.
    static constexpr int DOWNLOADS = 10;

    static AudioMTFilter& Get();
    AudioMTFilter() : FilterState(HIGHEST_CATEGORY) {}

    /// The items that pass, in their order.
    Audiobooks Filter(const Audiobooks& items) const;
    /// Adds an item to the options' counters.
    void Count(const Audiobook& item);
    /// Follows a change of the item's favourite mark.
    void CountAsFavourite(const Audiobook& item);

private:
    static constexpr int HIGHEST_CATEGORY = 20;
};

}  // namespace kiro::media
