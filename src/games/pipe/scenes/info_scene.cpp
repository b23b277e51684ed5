/*
 * Builds the info scene from a how-to card and a card on which the player types a level number.
 * Clicks on the number field and on the pad's keys go to the menu, which is given the text label
 * and the two animators, one for the field and one for the pad. The menu has to exist before the
 * progress card is built, since the card binds its controls to it and fills in its fields.
 */
#include "app/widgets/how_to_card.h"
#include "app/widgets/kiro_puppet.h"
#include "engine/ui/layouts.h"
#include "games/pipe/menus/pipe_game_info_menu.h"
#include "games/pipe/scenes/cave.h"
#include "games/pipe/scenes/scenes.h"

namespace kiro::pipe {
namespace {

constexpr Vec2 KEY{140, 108};
constexpr float KEY_RADIUS = 28;

Button& AddKey(Object& pad, std::string name, Tone tone, Action action) {
    // The position stays at zero because the pad's Grid places the keys.
    Button& key = AddBlankButton(pad, std::move(name), tone, anchor::CENTRE, {0, 0}, KEY, KEY_RADIUS);
    key.clicked += MenuSoundManager::PlaySoftButtonPressed;
    key.clicked += std::move(action);
    return key;
}

void AddDigitKey(Object& pad, PipeGameInfoMenu& menu, int digit) {
    // One menu method serves all ten digits; the bound digit tells them apart, and it also gives
    // each key its own name, such as TypeDigit:7.
    Button& key = AddKey(pad, fmt::format("TypeDigit:{}", digit), tone::SEA,
                         Bind(menu, &PipeGameInfoMenu::TypeDigit, digit));
    AddText(FaceOf(key), std::to_string(digit), {.size = 68, .color = palette::PAPER, .bold = true},
            anchor::CENTRE, {0, 0}, KEY);
}

/// While it is hidden, Kiro sits in its place.
Animator& AddNumberPad(Object& card, PipeGameInfoMenu& menu) {
    constexpr Vec2 AWAY{0, -80};
    constexpr float SECONDS = 0.25f;
    Object& kiro = AddBox(card, "Kiro", anchor::BOTTOM, {0, 90}, {0, 0});
    AddLivingKiro(kiro, {0, 0}, 125, &KiroPuppet::Sitting);

    Object& pad = AddBox(card, "NumberPad", anchor::BOTTOM, {0, 270}, {0, 0});
    pad.Add<Grid>(3, KEY, Vec2{16, 14});
    // The grid has three columns and takes the keys in the order they are added: 1 to 9 fill three
    // rows, and erase, 0 and accept make the fourth.
    for (int digit = 1; digit <= 9; ++digit) AddDigitKey(pad, menu, digit);
    AddIcon(FaceOf(AddKey(pad, "EraseDigit", tone::CORAL, Bind(menu, &PipeGameInfoMenu::EraseDigit))),
            "backspace", palette::PAPER, 64);
    AddDigitKey(pad, menu, 0);
    AddIcon(
        FaceOf(AddKey(pad, "AcceptProgress", tone::FOREST, Bind(menu, &PipeGameInfoMenu::AcceptProgress))),
        "check", palette::PAPER, 76);

    // MoveIn switches the pad on at once and lets it rise by 80 units while it fades in; Kiro
    // vanishes on the first key. MoveOut runs the pad's way back and switches it off only at its
    // last key, because a pad switched off earlier would not be seen leaving.
    return card.Add<Animator>()
        .AddState("Hidden", Clip{}.Show(pad, {{0, false}}))
        .AddTriggered("MoveIn", Clip{SECONDS}
                                    .Show(pad, {{0, true}})
                                    .Move(pad, {{0, AWAY}, {SECONDS, {0, 0}}})
                                    .Fade(pad, {{0, 0}, {SECONDS, 1}})
                                    .Fade(kiro, {{0, 0}}))
        .AddTriggered("MoveOut", Clip{SECONDS}
                                     .Show(pad, {{0, true}, {SECONDS, false}})
                                     .Move(pad, {{0, {0, 0}}, {SECONDS, AWAY}})
                                     .Fade(pad, {{0, 1}, {SECONDS, 0}}));
}

void AddProgressCard(Object& canvas, PipeGameInfoMenu& menu) {
    Object& card = AddCard(canvas, "Progress", anchor::CENTRE, {600, -80}, {600, 840});
    // The upper limit in the hint comes from the menu's own constant, so the text follows when
    // that changes.
    AddText(card,
            fmt::format("<b>Du warst schon weiter?</b>\nTippe dein Level ein (1 bis {}).",
                        PipeGameInfoMenu::HIGHEST_LEVEL),
            {.size = 37, .color = palette::INK, .markup = true}, anchor::TOP, {0, -80}, {560, 120});

    Button& field =
        AddBlankButton(card, "TriggerKeyboard", tone::SUN, anchor::TOP, {0, -226}, {452, 146}, 36);
    field.clicked += Bind(menu, &PipeGameInfoMenu::PlayButtonSound);
    field.clicked += Bind(menu, &PipeGameInfoMenu::TriggerKeyboard);
    AddIcon(FaceOf(field), "dialpad", palette::INK, 80, anchor::RIGHT, {-70, 0});
    // The wide inset of 136 keeps the window clear of the icon, which sits 70 units in from the
    // right edge.
    Object& window = AddFill(FaceOf(field), "Window", {16, 16, 136, 16});
    auto& paper = window.Add<Panel>(palette::SUN_TINT, 24);
    menu.textfield =
        AddFill(window, "Text").Add<Label>("", TextStyle{.size = 80, .color = palette::INK, .bold = true});
    // The same colour as the label's own style, so the text begins in DefaultColor.
    menu.DefaultColor = palette::INK;
    menu.AcceptColor = palette::FOREST;
    // Active has a single key at 0, so the paper turns white at once and does not blend.
    menu.keyboardHolderAnim = window.Add<Animator>()
                                  .AddTriggered("Inactive")
                                  .AddTriggered("Active", Clip{}.Tint(paper, {{0, WHITE}}));
    menu.keyboardAnim = AddNumberPad(card, menu);
}

}  // namespace

void BuildInfo(Object& scene) {
    Object& canvas = AddCanvas(scene);
    AddCave(canvas);
    AddLantern(canvas, 760, 110);
    AddHeading(canvas, "So geht das Röhrenspiel", 860);
    AddHowToCard(
        canvas, {-320, -80}, {1160, 840},
        {{"pipe/help/gap", "Die Farbe soll vom Fass zum durstigen Wesen mit demselben Zeichen fließen."},
         {"pipe/help/drag",
          "Zieh die Röhren aus dem Regal in die Lücken. Helle Teile kannst du verschieben."},
         {"pipe/help/done", "Kein Ende ist mehr offen, und alle haben ihre Farbe? Geschafft!"}});
    // The inner call is evaluated first, so the menu is there when the card binds to it.
    AddProgressCard(canvas, AddPipeScreen<PipeGameInfoMenu>(scene, canvas, "PipeGameLevelSelectScene"));
}

}  // namespace kiro::pipe
