#pragma once

#include "app/widgets/kit.h"
#include "engine/animation/animator.h"
#include "games/race/players.h"

namespace kiro::race {

/// The animal select: each player takes an animal that the other has not, and then the race starts.
class Game123ColorSelectMenu : public Component {
public:
    Ref<Animator> panelAnimator;
    Ref<Animator> backBtnAnimator;
    PerPlayer<PerAnimal<Ref<CanvasGroup>>> backgrounds;
    PerPlayer<PerAnimal<Ref<Button>>> buttons;

    void SelectKiro(bool isBottom);
    void SelectElefant(bool isBottom);
    void SelectEnte(bool isBottom);
    void MyBack();

private:
    void OnStart() override;
    void OnFrame() override;

    void Select(bool isBottom, Animal animal, std::string_view clickText);
    void FadeInBG(CanvasGroup& background);
    bool BothPlayerReady() const { return chosen[BOTTOM] && chosen[TOP]; }
    void Start123Game();
    Routine Load123Game();

    PerPlayer<std::optional<Animal>> chosen;
};

}  // namespace kiro::race
