#pragma once

#include "app/frame/default_menu.h"
#include "app/navigation/scene_names.h"

namespace kiro {

/// Gives a section's screen another way back when the section was entered from the world.
class HierachyTracker : public Component {
public:
    Ref<DefaultMenu> _menu;
    std::string _previousSceneIfWorldCall = scene_name::WORLD;
    /// Else it is a media section.
    bool _isGame = false;

    /// Reports the way back from the random episode.
    void TrackBack();

private:
    void OnStart() override;
};

}  // namespace kiro
