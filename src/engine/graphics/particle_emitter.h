#pragma once

#include <vector>

#include "engine/core/chance.h"
#include "engine/graphics/displayed.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// How the particles of an emitter are born and move. Lengths are in the units of the emitter's object.
struct ParticleStyle {
    /// From which each particle draws its own value.
    struct Span {
        float min = 0;
        float max = min;
    };

    /// Each takes one of the sprites (without any it is a dot) and one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{WHITE};
    float perSecond = 0;
    /// How many `Play` sets free at once.
    int burst = 0;
    /// Seconds after which it stops by itself; 0 for never.
    float duration = 0;
    bool playOnStart = false;

    /// The box around the object in which they are born.
    Vec3 area;
    Vec3 direction = UP;
    /// Degrees to each side of the direction: within the x-y plane, or all round if `spatial`.
    float spread = 0;
    bool spatial = false;
    Span speed{1};
    Span life{1};
    Span size{0.2f};
    /// Degrees a second.
    Span spin;
    Vec3 gravity;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// Its size at the end, as a factor.
    float growth = 1;
    /// The share of its life over which it fades out.
    float fade = 0.4f;
    /// Seconds of its path to which it is stretched, for streaks.
    float stretch = 0;
    /// Whether they move with the object once they are born.
    bool followObject = false;
    /// How many times a second the picture shows where they are, taken on the shared beat
    /// (`PixelSteps::OnBeat`); 0 for every frame. They fly on every frame in between.
    float posesPerSecond = 0;
};

/// Spray, sparks, bubbles and confetti.
class ParticleEmitter : public Graphic {
public:
    explicit ParticleEmitter(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

    ParticleStyle style;

    void Play();
    /// Those that are in the air fly on.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    void Emit(int count);
    void Clear() {
        particles.clear();
        shown.clear();
        posed = false;
    }
    int Count() const { return static_cast<int>(particles.size()); }

    void Paint(Painter& painter) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
        float life;
        float age;
        Color color;
        int sprite;
    };

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnLateFrame() override;
    void TakePose();
    Vec3 DrawDirection();

    Random random = Chance::Get().NewGenerator();
    std::vector<Particle> particles;
    /// Where they were at the last pose, when it takes few poses a second.
    std::vector<Particle> shown;
    bool posed = false;
    bool playing = false;
    float playedFor = 0;
    float owed = 0;
};

}  // namespace engine
