/*
 * Spawns short-lived particles with randomly drawn values, moves them each late frame and draws
 * them as streaks, sprites or dots. Play and the running rate both feed Emit, which appends to the
 * live list. OnLateFrame then moves, ages and removes particles before it emits new ones, and ends
 * by taking a pose. Paint changes nothing: it reads the live list, or the copy from the last pose
 * when the style limits poses per second.
 */
#include "engine/graphics/particle_emitter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/clock.h"
#include "engine/graphics/displayed.h"
#include "engine/graphics/painter.h"

namespace engine {

void ParticleEmitter::OnEnable() {
    if (style.playOnStart) Play();
}

void ParticleEmitter::Play() {
    // A style with only a burst never counts as playing; its particles are freed below all the
    // same.
    playing = style.perSecond > 0;
    playedFor = 0;
    Emit(style.burst);
}

Vec3 ParticleEmitter::DrawDirection() {
    const float angle = random.Float(-style.spread, style.spread);
    if (!style.spatial) return AngleAxis(angle, FORWARD) * style.direction;
    // Read from the right: tilt away from the axis by the angle, roll by a random turn around it,
    // then aim the axis along the direction.
    return LookRotation(style.direction) * AngleAxis(random.Float(0, 360), FORWARD) * AngleAxis(angle, UP) *
           FORWARD;
}

void ParticleEmitter::Emit(int count) {
    const auto draw = [this](ParticleStyle::Span span) { return random.Float(span.min, span.max); };
    const auto pick = [this](const auto& list) { return random.Int(0, static_cast<int>(list.size())); };
    if (count <= 0) return;
    // Following particles stay in the object's space until Paint applies its matrix; the others
    // are put into world space here, once.
    const Mat4 space = style.followObject ? Mat4{1} : Owner().WorldMatrix();
    for (int i = 0; i < count; ++i) {
        const Vec3 offset = Vec3{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} * style.area;
        const float spin = draw(style.spin);
        particles.push_back({.position = space * Vec4{offset, 1},
                             .velocity = space * Vec4{DrawDirection(), 0} * draw(style.speed),
                             .size = draw(style.size) * glm::length(space[0]),
                             .angle = spin == 0 ? 0 : draw({0, 360}),
                             .spin = spin,
                             .life = draw(style.life),
                             .age = 0,
                             .color = style.colors.at(pick(style.colors)),
                             .sprite = pick(style.sprites)});
    }
}

void ParticleEmitter::OnLateFrame() {
    const float step = FrameTime();
    for (Particle& particle : particles) {
        // The floor at 0 keeps a long frame from reversing the flight: drag 4 over 0.5 s would
        // give a factor of -1.
        particle.velocity = (particle.velocity + style.gravity * step) * std::max(1 - style.drag * step, 0.f);
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
        particle.age += step;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (playing) {
        owed += style.perSecond * step;
        Emit(static_cast<int>(owed));
        // Carries the fraction over: at 30 a second and 0.05 s frames, 1.5 are owed, one is born,
        // and the next frame frees two.
        owed -= std::floor(owed);
        playedFor += step;
        if (style.duration > 0 && playedFor >= style.duration) Stop();
    }
    TakePose();
}

void ParticleEmitter::TakePose() {
    if (style.posesPerSecond <= 0) return;
    // Recorded after the frame's logic, never while drawing, so that a frame that is not drawn again shows
    // what drawing it would.
    if (posed && !PixelSteps::OnBeatOf(style.posesPerSecond)) return;
    shown = particles;
    posed = true;
}

void ParticleEmitter::Paint(Painter& painter) const {
    // Copied before the loop, because SetMatrix replaces the painter's matrix for each sprite or
    // dot.
    const Mat4 space = style.followObject ? painter.Matrix() : Mat4{1};
    const Quat facing = painter.CurrentView().facing;
    // Until its first pose, what is in the air now.
    const bool fewPoses = style.posesPerSecond > 0 && posed;
    for (const Particle& particle : fewPoses ? shown : particles) {
        const float t = particle.age / particle.life;
        // With a fade of 0.4, alpha is full until t = 0.6 and half at t = 0.8.
        const Color tint =
            particle.color * color * WHITE.WithAlpha(style.fade > 0 ? Clamp01((1 - t) / style.fade) : 1);
        const Sprite sprite = style.sprites.empty() ? Sprite{} : style.sprites.at(particle.sprite);
        const float width = particle.size * Lerp(1.f, style.growth, t) * glm::length(space[0]);
        const Vec3 position = space * Vec4{particle.position, 1};

        if (style.stretch > 0) {
            const Vec3 tail = space * Vec4{particle.position - particle.velocity * style.stretch, 1};
            painter.Stroke(
                std::array{StrokePoint{position, width, tint}, StrokePoint{tail, 0, tint.WithAlpha(0)}});
            continue;
        }
        painter.SetMatrix(glm::translate(Mat4{1}, position) *
                          glm::mat4_cast(facing * AngleAxis(particle.angle, FORWARD)));
        if (sprite) {
            // Scaled by width alone, so the proportions hold: a 64 x 32 sprite at width 2 is drawn
            // 2 x 1.
            painter.Picture(sprite, Rect::Around({}, sprite.size * (width / sprite.size.x)), tint);
        } else {
            painter.RoundedRect(Rect::Around({}, Vec2{width}), width, {tint});
        }
    }
}

}  // namespace engine
