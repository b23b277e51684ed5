#pragma once

#include "app/services/download_manager.h"
#include "engine/core/lasting.h"
#include "engine/ui/stereo_view.h"
#include "engine/video/video_player.h"
#include "media/cinema360/gyro_cam_ext.h"
#include "media/library/player_controls.h"

namespace kiro::media {

/// A sky that shows a film, as each eye sees it.
struct SkyMaterial {
    PanoramaSky leftEye;
    PanoramaSky rightEye;
};

/// The 360 cinema's player: it streams a panoramic film into the sky, under controls that hide when left
/// alone.
class Video360Menu : public PlayerControls {
public:
    static constexpr const char* SCENE = "360VideoScene";
    static constexpr const char* DOME_PATH = "/_kiroapp/dreidstream.xml";
    static constexpr const char* ZEPPELIN_PATH = "/_kiroapp/zeppelin360.xml";

    /// The address of the film's description; until a film is chosen, it is the dome's.
    static inline Lasting<std::optional<std::string>> video360URL;
    static inline Lasting<bool> _is2D;

    Ref<GyroCamExt> gyroCam;
    Ref<StereoView> stereoView;
    Ref<VideoPlayer> videoPlayer;
    /// The faces of the play and pause control.
    Ref<Object> StopImage;
    Ref<Object> PlayImage;
    Ref<Object> loadingIcon;
    std::shared_ptr<Texture> _targetTexture2D;
    std::shared_ptr<Texture> _targetTexture3D;
    SkyMaterial _material2D;
    SkyMaterial _material3D;

    void TogglePlayStop();
    void BackVR();

    void ToggleVR();
    void StartVR() { StartRoutine(StartXRSequence()); }
    static void StopVR();
    static bool IsVrRunning();
    void CardboardXBtn();

    double CalculatePlayedFraction() const;
    void CalculateMovedHead(float percentage) override;
    void JumpToFrame(std::int64_t frame) { videoPlayer->SetFrame(frame); }

private:
    void OnStart() override;
    void OnFrame() override;

    void DownloadXML();
    void DownloadCallback(const std::string& dataStr, Ref<DownloadManager>);
    void ExceptionCallback(const std::string& exception, Ref<DownloadManager>);
    /// Tells the child through the curtain's pop-up; the sky stays without film.
    void ShowFailure(const std::string& error);
    void ShowPlaying(bool playing);
    void ConvertOnlyWhatShows();
    void ShowOrHideControls();
    void FadeControls(float toAlpha);
    /// Back to the choice of films.
    void FilmEnded();
    static Routine StartXRSequence();

    Ref<CanvasGroup> canvasGroup;
    bool HasGyro = false;
    bool describing = false;
    float fadingTo = 0;
};

/// The 360 player's playhead. A finger on it does not turn the view.
class VideoProgressMarker : public Playhead {
public:
    static constexpr const char* NAME = "VideoProgressMarker";

    VideoProgressMarker() : Playhead(50) {}

    Ref<GyroCamExt> gyroCam;

private:
    void Hold(bool held) override {
        Playhead::Hold(held);
        gyroCam->canModifiedByTouch = !held;
    }
};

}  // namespace kiro::media
