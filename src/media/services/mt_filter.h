#pragma once

#include "media/services/film.h"
#include "media/services/filter_state.h"

namespace kiro::media {

/// The film library's filter, which can also search. It lasts for the app's run.
class MTFilter : public FilterState {
public:
    static constexpr int NumberOfCategories = 29;

    static MTFilter& Get();
    MTFilter() : FilterState(NumberOfCategories) {}

    /// The films that pass, in their order.
    Films Filter(const Films& films) const;

    /// In lower case.
    const std::string& SearchText() const { return m_searchText; }
    void SetSearchText(std::string_view text);

    /// Whether the filter panel was last accepted on its letter page.
    bool SearchedText() const { return m_searchedText; }
    void SearchedText(bool searched) { m_searchedText = searched; }

private:
    std::string m_searchText;
    bool m_searchedText = false;
};

}  // namespace kiro::media
