#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "media/audio/audio_mediathek_manager.h"

namespace kiro::media {

/// The details of one audio item, where it is played, liked, downloaded and deleted. One download runs at a
/// time, and goes on when the panel closes or shows another item.
class AudiothekInfoPanel : public Component {
public:
    enum class DownloadStatus { NOT_DOWNLOADED, LOADING, DOWNLOADED };

    Ref<Label> titleLabel;
    Ref<Label> descriptionLabel;
    Ref<ScrollView> descriptionView;
    Ref<Label> durationLabel;
    Ref<Image> thumbnail;
    Ref<Graphic> bg;
    Ref<Image> likeButtonSelected;
    Ref<AudioMediathekManager> wall;
    Ref<AudioMTInputController> scrollInput;

    Ref<Button> downloadButton;
    /// The three faces of the download button, and its label.
    Ref<Object> downloadImage;
    Ref<Object> loadingImage;
    Ref<Object> deleteImage;
    Ref<Label> downloadStatus;
    Ref<Label> downloadSizeText;
    Ref<DownloadManager> downloadManager;

    void Show(AudiobookUI& ui, const Sprite& thumbnailTexture);
    void Hide();
    bool IsOpen() const { return canvasGroup->interactable; }

    void PlayAudio() { currentUI->PlayVideo(); }
    void Like();
    /// Starts the download, cancels it or deletes the file, as the button says.
    void Download();

private:
    void OnStart() override;

    void Blend(bool show);
    void UpdateUI();
    void CheckDownloadStatus();
    void StartDownload();
    void DeleteDownload();
    void DownloadProgressCallback(const std::string& progress);
    void DownloadSuccessfulCallback(const std::string& megabytes, Ref<DownloadManager>);
    void DownloadFailedCallback(const std::string&, Ref<DownloadManager>);
    Routine AnimateLoading();

    Ref<CanvasGroup> canvasGroup;
    RoutineHandle fadeRoutine;
    Audiobook currentData;
    Ref<AudiobookUI> currentUI;
    DownloadStatus currentDownloadStatus = DownloadStatus::NOT_DOWNLOADED;
    /// The item whose download runs.
    std::optional<Audiobook> arriving;
};

}  // namespace kiro::media
