#pragma once

#include "app/frame/basics.h"
#include "engine/scene/scene_singleton.h"
#include "games/race/players.h"

namespace kiro::race {

/// The match's score, which outlives the rounds, shown as a tug of war. A lead of three rounds ends it.
class ProgressManager : public SceneSingleton<ProgressManager> {
public:
    static constexpr float EVEN_SHARE = 0.5f;

    static inline Lasting<float> ProgressTop{EVEN_SHARE};
    static inline Lasting<float> ProgressBottom{EVEN_SHARE};
    static inline Lasting<Animal> ColorTop;
    static inline Lasting<Animal> ColorBottom;
    static inline Lasting<bool> gameIsOver;
    static inline Lasting<bool> topIsWinner;

    /// Each player's background for each animal; hidden until the scene starts.
    PerPlayer<PerAnimal<Ref<Object>>> backgrounds;
    /// A bar's length is its vertical scale.
    PerPlayer<Ref<Object>> bars;

    static bool IsGameOver() { return gameIsOver; }
    static void Reset();
    static void SetColorTop(Animal animal) { ColorTop = animal; }
    static void SetColorBottom(Animal animal) { ColorBottom = animal; }
    static Animal GetColorTop() { return ColorTop; }
    static Animal GetColorBottom() { return ColorBottom; }
    static Animal AnimalOf(Orientation player) { return player == TOP ? GetColorTop() : GetColorBottom(); }

    void TopWin() { Score(TOP); }
    void BottomWin() { Score(BOTTOM); }

private:
    void OnStart() override;

    static float& ShareOf(Orientation player) { return player == TOP ? ProgressTop : ProgressBottom; }
    Vec3 BarScale(Orientation player) const { return baseScales[player] * Vec3{1, ShareOf(player), 1}; }
    void Score(Orientation winner);
    void UpdateGFX();
    Routine AnimateScale(Ref<Object> object, Vec3 from, Vec3 to, float duration, float delay);
    Routine PlaySoundDelayed(float delay);

    PerPlayer<Vec3> baseScales;
};

}  // namespace kiro::race
