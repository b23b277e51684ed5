#pragma once

#include "engine/scene/scene_singleton.h"
#include "media/audio/audio_android_player.h"
#include "media/audio/audio_mediathek_manager.h"
#include "media/audio/audiothek_info_panel.h"
#include "media/library/library_menu.h"
#include "media/services/scenes/player_screen.h"

namespace kiro::media {

/// The audio library's screen controller. Beside the favourites it has a view of the downloads, and it plays
/// an item in the app's own player, the phone's or the full-screen one.
class AudioMTMenu : public SceneSingleton<AudioMTMenu, LibraryMenu> {
public:
    AudioMTMenu();

    /// The faces of the downloads button while its view is off, and on.
    Ref<Object> MachDownloadedAn;
    Ref<Object> MachDownloadedAus;
    Ref<CanvasGroup> downloadedCanvasGroup;
    Ref<AudiothekInfoPanel> infoPanel;
    Ref<AudioAndroidPlayer> androidPlayer;
    Ref<AudioMTInputController> inputController;
    /// Each view hides the buttons that are not its own.
    Ref<Object> FilterButton;
    Ref<Object> LieblingsButton;
    Ref<Object> DownloadsButton;

    void UpdateLieblingsfilmeBtn() override;
    void UpdateDownloadedBtn();
    void ToggleDownloadedAudio();
    void MyBack() override;
    void ShowInfo(AudiobookUI& tile, const Sprite& picture) { infoPanel->Show(tile, picture); }

    /// `videoUrl` is a web address or, if the item is `downloaded`, the path of its file.
    void PlayVideo(const std::string& videoUrl, const std::string& title, const Sprite& thumb,
                   bool downloaded);
    /// For when the in-app player has closed.
    void FinishVideoAndroid();

private:
    void OnWake() override;
    void OnRemove() override { SetListening(false); }
    void StartScreen() override;
    void OnBackKey() override;
    bool HasFavourites() const override;
    void TrackFavouritesToggle() override;

    void StartVideoAndroid(const std::string& videoUrl, const std::string& title, const Sprite& thumb,
                           bool downloaded);
    Routine StartPlayVideo(std::string videoUrl, Listening listening);
    /// Listening needs few frames, but the device must stay awake for it.
    static void SetListening(bool listening);

    static inline Lasting<FilterState::Choice> remembered;
    bool downloadedIsAn = false;
};

}  // namespace kiro::media
