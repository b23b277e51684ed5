/*
 * Takes a round from loading to the win. The games list comes from the shared copy or from a
 * download, InitGames keeps the games of the chosen theme, and NewGame draws one from a shuffled
 * queue, loads its two pictures and its mask in turn, fades the pictures in and starts the clock.
 * The touch handlers read the mask and report tries and finds back; when no difference is left,
 * the clock stops and the win layer fades in. StartNewRandomGame begins the next round and is also
 * the retry after a failure.
 */
#include "games/small/differences/std_game_manager.h"

#include "app/navigation/scene_names.h"
#include "app/services/picture_cache.h"
#include "app/services/utilities.h"
#include "engine/core/background.h"
#include "engine/net/http.h"

namespace kiro::small {

namespace {

constexpr float QUICK_FADE = 0.25f;

/// Leaves `mask` alone if that fails.
Routine LoadMask(std::string url, std::optional<DifferenceMask>* mask) {
    WebRequest request = Http::Get().Fetch(url);
    while (!request.Done()) co_await NextFrame{};
    if (request.Failed()) co_return Log("Download fehlgeschlagen: {}\n{}", request.Error(), url);

    // The decoding runs as a background job that owns the bytes, while this routine looks in once
    // a frame and so never blocks it.
    const auto decoding = Background::Get().Start([bytes = request.TakeBody()]() -> Result<DifferenceMask> {
        auto picture = DecodePicture(bytes);
        if (!picture) return Failure{picture.Error()};
        return DifferenceMask(std::move(*picture));
    });
    while (!*decoding) co_await NextFrame{};
    // One star reaches the job's slot, which tests false until the work is done; two reach its
    // Result, and three the mask itself.
    if (!**decoding) co_return Log("{}\n{}", (*decoding)->Error(), url);
    *mask = std::move(***decoding);
}

int CalcErrorCount(const DifferenceMask& mask) {
    return static_cast<int>(mask.Colors().size());
}

}  // namespace

void StDGameManager::OnStart() {
    HandleWebORAppSettings();
    for (const Side& side : sides) side.group->alpha = 0;
    _loadingIndicator->SetActive(true);
    // A list that has been fetched before is used again, so the download is needed just when the
    // shared text is empty.
    _xml->empty() ? DownloadStDXML() : InitGames(_xml);
}

void StDGameManager::OnFrame() {
    if (!_isRunning) return;
    _timer += FrameTime();
    _timerLabel->text = ConvertTimeToString(_timer * 1000);
}

// For example, 75500 ms become 75 s and give "01:15". Minutes are not carried into hours: 3600 s
// read "60:00".
std::string StDGameManager::ConvertTimeToString(float milliseconds) {
    const int seconds = static_cast<int>(milliseconds / 1000);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void StDGameManager::DownloadStDXML() {
    loading = StartRoutine(DownloadGamesList(_globalXML, [this](const Result<std::string>& answer) {
        answer ? InitGames(*answer) : HandleError(answer.Error());
    }));
}

// Parses only if no parsed games are shared yet. The copy below appends, so this must be reached
// only while _themedGames is empty, as it is from OnStart and from the retry in
// StartNewRandomGame. An empty theme lets every game through.
void StDGameManager::InitGames(const std::string& xmlString) {
    if (_games->empty()) {
        auto games = ParseStDXML(xmlString);
        if (!games) return HandleError(games.Error());
        _games = std::move(*games);
    }
    std::ranges::copy_if(*_games, std::back_inserter(_themedGames),
                         [](const Game& game) { return _theme->empty() || game._theme == *_theme; });
    if (_themedGames.empty()) return HandleError("there is no game to play");
    RefillQueue();
    loading = StartRoutine(NewGame());
}

void StDGameManager::RefillQueue() {
    _gameQueue.assign(_themedGames.begin(), _themedGames.end());
    Utility::ShuffleArray(_gameQueue, static_cast<int>(Clock::Get().RealTime()));
}

// The running routines are stopped first, or an unfinished NewGame would go on writing to the
// pictures and labels of the next one. The numbers must stop here too, because ClearTable
// overwrites their handle.
void StDGameManager::StartNewRandomGame() {
    DIFFERENCES_TRACKING.Action("Level", "Neues Spiel");
    winFade.Stop();
    winFade = StartRoutine(FadeCG(_winCG, 0, QUICK_FADE));
    loading.Stop();
    _jumpingNumbers.Stop();
    // No game was ever selected, so there is nothing to draw from and the list has to be fetched
    // again.
    if (_themedGames.empty()) {
        _statusPanel->SetActive(false);
        _loadingIndicator->SetActive(true);
        DownloadStDXML();
    } else {
        loading = StartRoutine(NewGame());
    }
}

Routine StDGameManager::NewGame() {
    DIFFERENCES_TRACKING.Page("Level ");
    ClearTable();
    // The fade-out started by ClearTable takes 0.25 s, so the old pictures are gone before new
    // ones replace them.
    co_await Seconds{1};

    if (_gameQueue.empty()) RefillQueue();
    _currentGame = _gameQueue.front();
    _gameQueue.pop_front();

    // Counts the pictures that were really delivered; a download that ends without calling show
    // leaves it short, which is noticed further down.
    int arrived = 0;
    for (const Side& side : sides) {
        const PictureSource source{
            .url = &side == &sides[0] ? _currentGame._imageAUrl : _currentGame._imageBUrl,
            .longestSide = ShownPixels(side.image->Owner())};
        // This holds references to side and arrived, so the download must be awaited before the
        // loop moves on.
        const auto show = [&](const Sprite& picture) {
            side.image->sprite = picture;
            ++arrived;
        };
        auto download = LoadPicture(source, show);
        co_await download;
    }
    std::optional<DifferenceMask> mask;
    auto download = LoadMask(_currentGame._mask, &mask);
    co_await download;

    // Stopped before the outcome is judged, as the next random number would otherwise overwrite
    // the count or the question mark.
    _jumpingNumbers.Stop();
    // A mask without a difference makes a game that could never be won.
    if (arrived < std::ssize(sides) || !mask || CalcErrorCount(*mask) == 0) {
        HandleError("a picture or the mask is missing");
        _themeLabel->text = "Das hat nicht geklappt";
        _foundsLabel->text = "?";
        co_return;
    }

    // The mask has to be in place before the counters are reset, since the number of differences
    // is read from it.
    _mask = std::move(mask);
    ResetCurrentTrysAndFounds();
    _themeLabel->text = _currentGame._theme;
    _loadingIndicator->SetActive(false);
    co_await Seconds{0.1f};
    FadeSequence(1, 0.4f);
    co_await Seconds{0.5f};
    _timer = 0;
    // Taps count as soon as the mask is set, about 0.6 s before this point. Should the last
    // difference be found in that time, the clock must stay stopped.
    _isRunning = _currentFounds > 0;
}

void StDGameManager::ClearTable() {
    _isRunning = false;
    // Nothing is to be found until the next mask is there: a hit on the old one would spoil the new game.
    if (_mask) _mask.emplace(Picture{});
    _statusPanel->SetActive(false);
    _loadingIndicator->SetActive(true);
    // The found colours are shared by both handlers, but each keeps its own list of rings, so both
    // need the reset.
    for (const Side& side : sides) side.touchHandler->Reset();
    FadeSequence(0, QUICK_FADE);
    ResetButtons();
    _themeLabel->text = "Verstecke Fehler";
    _timerLabel->text = ConvertTimeToString(0);
    _jumpingNumbers = StartRoutine(JumpingNumbers());
}

void StDGameManager::ResetButtons() {
    for (const Side& side : sides) {
        for (const Ref<Object>& marker : side.touchHandler->_markerPool) marker->SetActive(false);
    }
}

Routine StDGameManager::JumpingNumbers() {
    while (true) {
        _foundsLabel->text = std::to_string(RandomInt(1, 10));
        co_await Seconds{0.1f};
    }
}

void StDGameManager::FadeSequence(float toAlpha, float duration) {
    // A fade under way is replaced and the new one goes on from the alpha reached, say from 0.6
    // down to 0, without a jump. The first side can speak for both because they are set together.
    pictureFade.Stop();
    const float fromAlpha = sides[0].group->alpha;
    pictureFade = StartRoutine(Tween(duration, Ease::LINEAR, [=, this](float t) {
        for (const Side& side : sides) side.group->alpha = Lerp(fromAlpha, toAlpha, t);
    }));
}

void StDGameManager::ResetCurrentTrysAndFounds() {
    _currentTrys = 0;
    _currentFounds = CalcErrorCount(*_mask);
    _trysLabel->text = std::to_string(_currentTrys);
    _foundsLabel->text = std::to_string(_currentFounds);
}

void StDGameManager::HandleError(const std::string& errorString) {
    Log("Kein Spiel: {}", errorString);
    _loadingIndicator->SetActive(false);
    _statusLabel->text =
        "Leider ist ein Fehler aufgetreten. Versuch doch ein neues Spiel mit Hilfe des Knopfes zu starten "
        "oder komm später nochmal wieder.";
    _statusPanel->SetActive(true);
}

void StDGameManager::IncreaseCurrentTrys() {
    _trysLabel->text = std::to_string(++_currentTrys);
}

// Counts down: with three differences the label shows 2, 1, 0, and the last step ends the round.
// Sound and win layer are given the same delay so that they come together.
void StDGameManager::IncreaseCurrentFounds() {
    constexpr float WIN_DELAY = 0.5f;
    _foundsLabel->text = std::to_string(--_currentFounds);
    if (_currentFounds > 0) return;
    _isRunning = false;
    StartRoutine(PlayWinSoundDelayed(WIN_DELAY));
    winFade = StartRoutine(FadeCG(_winCG, 1, 0.5f, WIN_DELAY));
}

Routine StDGameManager::PlayWinSoundDelayed(float delay) {
    co_await Seconds{delay};
    _audioSource->PlayOnce(_winSound);
}

void StDGameManager::BackToThemeSelect() {
    DIFFERENCES_TRACKING.Action("Level", "Zurück");
    // The theme is emptied before the scene loads, because the theme select would otherwise find
    // it in the list and start the round again at once.
    CallLater(0, [] {
        _theme->clear();
        Stage::Get().Load(scene_name::DIFFERENCES);
    });
}

void StDGameManager::ShowHelpUI() {
    DIFFERENCES_TRACKING.Action("Level", "Info");
    DIFFERENCES_TRACKING.Page("Info");
    StartRoutine(FadeCG(_helpCG, 1, QUICK_FADE));
}

void StDGameManager::HideHelpUI() {
    DIFFERENCES_TRACKING.Action("Info", "Zurück");
    StartRoutine(FadeCG(_helpCG, 0, QUICK_FADE));
}

}  // namespace kiro::small
