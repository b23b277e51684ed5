/*
 * Fills the cinema room with everything that is only looked at. AddInterior makes three parents,
 * whose drawing orders put the wall and its drapes at the back, the furniture over them and the
 * row of seats in front of Kiro, and these are filled with sprites and flat bands. What repeats
 * across the room goes through AlongTheRoom, so it follows EXTENT. No reference is kept for later:
 * the few things that move carry their own looping animators.
 */
#include "app/widgets/palette.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/sprite_renderer.h"
#include "episodes/scenes/room.h"

namespace kiro::episodes::room {

namespace {

constexpr float TOP = 5.5f;
constexpr float SKIRTING_Y = FLOOR_Y + 0.3f;
constexpr float DADO_Y = -0.5f;

/// A band across the whole room.
void AddBand(Object& parent, float bottom, float top, Color color, std::optional<Color> bottomColor = {}) {
    parent.AddChild("Band").Add<Shape>(
        std::vector<Vec2>{
            {EXTENT.west, bottom}, {EXTENT.east, bottom}, {EXTENT.east, top}, {EXTENT.west, top}},
        color, bottomColor);
}

/// Calls `add` with the number and the x of each place in a row across the room.
void AlongTheRoom(float spacing, const std::function<void(int, float)>& add) {
    // Goes on while the western half of a place still begins inside the room, so that a picture
    // centred just outside covers the edge. At a spacing of 3.2 the last is number 10 at x 17.6,
    // while the room ends at 17.2.
    for (int i = 0; EXTENT.west + spacing * (i - 0.5f) < EXTENT.east; ++i) add(i, EXTENT.west + spacing * i);
}

void AddWall(Object& wall) {
    AddBand(wall, DADO_Y, TOP, palette::INK, palette::INK_TINT);
    AddBand(wall, SKIRTING_Y, DADO_Y, palette::BERRY_SHADE);
    AddBand(wall, DADO_Y - 0.06f, DADO_Y + 0.06f, palette::AMBER);
    AddBand(wall, FLOOR_Y - 0.9f, SKIRTING_Y, palette::CORAL_SHADE);
    // Reaches down to about -7.5, the lower edge of the narrowest view, so that no gap shows under
    // the floor.
    AddBand(wall, -TALLEST_VIEW_HALF, FLOOR_Y - 0.9f, palette::INK, palette::NIGHT);
    // Over the swags, the pelmet that they hang from.
    AddBand(wall, TOP, TALLEST_VIEW_HALF, palette::CORAL_SHADE);
    AddBand(wall, FLOOR_Y - 0.95f, FLOOR_Y - 0.83f, palette::SUN);
    AddBand(wall, SKIRTING_Y - 0.05f, SKIRTING_Y + 0.12f, palette::EARTH_SHADE);
    AlongTheRoom(0.8f, [&](int i, float x) {
        // Odd columns begin 0.8 lower, half of the 1.6 step, which staggers the stars: 0.3, 1.9
        // and 3.5 beside 1.1, 2.7 and 4.3.
        const float lowest = i % 2 ? 0.3f : 1.1f;
        for (float y = lowest; y < TOP - 1; y += 1.6f) {
            AddSprite(wall, "episodes/room/wall_star", {x, y}, palette::BERRY_TINT.WithAlpha(0.16f))
                .SetScale(0.6f);
        }
    });
    for (float x : {MIXER_X, -11.2f}) {
        Object& lamp = AddSprite(wall, "episodes/room/sconce", {x, 3.1f});
        lamp.Add<Animator>(Clip{3}.Loop().Scale(lamp, {{0, 1}, {1.5f, 1.06f}, {3, 1}}));
        lamp.Add<PixelSteps>().inPlace = true;
    }
}

void AddDrapes(Object& wall) {
    AddSprite(wall, "episodes/room/curtain", {EXTENT.west, SKIRTING_Y - 0.1f}).localScale.x = 0.7f;
    // The same picture, mirrored by the negative scale.
    AddSprite(wall, "episodes/room/curtain", {EXTENT.east, SKIRTING_Y - 0.1f}).localScale.x = -0.7f;
    AlongTheRoom(3.2f, [&](int, float x) { AddSprite(wall, "episodes/room/swag", {x, TOP + 0.1f}); });
}

void AddFurniture(Object& furniture) {
    constexpr float STANDING_Y = FLOOR_Y + 0.12f;
    AddSprite(furniture, "episodes/room/door", {DOOR_X, SKIRTING_Y - 0.1f});
    AddSprite(furniture, "episodes/room/armchair", {ARMCHAIR_X, STANDING_Y});
    AddSprite(furniture, "episodes/room/sofa", {11.3f, STANDING_Y});
    Object& duck = AddSprite(furniture, "app/cast/duck", {12.7f, STANDING_Y + 0.62f}).SetScale(0.62f);
    duck.Get<SpriteRenderer>().flipX = true;
    // Still for 1.4 seconds, then a quick turn to 24 and back; it ends at 0, where the loop begins
    // again.
    duck.Add<Animator>(Clip{2.2f}.Loop().Turn(duck, {{0, 0}, {1.4f, 0}, {1.7f, 24}, {2.2f, 0}}));
    AddSprite(furniture, "episodes/room/popcorn", {15.6f, STANDING_Y}).SetScale(0.8f);
}

}  // namespace

void AddInterior(Object& scene) {
    Object& wall = scene.AddChild("Wall").SetOrder(order::WALL);
    AddWall(wall);
    AddDrapes(wall);
    AddFurniture(scene.AddChild("Furniture").SetOrder(order::FURNITURE));
    Object& seats = scene.AddChild("Seats").SetOrder(order::SEATS);
    AlongTheRoom(2.28f, [&](int, float x) { AddSprite(seats, "episodes/room/seat", {x, -TOP + 0.05f}); });
}

}  // namespace kiro::episodes::room
