/*
 * Makes the animals, halves, homes and divider from which the race's screens are put together.
 * AddAnimal sets a figure on a stand: the stand holds place and scale, while the looping clips
 * pose the figure inside it.
 */
#include "games/race/scenes/props.h"

#include "app/widgets/kiro_puppet.h"
#include "app/widgets/motions.h"

namespace kiro::race {
namespace {

// First and last key are equal, so the loop closes without a jump; 2.6 seconds at 10 poses a
// second make 26 whole poses.
Clip Breathing(Object& figure) {
    return Clip{2.6f}
        .Loop()
        .PosedAt(WAITING_POSES_PER_SECOND)
        .Squash(figure, {{0, {1, 1}}, {1.3f, {1.015f, 0.975f}}, {2.6f, {1, 1}}});
}

// The figure is crouched whenever it is on the ground, and stretches shortly before the peak at
// 0.4 seconds.
Clip Hopping(Object& figure, float height) {
    constexpr Vec2 CROUCHED{1.06f, 0.92f};
    return Clip{0.8f}
        .Loop()
        .PosedAt(POSES_PER_SECOND)
        .Move(figure, {{0, {0, 0}}, {0.4f, {0, height}}, {0.8f, {0, 0}}})
        .Squash(figure, {{0, CROUCHED}, {0.3f, {0.98f, 1.03f}}, {0.8f, CROUCHED}})
        .Turn(figure, {{0, 0}, {0.4f, 6}, {0.8f, 0}});
}

}  // namespace

Object& AddAnimal(Object& parent, Animal animal, Vec2 anchorPoint, Vec2 feet, float scale, Mood mood) {
    constexpr float HOP = 50;
    constexpr float DUCK_ENLARGEMENT = 1.25f;
    const bool cheers = mood == Mood::CHEERING;
    Object& stand = AddBox(parent, "Animal", anchorPoint, feet, {0, 0}).SetScale(scale);
    // Kiro is a puppet that gets his motion from KiroPuppet, so he takes neither figure picture
    // nor Animator from below.
    if (animal == KIRO) {
        AddLivingKiro(stand, {0, 0}, ART_PER_WORLD_UNIT,
                      cheers ? &KiroPuppet::Cheering : &KiroPuppet::Standing);
        return stand;
    }
    // The elephant's trunk reaches far forward, so he stands a little back.
    const Vec2 offset{animal == ELEFANT ? -40 : 0, 0};
    Object& figure = AddImage(stand, ANIMAL_LOOKS[animal].figure, anchor::CENTRE, offset,
                              animal == ENTE ? DUCK_ENLARGEMENT : 1);
    InPixelSteps(figure).Add<Animator>(cheers ? Hopping(figure, HOP) : Breathing(figure));
    return stand;
}

Object& AddHalf(Object& parent, Orientation player) {
    // The top half spans 0.5 to 1 of the parent's height, the bottom one 0 to 0.5.
    const float bottom = player == TOP ? 0.5f : 0;
    return parent.AddChild("Half").Stretch({{0, bottom}, {1, bottom + 0.5f}}).SetAngle(Facing(player));
}

Object& AddHome(Object& half, Animal animal) {
    Object& home = AddFill(half, "Home");
    home.Add<ClipBox>();
    AddBackdrop(home, ANIMAL_LOOKS[animal].home);
    home.SetActive(false);
    return home;
}

void AddDivider(Object& canvas) {
    constexpr float LENGTH = 640;
    // Five pieces, centred from -1280 to 1280.
    for (int i = -2; i <= 2; ++i) AddImage(canvas, "race/table/chequers", anchor::CENTRE, {LENGTH * i, 0});
}

}  // namespace kiro::race
