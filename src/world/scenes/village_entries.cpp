/*
 * Sets up the village's tappable ways into other sections. The cinema and the time machine get a
 * component of their own, which is handed its light sprites, a hidden offline notice and the menu,
 * and which receives the tap. The other entries need no such component and bind the tap straight
 * to a MainMenu method through WorldSet::Opens. Positions are offsets from the return_x constants,
 * so an entry shifts along with its constant.
 */
#include "app/widgets/kit.h"
#include "app/widgets/motions.h"
#include "engine/physics/rigidbody.h"
#include "world/entries/online_entries.h"
#include "world/scenery/random_rotator.h"
#include "world/scenes/billboard_places.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

// Builds the card on the screen overlay, not in the world, and hands back the CanvasGroup as the
// switch for showing it. The caller stores that in its component's popUp. The text box is shifted
// 70 to the right and is 980 of the card's 1200 wide, which leaves 180 on the left for the icon.
CanvasGroup& AddOfflineNotice(Object& overlay, const std::string& text) {
    Object& card = AddCard(overlay, "OfflineNotice", anchor::BOTTOM, {0, 130}, {1200, 170});
    AddIcon(card, "wifi_off", palette::CORAL, 110, anchor::LEFT, {105, 0});
    AddText(card, text, {.size = 48, .color = palette::INK, .bold = true}, anchor::CENTRE, {70, 0},
            {980, 140});
    auto& notice = card.Add<CanvasGroup>();
    // Hidden from the start; without this the notice would be on screen as soon as the village is
    // built.
    notice.SetShown(false);
    return notice;
}

void AddCinema(const WorldSet& set) {
    Object& spot = set.touchable.Spot("Kino", {return_x::VILLAGE + 3.1f, 1});
    auto& kino = spot.Add<Kino>();
    kino.lightsOff = AddArt(spot, "village/cinema_dark").Get<SpriteRenderer>();
    kino.lightsOn = AddArt(spot, "village/cinema_lit").Get<SpriteRenderer>();
    kino.popUp = AddOfflineNotice(set.overlay, "Das Kino hat nur im WLAN geöffnet.");
    kino.menu = set.menu;
    // One rectangle for both the glints and the tap, so that the sparkles stay on the part that
    // answers.
    const Rect area = Upright(3.5f, 3);
    AddGlints(spot, area);
    Tappable(spot, area).clicked += Bind(kino, &Kino::OpenKino);
}

void AddTimeMachine(const WorldSet& set) {
    Object& spot = set.touchable.Spot("ZeitmaschineWorldObject", {return_x::VILLAGE - 7.3f, WAYSIDE_Y});
    AddShadow(spot, 3);
    Object& lit = AddArt(spot, "village/time_machine");
    // Both hands turn about the same point at height 2.32. The second is the same art at 0.7 of
    // the size and has a different rate, so the two keep changing their angle to each other.
    Spin(AddArt(lit, "village/time_hand", {0, 2.32f}), 2.5f);
    Spin(AddArt(lit, "village/time_hand", {0, 2.32f}, 0.7f), 11);

    auto& machine = spot.Add<ZeitmaschineWorldObject>();
    machine.lightsOff = AddArt(spot, "village/time_machine_dark").Get<SpriteRenderer>();
    // The dark picture has the same place as the lit one. It starts disabled, so that the machine
    // shows lit until its component changes that.
    machine.lightsOff->SetEnabled(false);
    machine.popUp = AddOfflineNotice(set.overlay, "Die Zeitmaschine fliegt nur im WLAN.");
    machine.menu = set.menu;
    const Rect area = Upright(2.6f, 4);
    AddGlints(spot, area);
    Tappable(spot, area).clicked += Bind(machine, &ZeitmaschineWorldObject::StartZeitmaschine);
}

void AddPictureHouse(const WorldSet& set) {
    Object& house =
        set.props.Spot("OpenAktuelleSendungScene", {return_x::VILLAGE - 3.3f, HOUSES_Y - 0.05f}, 3);
    AddShadow(house, 5);
    AddArt(house, "village/picture_house");
    AddArt(house, "village/picture_house_door", {0, 0.1f});
    // The two rows of bulbs take turns, as a marquee's do: they switch over through a glow that both share,
    // and between switches nothing changes.
    constexpr float BRIGHT = 1, GLOW = 0.6f, DIM = 0.2f;
    // The second row is the same art with a side of -1, and it swaps the two ends of the blink:
    // one row goes from 1 to 0.2 while the other goes from 0.2 to 1. GLOW is the middle of both,
    // so the rows add up to 1.2 at the ends and at the shared step alike.
    for (const float side : {1.f, -1.f}) {
        Blink(AddArt(house, "village/marquee_lights", {0, 3.32f}, side), side > 0 ? BRIGHT : DIM,
              side > 0 ? DIM : BRIGHT, GLOW);
    }
    set.Opens(house, Upright(4.2f, 5), &MainMenu::OpenAktuelleSendungScene);
}

void AddNewsColumn(const WorldSet& set) {
    Object& column = set.touchable.Spot("OpenAktuelles", {return_x::VILLAGE + 6.3f, WAYSIDE_Y});
    AddShadow(column, 2.6f);
    AddArt(column, "village/column");
    MarkPlace(column, place::COLUMN, {0, 1.76f}, {1.49f, 2.03f});
    MarkPlace(column, place::ADVENT, {0, 3.55f}, {2.2f, 0.8f});
    // The column has a single tap area for both marked places, so a tap on either of them opens
    // the same thing.
    set.Opens(column, Upright(2, 3.9f), &MainMenu::OpenAktuelles);
}

void AddHolodeckCrate(const WorldSet& set) {
    Object& crate = set.touchable.Spot("OpenHolodeck", {return_x::THEMES - 2.6f, WAYSIDE_Y}, 3);
    AddShadow(crate, 3);
    Pulse(AddArt(crate, "village/crate_beam", {0, 1.7f}), {1.08f, 1.12f});
    AddArt(crate, "village/crate");
    Sway(Bob(AddArt(crate, "village/idea_dino", {-0.85f, 3}), {0, 0.15f}), 8);
    Sway(Bob(AddArt(crate, "village/idea_bulb", {0.8f, 2.85f}), {0, 0.15f}), 8);
    Sway(Bob(AddArt(crate, "village/idea_planet", {0.1f, 3.95f}), {0, 0.15f}), 8);
    const Rect area = Upright(2.6f, 4.3f);
    AddGlints(crate, area);
    set.Opens(crate, area, &MainMenu::OpenHolodeck);
}

void AddAsteroid(const WorldSet& set) {
    // Shared by the crater and the asteroid, so that the asteroid hangs straight above its crater.
    const float x = return_x::ASTEROID + 1.2f;
    set.props.Put("village/crater", {x, HOUSES_Y}, 0.9f);
    Object& spot = set.touchable.Spot("OpenSensoGame", {x, 1.5f});
    AddArt(spot, "nature/glow", {}, 1, palette::SUN_TINT);
    Sway(Bob(AddArt(spot, "village/asteroid"), {0, 0.18f}), 9, 5);
    for (const Vec2& at :
         {Vec2{-1.4f, 0.9f}, Vec2{1.45f, 0.5f}, Vec2{0.5f, 1.55f}, Vec2{-0.6f, -1.6f}, Vec2{0.4f, -2.1f}}) {
        Object& star = AddArt(spot, "marks/sparkle", at, 1, palette::SUN);
        // Kinematic, so that gravity and forces do not carry the star away from its place while it
        // tumbles.
        star.Add<Rigidbody>().isKinematic = true;
        star.Add<RandomRotator>().tumble = 3;
    }
    // Centred on the origin, unlike the Upright areas of the other entries, because this object
    // floats at 1.5 and does not stand on the ground.
    set.Opens(spot, Rect::Around({}, {2.4f, 2.4f}), &MainMenu::OpenSensoGame);
}

}  // namespace

void AddVillageEntries(const WorldSet& set) {
    AddHolodeckCrate(set);
    AddTimeMachine(set);
    AddPictureHouse(set);
    AddCinema(set);
    AddNewsColumn(set);
    AddAsteroid(set);
}

}  // namespace kiro::world
