/*
 * Builds the poster, the screen that rolls down, the row of stills and the Kiro who does the
 * pulling, and stores in the menu what it needs of them. The parts of the lowering each have an
 * animator in menu.animators, and all of these answer to the same "Show" and "Hide" triggers. They
 * keep in step only through shared moments such as PULLS and IS_DOWN, counted from the start of
 * "Show". The cloth and the row have to exist before the slots, which put a still on one and a
 * card in the other.
 */
#include "app/widgets/kit.h"
#include "app/widgets/motions.h"
#include "engine/graphics/sprite_renderer.h"
#include "episodes/scenes/room.h"
#include "world/scenes/character.h"

namespace kiro::episodes::room {

namespace {

using Menu = AktuelleSendungMenu;

constexpr float CASE_Y = 4.45f;
/// In canvas units, as is all on the screen and in the row of stills.
constexpr Vec2 CLOTH{840, 500};
/// A still of 1024 pixels fills it on a screen 1600 pixels high.
constexpr Vec2 STILL{796, 448};
constexpr float CORD_X = -3.4f;

// Seconds into the lowering.
constexpr float LEAPS = 0.5f;
constexpr float PULLS = 1.1f;
constexpr float IS_DOWN = 2.7f;
constexpr float SITS = 3.7f;

Object& AddWorldCanvas(Object& scene, std::string name, Vec2 position, Vec2 size, int drawingOrder) {
    Object& canvas = scene.AddChild(std::move(name), position).SetOrder(drawingOrder);
    canvas.size = size;
    canvas.Add<Canvas>(Canvas::Space::WORLD);
    return canvas;
}

/// An animator that moves an object by `way` between two moments of the lowering, and back in the raising.
Animator& AddSlider(Object& object, Vec2 way, float from, float to) {
    // The clip ends at `to`, so `from` has to be earlier. "Hide" has no clip of its own: the way
    // back is nothing but the 0.7 second blend out of "Show".
    return object.Add<Animator>()
        .AddTriggered("Show", Clip{to}.Move(object, {{from, {0, 0}}, {to, way}}))
        .AddState("Hide")
        .AddTransition({.to = "Hide", .trigger = "Hide", .blend = 0.7f});
}

void AddPoster(Object& scene, Menu& menu) {
    Object& poster = AddSprite(scene, "episodes/room/poster", {0, 2.25f}).SetOrder(order::FURNITURE);
    poster.name = "ShowAktuelleSendung";
    menu.AktuelleSendungBtn = AddTap(poster);
    menu.AktuelleSendungBtn->restingAlpha = 1;
    menu.AktuelleSendungBtn->clicked += Bind(menu, &Menu::ShowAktuelleSendung);
    Object& bulbs = AddSprite(poster, "episodes/room/poster_bulbs");
    // They blink as a marquee's bulbs do: held bright, then held dim, switching through a glow; between the
    // switches the poster is not drawn again.
    Blink(bulbs, 1, 0.4f, 0.7f);
}

/// The cloth, which waits rolled up above the opening in which it shows.
Object& AddCloth(Object& scene, Menu& menu) {
    // The cloth moves in canvas units and the cord in world units. This is the cloth's height in
    // the cord's measure, so both travel equally far in the same time.
    const float drop = CLOTH.y / ART_PER_WORLD_UNIT;
    Object& opening = AddWorldCanvas(scene, "Leinwand", {0, CASE_Y - drop / 2}, CLOTH, order::SCREEN);
    opening.Add<ClipBox>();
    // One full height above the middle, just outside the ClipBox; moving down by the same 500
    // fills the opening.
    Object& cloth = AddBox(opening, "Cloth", anchor::CENTRE, {0, CLOTH.y}, CLOTH);
    cloth.Add<Panel>(palette::PAPER, 14);
    cloth.Add<Blocker>();
    menu.animators.push_back(AddSlider(cloth, {0, -CLOTH.y}, PULLS, IS_DOWN));

    Object& cord = AddSprite(scene, "episodes/room/cord", {CORD_X, CASE_Y}).SetOrder(order::BEFORE_SCREEN);
    menu.animators.push_back(AddSlider(cord, {0, -drop}, PULLS, IS_DOWN));
    AddSprite(scene, "episodes/room/screen_case", {0, CASE_Y + 0.15f}).SetOrder(order::BEFORE_SCREEN);

    menu.PlayBtn = AddRoundButton(cloth, "PlayVideoSendungsIndex", "play_arrow", tone::CORAL,
                                  anchor::BOTTOM_RIGHT, {-135, 135}, 180);
    // The cloth's canvas draws at 50 and the stills on it at 54 and 55, so the button needs an
    // order of its own to stay on top.
    menu.PlayBtn->Owner().SetOrder(order::BEFORE_SCREEN);
    menu.PlayBtn->interactable = false;
    menu.PlayBtn->restingAlpha = 0;
    menu.PlayBtn->clicked += Bind(menu, &Menu::PlayVideoSendungsIndex);
    return cloth;
}

Image& AddStill(Object& parent, Vec2 anchorPoint, Vec2 position, Vec2 size) {
    auto& still = AddBox(parent, "Still", anchorPoint, position, size)
                      .Add<Image>("episodes/room/still_placeholder", Image::Fit::COVER);
    still.radius = 14;
    return still;
}

void AddSlot(Menu& menu, int index, Object& cloth, Object& row) {
    constexpr Vec2 CARD{324, 262};
    // Centres the row on 0, with gaps of 12 between the cards: three slots would stand at -336, 0
    // and 336. The float division keeps the half that an even number of slots needs.
    const float x = (index - (Menu::SLOTS - 1) / 2.f) * (CARD.x + 12);
    Object& card = AddCard(row, fmt::format("SwitchSendung:{}", index), anchor::CENTRE, {x, 0}, CARD);
    card.Add<Button>().clicked += [menu = Ref{&menu}, index] { menu->SwitchSendung(index); };
    menu.thumbs[index] = card;

    auto& slot = menu.Owner().AddChild("Sendung").Add<SendungManager>();
    slot.letzteSendungIndex = index + 1;
    // Keeps the slots' keys apart: index 0 has the plain one, index 1 adds _2, index 2 adds _3.
    if (index > 0) slot.LAST_SAVED_IMAGE_KEY += fmt::format("_{}", index + 1);
    slot.DynamicImage = AddStill(cloth, anchor::BOTTOM, {0, STILL.y / 2 + 20}, STILL);
    // The still ends 179 below the card's top, 96 plus half of 166. That leaves 83 for the text
    // box, which reaches from 6 to 82 above the bottom.
    slot.DynamicImageSmall = AddStill(card, anchor::TOP, {0, -96}, {296, 166});
    slot.inactiveNumberImage =
        AddFill(slot.DynamicImageSmall->Owner(), "Veil").Add<Panel>(palette::INK.WithAlpha(0.35f), 14);
    slot.DynamicText = AddText(card, "Kiros Sendung", {.size = 30, .bold = true, .lineSpacing = 1.1f},
                               anchor::BOTTOM, {0, 44}, {300, 76});
    slot.highlightColor = palette::CORAL_SHADE;
    slot.defaultColor = palette::INK;
    menu.sendungManagers[index] = slot;
}

void AddSignLanguageSwitch(Object& scene, Menu& menu) {
    constexpr Vec2 SIZE{220, 200};
    Object& panel = AddWorldCanvas(scene, "SoundPanel", {PROJECTOR_X, 3.6f}, SIZE, order::BEFORE_SCREEN);
    menu.SoundPanel = panel.Add<CanvasGroup>();
    menu.SoundPanel->SetShown(false);
    Object& lever = AddFill(panel, "SetAudio");
    lever.Add<Button>().clicked += Bind(menu, &Menu::SetAudio);
    menu.extSoundOff = AddImage(lever, "episodes/room/signing_off");
    menu.extSoundOn = AddImage(lever, "episodes/room/signing_on");
    menu.extSoundOn->SetActive(false);
}

/// The Kiro who leaps for the cord, sinks down on it and hops into the armchair.
void AddPullingKiro(Object& scene, Menu& menu) {
    using enum KiroPose::Mouth;
    Object& figure = scene.AddChild("AktuelleSendungKiro", Vec2{0, FLOOR_Y}).SetOrder(order::PULLING_KIRO);
    KiroPuppet& kiro = AddKiroPuppet(figure, {}, world::KIRO_SCALE);
    Object& puppet = kiro.Owner();
    const auto facing = [kiro = Ref{&kiro}](float direction) { kiro->flipX = direction < 0; };

    // All relative to the figure, which stands on the floor at x 0. `below` is at x -2.55, a
    // little beside the cord at -3.4.
    const Vec2 start{0, 0}, below{CORD_X + 0.85f, 0}, onCord{below.x, 4.35f}, seat{ARMCHAIR_X, 0.85f};
    const KiroPose striding{.lean = -12, .nearArm = -70, .farArm = 70, .nearLeg = 55, .farLeg = -45};
    const KiroPose crouching{.squash = {1.14f, 0.8f}, .gills = 10};
    const KiroPose hanging{
        .lean = 8, .gills = 14, .nearArm = -80, .farArm = 112, .nearLeg = -25, .farLeg = 20, .mouth = WONDER};
    const KiroPose kicking{.lean = 14,
                           .gills = 18,
                           .nearArm = -110,
                           .farArm = 106,
                           .nearLeg = 25,
                           .farLeg = -20,
                           .mouth = LAUGH};
    const KiroPose seated{.shift = {0, -0.24f}, .head = 4, .nearLeg = 24, .farLeg = 66};
    Clip show = kiro.Poses({{0, {}},
                            {0.2f, striding},
                            {LEAPS, crouching},
                            {PULLS - 0.2f, hanging},
                            {1.5f, kicking},
                            {1.9f, hanging},
                            {2.3f, kicking},
                            {IS_DOWN, crouching},
                            {3.2f, kicking},
                            {SITS, seated}});
    // He is on the cord from 1.0 to 1.1, sinks, lands at 2.55 and stays there until 2.8. The hop
    // is two movements at once: the puppet goes to the seat while kiro.axis rises by 1.8 and falls
    // back, with its peak at 3.25, halfway. He faces left on the way; between 3.2 and 3.4 the
    // driven value passes 0 and turns him right, towards the screen.
    show.Move(puppet, {{0, start},
                       {LEAPS, below},
                       {PULLS - 0.1f, onCord},
                       {PULLS, onCord},
                       {IS_DOWN - 0.15f, below},
                       {IS_DOWN + 0.1f, below},
                       {SITS, seat}})
        .Move(*kiro.axis, {{IS_DOWN + 0.1f, {0, 0}}, {3.25f, {0, 1.8f}}, {SITS, {0, 0}}})
        .Drive(facing, {{SITS - 0.5f, -1}, {SITS - 0.3f, 1}});
    // From the seat the start lies to the right, so the direction is held at 1. The clip itself
    // stays at the start; the travelling comes from the blend into it.
    Clip hide = kiro.Running();
    hide.Move(puppet, {{0, start}}).Drive(facing, {{0, 1}});

    // "Watching" holds the puppet at the seat, where "Show" left it, so the change at the end
    // makes no jump.
    menu.animators.push_back(
        figure.Add<Animator>()
            .AddTriggered("Show", std::move(show))
            .AddState("Watching", kiro.Sitting().Move(puppet, {{0, seat}}))
            .AddTransition({.from = "Show", .to = "Watching", .atEnd = true})
            .AddState("Hide", std::move(hide))
            .AddTransition({.to = "Hide", .trigger = "Hide", .blend = Menu::RAISING_SECONDS}));
    figure.SetActive(false);
    menu.AktuelleSendungKiro = figure;
}

}  // namespace

void AddScreenAndStills(Object& scene, AktuelleSendungMenu& menu) {
    // From below the view of the narrowest screen.
    constexpr float ROW_RISE = 460;
    AddPoster(scene, menu);
    Object& cloth = AddCloth(scene, menu);
    Object& row =
        AddWorldCanvas(scene, "Stills", {0, -3.9f}, {}, order::STILLS).AddChild("Row", Vec2{0, -ROW_RISE});
    // Begins at 3.5, 0.2 seconds before Kiro sits, so Menu::LOWERING_SECONDS has to be greater
    // than that.
    menu.animators.push_back(AddSlider(row, {0, ROW_RISE}, SITS - 0.2f, Menu::LOWERING_SECONDS));
    for (int index = 0; index < Menu::SLOTS; ++index) AddSlot(menu, index, cloth, row);
    AddSignLanguageSwitch(scene, menu);
    AddPullingKiro(scene, menu);
}

}  // namespace kiro::episodes::room
