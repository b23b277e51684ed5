#pragma once

#include "media/library/library_menu.h"

namespace kiro::media {

/// The film library's screen controller, and the gate that its tiles ask.
class MTMenu : public LibraryMenu {
public:
    MTMenu();

    static Ref<MTMenu> Get() { return instance; }

    /// Whether the film was let through; if not, a pop-up says why.
    bool PlayVideo(const std::string& videoUrl);

private:
    void OnWake() override { instance = this; }
    void StartScreen() override;
    bool HasFavourites() const override;
    void TrackFavouritesToggle() override;
    Routine StartPlayVideo(std::string videoUrl);

    static inline Ref<MTMenu> instance;
    static inline Static<FilterState::Choice> remembered;
};

}  // namespace kiro::media
