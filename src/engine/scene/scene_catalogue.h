#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

/// Fills an empty object: a whole scene, or a copy of something that a scene makes while it runs.
using Template = std::function<void(Object&)>;

struct SceneEntry {
    std::string name;
    Template build;
    /// Left at -1, the catalogue gives it one.
    int buildIndex = -1;
    /// Sets what its hub would have handed over, when the app starts in this scene.
    std::function<void()> prepareStart;
};

/// Every scene of the app, by name and by build index.
class SceneCatalogue {
public:
    void Add(SceneEntry entry);
    const SceneEntry* Find(std::string_view name) const;
    const SceneEntry* Find(int buildIndex) const;
    const std::vector<SceneEntry>& Entries() const { return entries; }

private:
    std::vector<SceneEntry> entries;
};

}  // namespace engine
