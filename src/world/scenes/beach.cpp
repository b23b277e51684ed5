/*
 * Builds the beach: a photo booth that opens its game, a beach chair with an animated duck, a
 * lighthouse with several tops, and the scenery around them. The three helpers each make a spot on
 * the touchable plane, hang the art under it and give it a touch area. For the chair and the
 * lighthouse they also fill in the gimmick component that the spot carries. AddBeach calls them
 * and then spreads the remaining pieces over the buildings, foreground and props planes.
 */
#include "app/navigation/main_menu.h"
#include "app/widgets/motions.h"
#include "engine/graphics/sprite_renderer.h"
#include "world/gimmicks/leuchtturm.h"
#include "world/gimmicks/strandkorb.h"
#include "world/scenes/critters.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

void AddPhotoBooth(const WorldSet& set) {
    // The booth's place is derived from the return point, so the two stay 2.6 units apart when
    // that constant changes.
    Object& booth = set.touchable.Spot("OpenPhotoGame", {return_x::PHOTO_BOOTH - 2.6f, WAYSIDE_Y + 0.05f}, 3);
    AddShadow(booth, 3.8f);
    AddArt(booth, "beach/photo_booth");
    Twinkle(AddArt(booth, "marks/sparkle", {0.66f, 4.52f}, 2.6f), 4);
    AddGlints(booth, Upright(3.4f, 3.8f));
    set.Opens(booth, Upright(3.3f, 5), &MainMenu::OpenPhotoGame);
}

void AddBeachChair(const WorldSet& set) {
    Object& spot = set.touchable.Spot("Strandkorb", {170.6f, WAYSIDE_Y});
    AddShadow(spot, 3.2f);
    Object& chair = AddArt(spot, "beach/beach_chair");
    // As a child of the chair, the duck rocks along when the chair turns.
    Object& duck = chair.AddChild("Ente", Vec2{-0.05f, 1.36f}).SetScale(0.85f);
    AddSprite(duck, "world/beach/duck_body");
    Object& wing = AddSprite(duck, "world/beach/duck_wing", {0.1f, 0.06f});
    // An empty pivot for beak and head: turning it takes both along, while the jaw can still turn
    // by itself.
    Object& head = duck.AddChild("Head", Vec2{0.3f, 0.34f});
    Object& jaw = AddSprite(head, "world/beach/duck_jaw", {0.28f, 0.34f});
    AddSprite(head, "world/beach/duck_head");

    auto& strandkorb = spot.Add<Strandkorb>();
    strandkorb.audioSource = spot.Add<AudioSource>();
    strandkorb.sound = GimmickSound("quack");
    // The swings shrink from 6 over -5 and 4 to -2, so the rocking dies away before the clip ends
    // at 1.6 seconds.
    strandkorb.animator = chair.Add<Animator>().AddOneShot(
        "Activate",
        Clip{1.6f}.Turn(chair, {{0, 0}, {0.2f, 6}, {0.5f, -5}, {0.8f, 4}, {1.15f, -2}, {1.5f, 0}}));
    // Dozing is a slow nod that loops every four seconds. The answer is two hops, the second from
    // half height, with three beats of the wing and three openings of the beak. Each of its tracks
    // is back at its first value by 1.4 seconds, so nothing stays displaced, and the clip is as
    // long as the chair's.
    strandkorb.animatorEnte =
        duck.Add<Animator>()
            .AddState("Doze", Clip{4}.Loop().Turn(head, {{0, 0}, {2, -9}, {4, 0}}))
            .AddOneShot(
                "Activate",
                Clip{1.6f}
                    .Move(
                        duck,
                        {{0.1f, {}}, {0.4f, {0, 0.5f}}, {0.7f, {0, 0.25f}}, {0.95f, {0, 0.45f}}, {1.35f, {}}})
                    .Turn(head, {{0.1f, 0}, {0.3f, 16}, {1.1f, 16}, {1.4f, 0}})
                    .Turn(wing,
                          {{0.1f, 0}, {0.3f, -60}, {0.5f, 0}, {0.7f, -60}, {0.9f, 0}, {1.1f, -50}, {1.3f, 0}})
                    .Turn(jaw, {{0.28f, 0},
                                {0.38f, -30},
                                {0.5f, 0},
                                {0.62f, -30},
                                {0.74f, 0},
                                {0.9f, 0},
                                {1, -30},
                                {1.12f, 0}}));
    Tappable(spot, Upright(2.6f, 3.3f)).clicked += Bind(strandkorb, &Strandkorb::Animate);
}

void AddLighthouse(const WorldSet& set) {
    Object& spot = set.touchable.Spot("Leuchtturm", {179.2f, HOUSES_Y - 0.05f});
    AddShadow(spot, 4);
    Pulse(AddArt(spot, "beach/light_beam", {0, 5.1f}), {-1, 1}, 9);
    AddArt(spot, "beach/lighthouse");
    auto& lighthouse = spot.Add<Leuchtturm>();
    // The loop variable is a std::string because the path below is joined with +, which two plain
    // literals do not support.
    for (const std::string name : {"roof", "crown", "ice_cream", "pirate", "teapot"}) {
        Object& top = AddArt(spot, "beach/top_" + name, {0, 5.56f});
        top.Add<Animator>(Clip{0.35f}.Scale(top, {{0, 0.3f}, {0.2f, 1.15f}, {0.35f, 1}}));
        // All five tops share one place, so they start inactive; otherwise they would be drawn
        // over one another.
        top.SetActive(false);
        // The component receives the tops in the order of the list above.
        lighthouse.deckel.emplace_back(top);
    }
    Tappable(spot, Upright(2.2f, 6.7f));
}

}  // namespace

void AddBeach(const WorldSet& set) {
    AddPhotoBooth(set);
    AddBeachChair(set);
    AddLighthouse(set);

    set.buildings.Stand("beach/bathing_huts", {174.9f, HOUSES_Y}, 0.9f);
    Sway(set.buildings.Stand("beach/palm", {165.2f, HOUSES_Y}, 1.05f), 1.2f, 6);
    Sway(set.buildings.Stand("beach/palm", {192.2f, HOUSES_Y}, -0.95f), 1.2f, 5);
    set.buildings.Stand("beach/parasol", {185.2f, HOUSES_Y}, 0.8f);
    Object& pole = set.buildings.Put("fields/wheel_pole", {181.7f, HOUSES_Y}, 1.3f, 1);
    // The sock is a child of the pole, so it goes along when the pole is moved.
    Pulse(Sway(AddArt(pole, "beach/windsock", {0, 2.7f}, 0.7f), 6, 1.3f), {0.9f, 1}, 0.9f);

    const Plane& front = set.foreground;
    front.Stand("beach/rowing_boat", {163.6f, -4.3f});
    front.Put("beach/towel", {168.5f, -3.7f});
    front.Stand("beach/sandcastle", {174, -4.6f}, 0.9f);
    front.Stand("beach/bucket", {175.9f, -4.5f}, 0.8f);
    // Each motion helper returns an object that the next one takes, so the ball hops and sways at
    // once.
    Sway(Hop(front.Put("beach/ball", {171, -4.2f}, 0.9f), 0.5f, 3), 60, 6);
    Object& crab = Sway(front.Wander("sea/crab", {178, -3.9f}, 3.5f, 6, 0.75f), 4, 0.35f);
    AnswersTaps(crab, answer::Scuttle(crab, 0.3f), "crab");
    Object& gull = Hop(front.Stand("sea/seagull", {183.4f, -4.2f}, -0.9f), 0.1f);
    AnswersTaps(gull, answer::Leap(gull, 0.5f), "gull");
    // Pebbles are listed twice and so make up half of the choice. The 23 units at a spacing of 1.8
    // have room for about a dozen pieces.
    front.Strew({"sea/shell", "sea/pebbles", "sea/starfish", "sea/pebbles"},
                {.along = {162, 185}, .bottom = -5.15f, .top = -4.8f, .spacing = 1.8f, .scale = 0.65f});
    set.props.Strew(
        {"beach/marram"},
        {.along = {168.6f, 185.5f}, .bottom = -1.85f, .top = -1.75f, .spacing = 4, .scale = 0.7f, .sway = 4});
    Sway(front.Put("beach/marram", {190.2f, -4.2f}), 4);
}

}  // namespace kiro::world
