/*
 * Draws seven films at random from a downloaded list and plays them in turn, moving a marker and
 * dimming the other tiles. The list's arrival leads to `GenerateRandomVideos`, which fills the
 * tiles and, through `Rewind`, unlocks the play button. `StartPlaylist` starts `PlaylistSequence`,
 * a coroutine that checks `isPlaying` between films, or clears that flag to pause it. `playIndex`
 * outlives the coroutine, so a resumed run goes on with the next film.
 */
#include "episodes/mixer/zufallssendung_manager.h"

#include "analytics/webtrekk_manager.h"
#include "app/frame/menu_sound_manager.h"
#include "app/frame/preloader.h"
#include "app/services/addresses.h"
#include "app/services/tween.h"
#include "app/services/utilities.h"
#include "engine/core/text.h"
#include "episodes/shared/downloads.h"
#include "media/services/mt_xml_parser.h"
#include "media/services/playback_gate.h"

namespace kiro::episodes {

namespace {

constexpr const char* PLAY = "Abspielen";
constexpr const char* PAUSE = "Pause";
constexpr const char* RESUME = "Weiter";

constexpr float DIMMED = 0.6f;
constexpr float MARKER_SPEED = 0.5f;
/// Before and after each film.
constexpr float BREAK_SECONDS = 1;
constexpr float MARKER_LEAD_SECONDS = 0.5f;

// The trailing space matters: "Teil 3" marks a series, a title that merely ends in "Teil" does
// not.
bool IsPartOfSeries(const media::Film& film) {
    return Contains(film.Titel(), "Teil ") || Contains(film.Titel(), "Folge ");
}

}  // namespace

void ZufallssendungManager::OnStart() {
    MarkerAnimator->speed = MARKER_SPEED;
    SetPlaying(false, PLAY);
    DownloadXML();
    WebtrekkManager::Get().TrackZufallssendungStartseite();
}

void ZufallssendungManager::DownloadXML() {
    DownloadDocument(
        *this, addresses->contentHost + "/_kiroapp/filmdata.php5",
        [this](const std::string& list) { return DownloadCallback(list); },
        Bind(*this, &ZufallssendungManager::ExceptionCallback));
}

Result<> ZufallssendungManager::DownloadCallback(const std::string& list) {
    if (auto parsed = media::MTXMLParser::Parse(list, allFilms); !parsed) return parsed;
    listArrived = true;
    Preloader::Find()->FadeOutBlende(Preloader::BLEND);
    GenerateRandomVideos();
    return {};
}

void ZufallssendungManager::ExceptionCallback(const std::string& error) {
    Log("Download fehlgeschlagen: {}", error);
    Preloader::Find()->ShowNoInternet(error, Bind(*this, &ZufallssendungManager::DownloadXML));
}

void ZufallssendungManager::GenerateRandomVideos() {
    if (!listArrived) return;
    WebtrekkManager::Get().TrackZufallssendungMixen();
    // The old run has to stop before the films are replaced, or it would wake from its wait and
    // play one of the new programme.
    playlistSequence.Stop();
    MarkerAnimator->SetTrigger("Abort");
    Rewind();

    CollectionTools::Shuffle(allFilms);
    index = 0;
    for (int tile = 0; tile < FILMS; ++tile) {
        randomVideos[tile] = GetRandomFilm(TYPES[tile]);
        UpdateUI(tile);
    }
}

// The cursor stays on the film that is returned. Neighbouring entries of `TYPES` differ, so the
// next draw moves on by itself; two equal neighbours would get the same film. An empty list skips
// the loop and gives null.
std::shared_ptr<media::Film> ZufallssendungManager::GetRandomFilm(int type) {
    for (std::size_t tries = 0; tries < allFilms.size(); ++tries) {
        const auto& film = allFilms[index];
        if (film->Typ() == type && !IsPartOfSeries(*film)) return film;
        index = (index + 1) % allFilms.size();
    }
    return nullptr;
}

void ZufallssendungManager::Reroll(int tile) {
    if (!listArrived) return;
    MenuSoundManager::PlayButtonPressed();
    // Without the shuffle, a second reroll of the same tile would start on the film found last and
    // return it again.
    CollectionTools::Shuffle(allFilms);
    randomVideos.at(tile) = GetRandomFilm(TYPES[tile]);
    UpdateUI(tile);
}

void ZufallssendungManager::UpdateUI(int tile) {
    FilmUIs[tile]->Owner().SetActive(randomVideos[tile] != nullptr);
    if (randomVideos[tile]) FilmUIs[tile]->InitWithData(randomVideos[tile], true);
}

void ZufallssendungManager::SetPlaying(bool playing, const char* label) {
    isPlaying = playing;
    PauseBtn->SetActive(playing);
    StatusLabel->text = label;
}

void ZufallssendungManager::ShowRerollButtons(bool shown) {
    for (const auto& button : RerollBtns) button->SetActive(shown);
}

void ZufallssendungManager::Rewind() {
    SetPlaying(false, PLAY);
    for (const auto& layer : InactiveBlends) layer->alpha = 0;
    ShowRerollButtons(true);
    playIndex = 0;
    PlayButtonInteractable = true;
}

void ZufallssendungManager::StartPlaylist() {
    if (!PlayButtonInteractable) return;
    WebtrekkManager& analytics = WebtrekkManager::Get();
    if (isPlaying) {
        SetPlaying(false, RESUME);
        analytics.TrackZufallssendungPause();
        // Locked until the coroutine has seen the pause and ended; a press before that would start
        // a second run beside it.
        PlayButtonInteractable = false;
        return;
    }
    // The label tells a resumed run from a new one, so it has to be read before `SetPlaying`
    // overwrites it.
    StatusLabel->text == RESUME ? analytics.TrackZufallssendungWeiter()
                                : analytics.TrackZufallssendungAbspielen();
    SetPlaying(true, PAUSE);
    playlistSequence = StartRoutine(PlaylistSequence());
}

// A pause takes hold only at the top of the loop, once the marker has reached the next film.
Routine ZufallssendungManager::PlaylistSequence() {
    while (isPlaying && playIndex < FILMS) {
        // Only a fresh programme needs this: a paused one has already moved the marker and the
        // dimming on to its next film.
        if (playIndex == 0) {
            MoveMarker(1);
            ShowRerollButtons(false);
            auto dimming = Highlight(0);
            co_await dimming;
            co_await Seconds{BREAK_SECONDS};
        }
        // From here on `playIndex` means the next film: after tile 0 it is 1, so the marker goes
        // to "Step2" and tile 1 is cleared.
        PlayVideo(playIndex++);
        co_await Seconds{BREAK_SECONDS};
        if (playIndex == FILMS) break;

        MoveMarker(playIndex + 1);
        co_await Seconds{MARKER_LEAD_SECONDS};
        auto dimming = Highlight(playIndex);
        co_await dimming;
        co_await Seconds{BREAK_SECONDS};
    }
    // A pause after the last film has started leaves `playIndex` at 7; the resumed run then skips
    // the loop and goes straight to the clearing.
    if (!isPlaying) {
        PlayButtonInteractable = true;
        co_return;
    }
    MoveMarker(FILMS + 1);
    auto clearing = Highlight({});
    co_await clearing;
    Rewind();
}

void ZufallssendungManager::MoveMarker(int step) {
    MarkerAnimator->SetTrigger(fmt::format("Step{}", step));
    MenuSoundManager::PlayWhoosh();
}

Routine ZufallssendungManager::Highlight(std::optional<int> tile) {
    std::array<float, FILMS> from{};
    // The fade starts from the present values, so it does not jump. For tile 2, layer 2 goes to 0
    // and the others to 0.6.
    for (int i = 0; i < FILMS; ++i) from[i] = InactiveBlends[i]->alpha;
    return Tween(markerMoveDuration, Ease::IN_OUT, [this, from, tile](float t) {
        for (int i = 0; i < FILMS; ++i)
            InactiveBlends[i]->alpha = Lerp(from[i], tile && i != *tile ? DIMMED : 0, t);
    });
}

void ZufallssendungManager::PlayVideo(int tile) {
    if (!randomVideos[tile]) return;
    const std::string& title = randomVideos[tile]->Titel();
    Log("Playlist: Starte Video [ {} ]", title);
    WebtrekkManager::Get().TrackZufallssendungVideo(title);
    FilmUIs[tile]->PlayThroughGate();
}

// The result is the gate's answer alone; the playing goes on in a routine after the return, which
// is why `StartPlayVideo` takes its own copy of the address.
bool ZufallssendungManager::PlayVideo(const std::string& url) {
    if (!media::PassesPlaybackGate(url)) return false;
    StartRoutine(StartPlayVideo(url));
    return true;
}

Routine ZufallssendungManager::StartPlayVideo(std::string url) {
    return media::PlayBehindOverlay(BlendeForVideoPlayer, std::move(url));
}

}  // namespace kiro::episodes
