#pragma once

#include <string>

namespace kiro {

/// The keywords with which downloaded content points into the app. They are matched exactly.
struct HolodeckUtils {
    /// The label of the button that shows the link.
    static std::string TextForAppLink(std::string_view appLink);
    /// The scene that the link opens directly; empty if there is none.
    static std::string SceneNameForAppLink(std::string_view appLink);
};

}  // namespace kiro
