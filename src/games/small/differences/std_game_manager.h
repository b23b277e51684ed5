#pragma once

#include <deque>

#include "engine/scene/scene_singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/small/differences/difference_mask.h"
#include "games/small/differences/differences_state.h"
#include "games/small/differences/std_image_touch_handler.h"

namespace kiro::small {

/// Plays the games of the chosen theme one after another: loads their pictures, and keeps count and time.
class StDGameManager : public SceneSingleton<StDGameManager>, public ThemeChoice {
public:
    /// One of the two pictures.
    struct Side {
        Ref<Image> image;
        Ref<CanvasGroup> group;
        Ref<StDImageTouchHandler> touchHandler;
    };

    /// The address of the games list.
    std::string _globalXML;
    /// Picture A and picture B.
    std::array<Side, 2> sides;
    Ref<Object> _statusPanel;
    Ref<Label> _statusLabel;
    Ref<CanvasGroup> _helpCG;
    Ref<CanvasGroup> _winCG;
    Ref<Label> _themeLabel;
    Ref<Label> _trysLabel;
    /// The differences still to find.
    Ref<Label> _foundsLabel;
    Ref<Label> _timerLabel;
    Ref<Object> _loadingIndicator;
    Ref<Object> _backBtn;
    Ref<AudioSource> _audioSource;
    AudioClip _winSound;

    /// Empty until the first game has arrived.
    const std::optional<DifferenceMask>& Mask() const { return _mask; }
    void IncreaseCurrentTrys();
    void IncreaseCurrentFounds();

    void StartNewRandomGame();
    void BackToThemeSelect();
    void ShowHelpUI();
    void HideHelpUI();

    /// As "mm:ss".
    static std::string ConvertTimeToString(float milliseconds);

private:
    void OnStart() override;
    void OnFrame() override;

    void HandleWebORAppSettings() { _backBtn->SetActive(true); }
    void DownloadStDXML();
    void InitGames(const std::string& xmlString);
    void RefillQueue();

    Routine NewGame();
    void ClearTable();
    void ResetButtons();
    Routine JumpingNumbers();
    /// Of both pictures.
    void FadeSequence(float toAlpha, float duration);
    void ResetCurrentTrysAndFounds();
    void HandleError(const std::string& errorString);
    Routine PlayWinSoundDelayed(float delay);

    std::vector<Game> _themedGames;
    /// Those still to be played before any comes again.
    std::deque<Game> _gameQueue;
    Game _currentGame;
    std::optional<DifferenceMask> _mask;
    int _currentTrys = 0;
    int _currentFounds = 0;
    float _timer = 0;
    bool _isRunning = false;

    RoutineHandle loading;
    RoutineHandle _jumpingNumbers;
    RoutineHandle pictureFade;
    RoutineHandle winFade;
};

}  // namespace kiro::small
