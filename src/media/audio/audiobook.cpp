/*
 * Builds items and answers how they are filtered and sorted. The constructor settles the type
 * once, so the later filter test needs no special case, and the test itself is left to
 * `FilterState::Choice`.
 */
#include "media/audio/audiobook.h"

#include "engine/core/text.h"
#include "media/services/filter_state.h"

namespace kiro::media {

// An item built with type 4 is stored as type 2. No argument sets the download size, so it starts
// empty.
Audiobook::Audiobook(int typ, std::string titel, std::string description, std::string duration,
                     std::string stream, std::string picture, std::string beginn, std::string ende, int age,
                     int letter, int category, std::string sorttitel, bool isFav, int id,
                     std::chrono::sys_days pubDate)
    : m_typ(typ == OLD_RADIO_STORY ? RADIO_STORY : typ),
      m_titel(std::move(titel)),
      m_description(std::move(description)),
      m_duration(std::move(duration)),
      m_sorttitel(std::move(sorttitel)),
      m_streamAdaptiv(std::move(stream)),
      m_startpic(std::move(picture)),
      m_beginn(std::move(beginn)),
      m_ende(std::move(ende)),
      m_altersfreigabe(age),
      m_sortCharacterAsInt(letter),
      m_cat(category),
      m_isFav(isFav),
      m_zmdbid(id),
      m_pubDate(pubDate) {}

bool Audiobook::IsValidForFilter(int type, int letter, int category) const {
    // The one category is passed as a list of length one that points into this item.
    return FilterState::Choice{type, letter, category}.Admits(m_typ, m_isFav, m_sortCharacterAsInt,
                                                              {&m_cat, 1});
}

int Audiobook::Compare(const Audiobook& x, const Audiobook& y) {
    return engine::CompareGerman(x.m_sorttitel, y.m_sorttitel);
}

int Audiobook::ComparePubDate(const Audiobook& x, const Audiobook& y) {
    // A later date gives 1 - 0 = 1, an earlier one 0 - 1 = -1.
    return (x.m_pubDate > y.m_pubDate) - (x.m_pubDate < y.m_pubDate);
}

}  // namespace kiro::media
