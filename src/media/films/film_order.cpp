#include "media/films/film_order.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace kiro::media {
namespace {

using namespace engine;

/// Works each film's key out once: lists are long, and keys dear.
void SortByKey(Films& films, auto keyOf, auto comesBefore) {
    using Keyed = std::pair<std::string, std::shared_ptr<Film>>;
    std::vector<Keyed> keyed;
    for (const auto& film : films) keyed.emplace_back(keyOf(*film), film);
    std::ranges::stable_sort(keyed, comesBefore, &Keyed::first);
    std::ranges::transform(keyed, films.begin(), &Keyed::second);
}

/// "yyyymmdd", or empty for a film without a date.
std::string DayOf(const Film& film) {
    constexpr std::size_t DATE_LENGTH = 10;
    const auto parts = Split(film.Beginn().substr(0, DATE_LENGTH), ".");
    if (film.Beginn().size() >= DATE_LENGTH && parts.size() == 3) return parts[2] + parts[1] + parts[0];
    Log("Sortieren nach Begin fehlgeschlagen bei {}", film.Titel());
    return {};
}

}  // namespace

void SortByTitle(Films& films) {
    SortByKey(
        films, [](const Film& film) { return GermanSortKey(film.Titel()); }, std::less{});
}

void SortNewestFirst(Films& films) {
    SortByKey(films, DayOf, std::greater{});
}

}  // namespace kiro::media
