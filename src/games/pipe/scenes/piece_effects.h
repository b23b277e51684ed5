#pragma once

#include "app/frame/basics.h"
#include "engine/animation/animator.h"
#include "games/pipe/board/pipe_game_sprite_tile.h"

// What brings the pieces to life. Nothing here has a say in the game.
namespace kiro::pipe {

/// Finishes a piece's look at its start, when it knows its tile.
class Staging : public Component {
public:
    explicit Staging(Action action) : finish(std::move(action)) {}

private:
    void OnStart() override { finish(); }

    Action finish;
};

/// Keeps its object upright, however the piece above it is turned.
class Upright : public Component {
    void OnLateFrame() override { Owner().localRotation = glm::inverse(Owner().Parent()->localRotation); }
};

/// Bubbles that travel through a flooded pipe: in at the end that feeds it, out at the others.
class Bubbles : public Graphic {
public:
    Bubbles(PipeGameSpriteTile& flooded, Vec2 meetingPoint) : part(flooded), middle(meetingPoint) {}

    void Paint(Painter& painter) const override;

private:
    Ref<PipeGameSpriteTile> part;
    Vec2 middle;
    Sprite bubble{"pipe/pieces/bubble"};
};

/// The creature at a target, which is glad for as long as its own colour reaches it.
class Drinker : public Component {
public:
    Ref<SpriteRenderer> face;
    Sprite thirsty;
    Sprite content;
    Ref<Animator> animator;

private:
    void OnLateFrame() override;
};

/// Marks the cell on which the dragged piece would land.
class Aim : public Component {
    void OnLateFrame() override;
};

}  // namespace kiro::pipe
