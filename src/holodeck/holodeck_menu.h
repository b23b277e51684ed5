#pragma once

#include "app/frame/default_menu.h"

namespace kiro::holodeck {

/// The Holodeck's screen, with its ways out: back, and the articles' links into the app.
class HolodeckMenu : public DefaultMenu {
public:
    /// A keyword that names no scene only clicks.
    void OpenAppLink(const std::string& appLink);
    void TrackBack();

private:
    void StartScreen() override;
};

}  // namespace kiro::holodeck
