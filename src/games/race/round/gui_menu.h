#pragma once

#include "app/frame/basics.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/race/players.h"

namespace kiro::race {

/// What the race tells the two players: the countdown and a round's verdict. It also ends the match.
class GUIMenu : public SceneSingleton<GUIMenu> {
public:
    using OnCountdownComplete = Action;

    /// One player's side of the screen.
    struct Half {
        Ref<Label> countdown;
        /// The verdict's panel, with its text and what only a winner gets.
        Ref<CanvasGroup> winnerImage;
        Ref<Label> text;
        Ref<Object> prize;
    };

    PerPlayer<Half> halves;

    void StartCountdown(OnCountdownComplete completion) {
        StartRoutine(AnimateCountdown(std::move(completion)));
    }
    void SetWinnerTop() { ShowVerdict(TOP); }
    void SetWinnerBottom() { ShowVerdict(BOTTOM); }
    void SetBothLooser() { ShowVerdict(std::nullopt); }
    /// Puts the line that fits their round on the panel of a player who did not win.
    void TellLoser(Orientation player, std::string line) { halves[player].text->text = std::move(line); }
    /// Resets the score, and leaves for the start screen, which shows the winner.
    void ShowWinnerText(bool winnerIsTop);
    /// Counts down unseen to a new match. The reload after a verdict comes first, and ends it.
    void Reset();

private:
    Routine AnimateCountdown(OnCountdownComplete completion);
    Routine AnimateNewGame();
    Routine PulseDigit(int digit);
    void ShowCountdown(bool show);
    void ShowVerdict(std::optional<Orientation> winner);
    void FadeInBG(CanvasGroup& group);

    RoutineHandle newGame;
};

}  // namespace kiro::race
