/*
 * Shows one item's details and runs its download button. `Show` copies the tile's item and also
 * keeps the tile, because playing and liking go through it. `CheckDownloadStatus` works out the
 * button's state anew from file, record and running download, and is called after each change to
 * them. The running download is held in `arriving`, apart from `currentData`, so the callbacks
 * must not assume that the item shown is the one that arrives.
 */
#include "media/audio/audiothek_info_panel.h"

#include "app/services/tween.h"
#include "engine/core/text.h"
#include "engine/storage/html.h"
#include "media/audio/audio_mt_filter.h"
#include "media/audio/audio_mt_menu.h"
#include "media/audio/audio_sections.h"
#include "media/audio/audio_texts.h"
#include "media/audio/downloads.h"
#include "media/services/playback_gate.h"

namespace kiro::media {
namespace {

constexpr float BLEND_SECONDS = 0.25f;
constexpr std::size_t LONG_TITLE = 80;
constexpr float TITLE_SIZE = 50;
constexpr float LONG_TITLE_SIZE = 38;
/// Degrees a second.
constexpr float LOADING_SPIN = 80;

}  // namespace

void AudiothekInfoPanel::OnStart() {
    canvasGroup = Owner().Get<CanvasGroup>();
    canvasGroup->SetShown(false);
}

void AudiothekInfoPanel::Show(AudiobookUI& ui, const Sprite& thumbnailTexture) {
    currentUI = ui;
    currentData = ui.GetData();
    thumbnail->sprite = thumbnailTexture;
    likeButtonSelected->SetEnabled(currentData.IsFav());
    UpdateUI();
    Blend(true);
}

void AudiothekInfoPanel::Hide() {
    TrackListeningClick("Schließe Details");
    Blend(false);
}

void AudiothekInfoPanel::Blend(bool show) {
    // Stopped first, so that closing during the opening fade does not leave two routines driving
    // one canvas group.
    fadeRoutine.Stop();
    fadeRoutine = StartRoutine(CanvasGroupAnimations::Fade(canvasGroup, !show, show, BLEND_SECONDS));
    // Touch and dragging switch at once, not when the fade ends: the wall cannot be dragged behind
    // an open panel.
    canvasGroup->SetTouchable(show);
    scrollInput->SetDragEnabled(!show);
}

void AudiothekInfoPanel::UpdateUI() {
    titleLabel->text = currentData.Titel();
    titleLabel->style.size = ToUtf16(currentData.Titel()).size() > LONG_TITLE ? LONG_TITLE_SIZE : TITLE_SIZE;
    descriptionLabel->text = ParagraphText(currentData.Description());
    // Laid out with the new text before the position is set, so that the position refers to the
    // new height.
    descriptionView->Owner().LayOut();
    descriptionView->SetVerticalPosition(1);
    durationLabel->text = DurationText(currentData.Duration());
    bg->color = currentUI->background->color;
    CheckDownloadStatus();
}

void AudiothekInfoPanel::CheckDownloadStatus() {
    // After this a record stands for an existing file, which is why the lines below ask only for
    // the record.
    downloads::Reconcile(currentData);
    const Audiobook* record = downloads::RecordOf(currentData);
    const bool loading = arriving && arriving->ZMDBID() == currentData.ZMDBID();
    using enum DownloadStatus;
    // Loading is tested first and so wins over a record of the same item.
    currentDownloadStatus = loading ? LOADING : record ? DOWNLOADED : NOT_DOWNLOADED;

    // While item 7 loads, item 12 shows a disabled button, and item 7 an enabled one that cancels.
    // This is what keeps downloads to one at a time.
    downloadButton->interactable = loading || !arriving;
    downloadImage->SetActive(currentDownloadStatus == NOT_DOWNLOADED);
    loadingImage->SetActive(currentDownloadStatus == LOADING);
    deleteImage->SetActive(currentDownloadStatus == DOWNLOADED);
    downloadStatus->text = loading ? "Abbrechen" : record ? "Löschen" : "Download";
    downloadSizeText->text = record ? record->DownloadSize() + " MB" : "";
    wall->CheckDownloadStatus();
    AudioMTMenu::Get().UpdateDownloadedBtn();
}

void AudiothekInfoPanel::Like() {
    TrackListeningClick("Like");
    currentUI->Like();
    // The tile changed its own copy, so the panel's is fetched again before the heart is drawn.
    currentData = currentUI->GetData();
    likeButtonSelected->SetEnabled(currentData.IsFav());
}

void AudiothekInfoPanel::Download() {
    switch (currentDownloadStatus) {
        case DownloadStatus::NOT_DOWNLOADED: TrackListeningClick("Download"); return StartDownload();
        case DownloadStatus::LOADING:
            TrackListeningClick("Download abbrechen");
            return downloadManager->AbortDownloadAndSave();
        case DownloadStatus::DOWNLOADED: TrackListeningClick("Löschen"); return DeleteDownload();
    }
}

void AudiothekInfoPanel::StartDownload() {
    // Streaming's rule: without a network it says so, whatever the Wi-Fi rule.
    if (!NetworkAllowsStreaming()) return;
    // Set before the next two calls, which both read it: the button would not turn to loading, and
    // the animation would end at its first test.
    arriving = currentData;
    CheckDownloadStatus();
    StartRoutine(AnimateLoading());
    downloadManager->StartDownloadAndSave(currentData.StreamAdaptiv(), downloads::FileName(currentData),
                                          Bind(*this, &AudiothekInfoPanel::DownloadSuccessfulCallback),
                                          Bind(*this, &AudiothekInfoPanel::DownloadFailedCallback),
                                          Bind(*this, &AudiothekInfoPanel::DownloadProgressCallback));
}

void AudiothekInfoPanel::DeleteDownload() {
    downloads::Delete(currentData);
    CheckDownloadStatus();
    // Only the downloads view loses the tile; elsewhere the item stays on the wall and the panel
    // stays open. It also stays if the file is still there.
    if (AudioMTFilter::Get().Type() != AudioMTFilter::DOWNLOADS || downloads::HasFile(currentData)) return;
    scrollInput->JumpTo(wall->RemoveItem(currentData.ZMDBID(), scrollInput->stageNumber));
    Hide();
}

void AudiothekInfoPanel::DownloadProgressCallback(const std::string& progress) {
    // The progress belongs to the arriving item, so it is dropped while the panel shows another
    // one, whose label it would overwrite.
    if (currentDownloadStatus == DownloadStatus::LOADING) downloadStatus->text = progress + " %  Abbrechen";
}

void AudiothekInfoPanel::DownloadSuccessfulCallback(const std::string& megabytes, Ref<DownloadManager>) {
    // Takes the item out and clears `arriving` in one step, so the check below no longer sees a
    // running download. It needs `arriving` to be set. The record is made from this item, since
    // the panel may have moved on.
    const Audiobook item = *std::exchange(arriving, std::nullopt);
    WebtrekkManager& analytics = WebtrekkManager::Get();
    *AudioSection::hasFeature ? analytics.TrackKiroPodcastVideoDownload(item.Titel())
                              : analytics.TrackAudioMediathekDownload(item.Titel());
    downloads::Add(item, megabytes);
    CheckDownloadStatus();
}

void AudiothekInfoPanel::DownloadFailedCallback(const std::string&, Ref<DownloadManager>) {
    arriving.reset();
    CheckDownloadStatus();
}

Routine AudiothekInfoPanel::AnimateLoading() {
    // Ends by itself once a callback has cleared `arriving`. The frame time keeps the speed even:
    // a frame of 0.05 seconds turns it by 4 degrees.
    while (arriving) {
        loadingImage->SetAngle(loadingImage->Angle() - LOADING_SPIN * FrameTime());
        co_await NextFrame{};
    }
}

}  // namespace kiro::media
