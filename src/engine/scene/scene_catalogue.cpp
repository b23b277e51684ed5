/*
 * Lists the scenes and finds them by name or build index, both of which are unique.
 */
#include "engine/scene/scene_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

void SceneCatalogue::Add(SceneEntry entry) {
    constexpr int FIRST_GIVEN_INDEX = 100;
    // With four scenes listed, the next one without an index gets 104.
    if (entry.buildIndex < 0) entry.buildIndex = FIRST_GIVEN_INDEX + static_cast<int>(entries.size());
    if (Find(entry.name)) throw std::logic_error("the scene " + entry.name + " is listed twice");
    if (const SceneEntry* holder = Find(entry.buildIndex))
        throw std::logic_error(fmt::format("build index {} is taken by {}, so {} cannot have it",
                                           entry.buildIndex, holder->name, entry.name));
    // Reached only after both checks, so a refused entry leaves the list unchanged. Growing the
    // list can invalidate pointers that Find returned earlier.
    entries.push_back(std::move(entry));
}

const SceneEntry* SceneCatalogue::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &SceneEntry::name);
    return found == entries.end() ? nullptr : &*found;
}

const SceneEntry* SceneCatalogue::Find(int buildIndex) const {
    const auto found = std::ranges::find(entries, buildIndex, &SceneEntry::buildIndex);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace engine
