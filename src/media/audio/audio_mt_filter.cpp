/*
 * Keeps the one filter of the audio library and applies it to lists of items. The parser and the
 * wall feed its counters through Count, and the wall passes its list through Filter, which copies
 * and leaves the given list as it is.
 */
#include "media/audio/audio_mt_filter.h"

#include <algorithm>
#include <array>

#include "engine/core/lasting.h"

namespace kiro::media {
namespace {

constexpr std::array CATEGORIES{Audiobook::ONLY_CATEGORY};

}  // namespace

AudioMTFilter& AudioMTFilter::Get() {
    static engine::Lasting<AudioMTFilter> filter;
    return *filter;
}

Audiobooks AudioMTFilter::Filter(const Audiobooks& items) const {
    Audiobooks passed;
    std::ranges::copy_if(items, std::back_inserter(passed), [this](const Audiobook& item) {
        return item.IsValidForFilter(Type(), Character(), Category());
    });
    return passed;
}

void AudioMTFilter::Count(const Audiobook& item) {
    CountItem(item.Typ(), item.IsFav(), item.SortCharacterAsInt(), CATEGORIES);
}

// Passes on the mark that the item has now, so the item must be changed before this call.
void AudioMTFilter::CountAsFavourite(const Audiobook& item) {
    CountFavourite(item.IsFav(), item.SortCharacterAsInt(), CATEGORIES);
}

}  // namespace kiro::media
