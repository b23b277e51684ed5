/*
 * Narrows a list of films to those that pass the shared filter's chosen options and its search
 * text, which is lowered once, when it is set.
 */
#include "media/services/mt_filter.h"

#include "engine/core/lasting.h"
#include "engine/core/text.h"

namespace kiro::media {

MTFilter& MTFilter::Get() {
    static engine::Lasting<MTFilter> filter;
    return *filter;
}

Films MTFilter::Filter(const Films& films) const {
    Films passing;
    for (const auto& film : films) {
        if (film->IsValidForFilter(Chosen(), m_searchText)) passing.push_back(film);
    }
    return passing;
}

void MTFilter::SetSearchText(std::string_view text) {
    m_searchText = engine::ToLower(text);
}

}  // namespace kiro::media
