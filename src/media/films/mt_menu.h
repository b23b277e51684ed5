#pragma once

#include "engine/scene/scene_singleton.h"
#include "media/library/library_menu.h"

namespace kiro::media {

/// The film library's screen controller, and the gate that its tiles ask.
class MTMenu : public SceneSingleton<MTMenu, LibraryMenu> {
public:
    MTMenu();

    /// Whether the film was let through; if not, a pop-up says why.
    bool PlayVideo(const std::string& videoUrl);

private:
    void StartScreen() override;
    bool HasFavourites() const override;
    void TrackFavouritesToggle() override;
    Routine StartPlayVideo(std::string videoUrl);

    static inline Lasting<FilterState::Choice> remembered;
};

}  // namespace kiro::media
