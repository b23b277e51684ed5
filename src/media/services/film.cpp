/*
 * Folds type 4 into type 2 on construction, so that filters meet only the latter, and matches a
 * film by its sort title or else by the filter choice.
 */
#include "media/services/film.h"

#include "engine/core/text.h"

namespace kiro::media {

Film::Film(Fields read) : fields(std::move(read)) {
    if (fields.typ == 4) fields.typ = 2;
}

bool Film::IsValidForFilter(const FilterState::Choice& choice, std::string_view searchText) const {
    if (!searchText.empty()) return engine::Contains(SortTitel(), searchText);
    return choice.Admits(Typ(), IsFav(), SortCharacterAsInt(), Categories());
}

}  // namespace kiro::media
