#pragma once

#include <vector>

#include "engine/core/lasting.h"
#include "engine/scene/object.h"

namespace kiro::world {

/// The lighthouse: every touch gives it the next of its tops.
class Leuchtturm : public engine::Component {
public:
    static inline engine::Lasting<std::size_t> deckelIndex{0};

    /// All inactive at first.
    std::vector<engine::Ref<engine::Object>> deckel;

private:
    void OnStart() override { deckel.at(deckelIndex)->SetActive(true); }
    void OnTouch() override;
};

}  // namespace kiro::world
