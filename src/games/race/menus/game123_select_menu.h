#pragma once

#include "app/frame/default_menu.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "games/race/players.h"

namespace kiro::race {

/// The start screen: easy or hard, start and info. After a match it shows the winner, turned to that player.
class Game123SelectMenu : public DefaultMenu {
public:
    /// Of the last match, until the next one starts or the game is left.
    static inline Lasting<std::optional<Orientation>> winner;

    Ref<Animator> panelAnimator;
    /// The mode's indicators in all three layouts.
    std::vector<Ref<Object>> leichtPanels;
    std::vector<Ref<Object>> schwierigPanels;
    PerAnimal<Ref<Object>> winningAnimals;
    Ref<Object> defaultPanel;
    PerPlayer<Ref<Object>> winnerPanels;
    PerPlayer<Ref<Label>> siegerTexts;

    void ToggleMode();
    void Start123Game();
    void ShowInfoScreen();
    void MyBack();

private:
    void StartScreen() override;
    void OnBackKey() override { MyBack(); }

    void UpdateModeToggle(int shownMode);
    void ShowWinner(Orientation player);
    void Load123Game() { Stage::Get().Load("123GameColorSelectScene"); }

    int mode = 0;
};

}  // namespace kiro::race
