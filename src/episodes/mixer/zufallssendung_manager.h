#pragma once

#include <array>

#include "engine/core/result.h"
#include "engine/ui/canvas.h"
#include "media/services/film_ui.h"

namespace kiro::episodes {

/// Mixes a programme of seven films from the whole list, and plays them one after the other.
class ZufallssendungManager : public Component {
public:
    /// The film types of a programme, in its order.
    static constexpr std::array TYPES{1, 3, 2, 3, 1, 3, 2};
    static constexpr int FILMS = TYPES.size();

    std::array<Ref<media::FilmUI>, FILMS> FilmUIs;
    /// The layers that dim the tiles.
    std::array<Ref<CanvasGroup>, FILMS> InactiveBlends;
    std::array<Ref<Object>, FILMS> RerollBtns;
    float markerMoveDuration = 0.5f;
    /// The pause symbol, which covers the play symbol.
    Ref<Object> PauseBtn;
    Ref<CanvasGroup> BlendeForVideoPlayer;
    Ref<Label> StatusLabel;
    /// Knows "Abort", and "Step1" to "Step8".
    Ref<Animator> MarkerAnimator;

    /// Stops the programme and mixes a new one.
    void GenerateRandomVideos();
    /// Swaps one film for any of its type.
    void Reroll(int tile);
    /// The play button: starts, pauses and resumes.
    void StartPlaylist();
    /// The mixer's playback gate: whether the stream was let through.
    bool PlayVideo(const std::string& url);

private:
    void OnStart() override;
    void DownloadXML();
    Result<> DownloadCallback(const std::string& list);
    void ExceptionCallback(const std::string& error);

    /// The next film of that type from the cursor on that is no part of a series; null if there is none.
    std::shared_ptr<media::Film> GetRandomFilm(int type);
    void UpdateUI(int tile);
    void SetPlaying(bool playing, const char* label);
    void ShowRerollButtons(bool shown);
    /// Back to a programme that has not begun.
    void Rewind();

    Routine PlaylistSequence();
    void MoveMarker(int step);
    /// Dims every tile but that one; without one, it clears them all.
    Routine Highlight(std::optional<int> tile);
    void PlayVideo(int tile);
    Routine StartPlayVideo(std::string url);

    media::Films allFilms;
    /// The cursor into `allFilms`.
    std::size_t index = 0;
    std::array<std::shared_ptr<media::Film>, FILMS> randomVideos;
    bool listArrived = false;
    /// The next film to play.
    int playIndex = 0;
    bool isPlaying = false;
    bool PlayButtonInteractable = false;
    RoutineHandle playlistSequence;
};

}  // namespace kiro::episodes
