/*
 * Puts together a memory game in which asteroids light up and are tapped in the same order.
 * `BuildAsteroids` makes the menu and the game manager first, since the space, the buttons and the
 * info panel are then wired to them. The manager is given the satellite and the button objects,
 * while the menu gets the info panel and the clicks that open, close or leave.
 */
#include "games/small/asteroids/scenes/asteroids_scene.h"

#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/ambience.h"
#include "app/widgets/motions.h"
#include "games/small/asteroids/scenes/space.h"
#include "games/small/asteroids/senso_menu.h"
#include "games/small/start_button.h"

namespace kiro::small {

namespace {

// The outer object flies in and out while the hull inside it sways, so the two motions never write
// to the same object.
Satellit& AddSatellite(Object& canvas) {
    Object& object = AddBox(canvas, "Satellit", anchor::CENTRE, {480, 70}, {});
    Object& hull = object.AddChild("Hull").SetScale(0.88f);
    AddImage(hull, "small/asteroids/satellite");
    Sway(hull, 2, 5);

    auto& satellite = object.Add<Satellit>();
    // All ten pictures of a digit share one spot, and the index is the digit shown.
    // `Satellit::setValue` leaves one of each ten active.
    for (int digit = 0; digit < 10; ++digit) {
        const Sprite picture = fmt::format("small/asteroids/digit_{}", digit);
        satellite.ziffernFirst[digit] = AddImage(hull, picture, anchor::CENTRE, {-84, 59});
        satellite.ziffernSecond[digit] = AddImage(hull, picture, anchor::CENTRE, {84, 59});
    }
    const TextStyle best{.size = 92, .color = palette::INK, .bold = true};
    satellite.highscoreFirst = AddText(hull, "", best, anchor::CENTRE, {28, -146}, {80, 124});
    satellite.highscoreSecond = AddText(hull, "", best, anchor::CENTRE, {86, -146}, {80, 124});

    // Only the hull is hidden. The outer object stays active, as it carries the animator that
    // shows the hull again.
    hull.SetActive(false);
    const Vec2 away{1500, 500};
    // "MoveOut" begins at the place and angle where "MoveIn" ends, so the satellite leaves without
    // a jump, and the hull is hidden only once it is away.
    object.Add<Animator>()
        .AddState("Away")
        .AddTriggered("MoveIn", Clip{1.3f}
                                    .Easing(Ease::OUT)
                                    .Show(hull, {{0, true}})
                                    .Move(object, {{0, away}, {1.3f, {0, 0}}})
                                    .Turn(object, {{0, -40}, {1.3f, 0}}))
        .AddOneShot("MoveOut", Clip{1}
                                   .Easing(Ease::IN)
                                   .Show(hull, {{0, true}, {1, false}})
                                   .Move(object, {{0, {0, 0}}, {1, away}})
                                   .Turn(object, {{0, 0}, {1, -40}}));
    return satellite;
}

/// An asteroid with a picture of what to do with it, and the words for that.
Object& AddLesson(Object& card, float x, std::string text) {
    // Two lessons at -300 and 300, each 520 wide, leave a gap of 80 between them and stay within
    // the card's 1300.
    Object& lesson = AddCard(card, "Lesson", anchor::CENTRE, {x, 110}, {520, 440}, palette::NIGHT_TINT);
    AddText(lesson, std::move(text), {.size = 46, .color = palette::INK, .bold = true}, anchor::BOTTOM,
            {0, -100}, {540, 140});
    return lesson;
}

void AddInfoPanel(Object& canvas, SensoMenu& menu) {
    menu.InfoPanel = AddDialogLayer(canvas, "InfoPanel");
    Object& card = AddCard(menu.InfoPanel->Owner(), "Card", anchor::CENTRE, {0, 30}, {1300, 780});

    Object& watch = AddLesson(card, -300, "Merk dir, welche\nAsteroiden leuchten.");
    // Added before the asteroid and at the same place, so that the glow lies behind it.
    menu.m_light = AddImage(watch, "small/asteroids/glow", anchor::CENTRE, {40, 20}).Get<Image>();
    menu.m_light->color = palette::SUN_TINT;
    menu.m_renderer =
        AddImage(watch, "small/asteroids/lesson_asteroid", anchor::CENTRE, {40, 20}).Get<Image>();
    // The same amber as the asteroid in the second lesson, so that both pictures show the same
    // idle rock.
    menu.fromColor = palette::AMBER;
    menu.toColor = palette::SUN_TINT;
    AddImage(watch, "small/asteroids/lesson_eye", anchor::BOTTOM_LEFT, {110, 80});

    Object& repeat = AddLesson(card, 300, "Tippe sie in derselben\nReihenfolge an!");
    AddImage(repeat, "small/asteroids/lesson_asteroid", anchor::CENTRE, {-40, 40}).Get<Image>().color =
        palette::AMBER;
    Object& hand = AddImage(repeat, "app/scenery/pointing_hand", anchor::CENTRE, {0, 20}).SetAngle(25);
    Bob(hand, {15, -10}, 1.4f);

    Button& close = AddRoundButton(card, "HideInfo", "check", tone::FOREST, anchor::BOTTOM, {0, 0}, 170);
    close.clicked += Bind(menu, &SensoMenu::PlayButtonSound);
    close.clicked += Bind(menu, &SensoMenu::HideInfo);
}

}  // namespace

void BuildAsteroids(Object& scene) {
    auto& menu = AddScreen<SensoMenu>(scene, scene_name::GAMES_HUB);
    auto& ambience = AddAmbience(scene);
    auto& game = scene.AddChild("GameManager").Add<SensoGameManager>();
    // The manager's references are filled in piece by piece down this function, so a new one
    // belongs here too.
    game.ambientSoundManager = ambience;
    AddSpace(scene, game);

    Object& canvas = AddCanvas(scene);
    game.satellit = AddSatellite(canvas);

    Button& start = AddStartButton(canvas, "StartGame", anchor::CENTRE, {0, -300});
    start.clicked += Bind(game, &SensoGameManager::StartGame);
    // The manager holds the buttons' objects, not the `Button` components, and so can switch a
    // whole button on or off.
    game.startBtn = start.Owner();
    Button& restart = AddStartButton(canvas, "Restart", anchor::CENTRE, {480, -350}, "replay");
    restart.clicked += Bind(game, &SensoGameManager::Restart);
    game.restartBtn = restart.Owner();

    Button& info =
        AddRoundButton(canvas, "ShowInfo", "help_outline", tone::SUN, anchor::TOP_RIGHT, Vec2{-CORNER_INSET});
    info.clicked += Bind(menu, &SensoMenu::PlayButtonSound);
    info.clicked += Bind(menu, &SensoMenu::ShowInfo);
    // Both sides know this button: the menu by its component, the game by its object.
    menu.InfoButton = info;
    game.infoButton = info.Owner();
    // Comes after the start, restart and info buttons so that the panel covers them, and before
    // the back button, which stays on top.
    AddInfoPanel(canvas, menu);

    Button& back = AddBackButton(canvas);
    back.clicked += Bind(menu, &SensoMenu::PlayButtonSound);
    back.clicked += Bind(menu, &SensoMenu::MyBack);
}

}  // namespace kiro::small
