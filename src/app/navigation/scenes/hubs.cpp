/*
 * Builds the two hub scenes and lists them in the catalogue. Both follow one pattern: add the menu
 * component first, lay out the canvas, hand the cards to AddEntries, which binds each one to a
 * method of that menu, and store the panel animators in the menu. Those references have to be
 * filled in here, as the media menu dereferences them as soon as it opens on a panel or starts an
 * entry.
 */
#include "app/navigation/scenes/hubs.h"

#include <span>
#include <vector>

#include "app/frame/furniture.h"
#include "app/navigation/game_select_menu.h"
#include "app/navigation/mediathek_select_menu.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/backdrop.h"
#include "app/widgets/kiro_puppet.h"
#include "app/widgets/panel_animator.h"
#include "engine/ui/layouts.h"

namespace kiro {

namespace {

template <class Menu>
struct Entry {
    const char* name;
    void (Menu::*start)();
    // Relative to app/entries/, which AddEntries puts in front; for a back entry, AddSubPanel
    // passes it to the round button unchanged.
    const char* picture;
    const char* caption;
};

/// Rows of equal cards that lean a little to either side.
template <class Menu>
void AddEntries(Object& panel, Menu& menu, Vec2 position, int columns, Vec2 card,
                std::span<const Entry<Menu>> entries) {
    Object& grid = panel.AddChild("Entries", position);
    grid.Add<Grid>(columns, card, Vec2{44, 36});
    for (const Entry<Menu>& entry : entries) {
        Button& button = AddPictureButton(grid, entry.name, std::string{"app/entries/"} + entry.picture,
                                          entry.caption, anchor::CENTRE, {}, card);
        // The count is read after the card has joined the grid, so the first card sees 1 and turns
        // by 1.2, the second sees 2 and turns by -1.2, and so on in turn.
        button.Owner().SetAngle(grid.ChildCount() % 2 == 0 ? -1.2f : 1.2f);
        button.clicked += Bind(menu, entry.start);
    }
}

// Lets callers write the cards in braces. The span points into the list, which lives until the
// call ends; that is enough, since the cards are built before it returns.
template <class Menu>
void AddEntries(Object& panel, Menu& menu, Vec2 position, int columns, Vec2 card,
                std::initializer_list<Entry<Menu>> entries) {
    AddEntries(panel, menu, position, columns, card, std::span{entries.begin(), entries.size()});
}

using Media = MediathekSelectMenu;

Object& AddMediaPanel(Object& canvas, std::string heading) {
    // The heading doubles as the object's name, so it may be moved from only after this use.
    Object& panel = AddFill(canvas, heading);
    AddHeading(panel, std::move(heading));
    return panel;
}

Animator& AddMainPanel(Object& canvas, Media& menu) {
    Object& panel = AddMediaPanel(canvas, "Zum Sehen und Hören");
    AddEntries<Media>(panel, menu, {-252, -40}, 2, {600, 570},
                      {{"ShowSehen", &Media::ShowSehen, "watch", "Zum Sehen"},
                       {"ShowHoeren", &Media::ShowHoeren, "listen", "Zum Hören"}});
    // The entries click by themselves; these two do not.
    for (Button* way : panel.FindAllBelow<Button>()) way->clicked += Bind(menu, &Media::PlayButtonSound);
    // Added after the loop above, which gives a click to every button the panel has at that point.
    // These two start through Enter, which plays the sound itself, so they would click twice if
    // they were added before the loop.
    AddEntries<Media>(panel, menu, {650, -40}, 1, {390, 350},
                      {{"StartZeitreise", &Media::StartZeitreise, "time_machine", "Zeitmaschine"},
                       {"Start360Kino", &Media::Start360Kino, "cinema_360", "360 Grad Kino"}});
    return AddPanelAnimator(panel, true);
}

Animator& AddSubPanel(Object& canvas, Media& menu, Entry<Media> back, Vec2 card,
                      std::initializer_list<Entry<Media>> entries) {
    Object& panel = AddMediaPanel(canvas, back.caption);
    // One column per entry keeps the cards in a single row: three of 530 with gaps of 44 take
    // 1678, four of 420 take 1812.
    AddEntries(panel, menu, {0, 50}, static_cast<int>(entries.size()), card, entries);
    AddLivingKiro(AddBox(panel, "Rug", anchor::BOTTOM, {-430, 40}, {}), {}, 92, &KiroPuppet::Sitting);
    Button& button = AddRoundButton(panel, back.name, back.picture, tone::SUN, anchor::BOTTOM, {0, 150});
    button.clicked += Bind(menu, &Media::PlayButtonSound);
    button.clicked += Bind(menu, back.start);
    return AddPanelAnimator(panel, false);
}

void BuildMediaHub(Object& scene) {
    auto& menu = AddScreen<Media>(scene, scene_name::WORLD);
    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::LOUNGE);
    menu.MainAnimator = AddMainPanel(canvas, menu);
    menu.sehenAnimator = AddSubPanel(
        canvas, menu, {"BackFromSehen", &Media::BackFromSehen, "close", "Zum Sehen"}, {530, 500},
        {{"StartAktuelleSeundung", &Media::StartAktuelleSeundung, "episode", "Aktuelle Sendung"},
         {"StartFilme", &Media::StartFilme, "films", "Trovellen"},
         {"StartZufallssendung", &Media::StartZufallssendung, "random_episode", "Sendungsmixer"}});
    menu.hoerenAnimator = AddSubPanel(
        canvas, menu, {"BackFromHoeren", &Media::BackFromHoeren, "close", "Zum Hören"}, {420, 400},
        {{"StartAktuelleSeundungHoeren", &Media::StartAktuelleSeundungHoeren, "episode_audio",
          "Aktuelle Sendung"},
         {"StartRadio", &Media::StartRadio, "stories", "Hörgeschichten"},
         {"StartEinschlafPodcast", &Media::StartEinschlafPodcast, "bedtime", "Einschlafpodcast"},
         {"StartKiroZoomPodcast", &Media::StartKiroZoomPodcast, "kirozoom", "KiroZoom"}});
    AddBackButton(canvas, menu);
}

/// While its entry waits, the robot rolls in, dances and rolls on.
Animator& AddRobotParade(Object& canvas) {
    // The parade is as long as the menu's wait. The fixed keys below run up to 3 s, so ROBOT_WAIT
    // has to stay above that for the key times to keep rising.
    constexpr float END = GameSelectMenu::ROBOT_WAIT;
    constexpr float OFF_SCREEN = 1600;
    const Color clear = palette::DEEP.WithAlpha(0), dim = palette::DEEP.WithAlpha(0.75f);
    auto& dimmer = AddFill(canvas, "Dimmer").Add<Panel>(clear);
    Object& robot = AddImage(canvas, "app/cast/robot", anchor::BOTTOM, {-OFF_SCREEN, 20}, 1.7f);
    auto& voice = robot.Add<AudioSource>(AudioClip{"app/hubs/robot_parade"});
    // Offsets from the robot's resting place at x -1600: 1600 brings it to the middle, and twice
    // that, 3200, takes it to 1600 on the far side.
    const Vec2 middle{OFF_SCREEN, 0}, hop{OFF_SCREEN, 110};
    return robot.Add<Animator>().AddState("Away").AddOneShot(
        "Parade",
        Clip{END}
            .At(0, [&voice] { voice.Play(); })
            .Tint(dimmer, {{0, clear}, {0.4f, dim}, {END - 0.3f, dim}, {END, clear}})
            .Move(robot, {{0, {0, 0}},
                          {1.1f, middle},
                          {1.3f, middle},
                          {1.5f, hop},
                          {1.7f, middle},
                          {1.9f, hop},
                          {2.1f, middle},
                          {2.5f, middle},
                          {END, middle * 2.f}})
            .Turn(robot,
                  {{0, 0}, {0.5f, 6}, {1.1f, -7}, {1.5f, 10}, {1.9f, -10}, {2.3f, 0}, {3, 7}, {END, 0}}));
}

void BuildGamesHub(Object& scene) {
    using Games = GameSelectMenu;
    auto& menu = AddScreen<Games>(scene, scene_name::WORLD);
    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::SEABED);
    Object& panel = AddFill(canvas, "Games");
    AddHeading(panel, "Spiele", 420);
    std::vector<Entry<Games>> entries;
    for (const GameEntry& game : Games::ENTRIES)
        entries.push_back({game.name, game.start, game.picture, game.caption});
    // Naming Games explicitly is needed: it lets the vector convert to a span, whereas deduction
    // from the vector would find no match.
    AddEntries<Games>(panel, menu, {0, -66}, 3, {440, 400}, entries);
    menu.panelAnimator = AddPanelAnimator(panel, false);
    // An entry of this name has to exist in Games::ENTRIES, so a rename there must be followed
    // here. The parade is an extra listener beside the entry's own start method.
    panel.FindNamed("StartDizozodoGame")->Get<Button>().clicked +=
        Bind(AddRobotParade(canvas), &Animator::SetTrigger, "Parade");
    AddBackButton(canvas, menu).clicked += Bind(menu, &Games::TrackBack);
}

}  // namespace

void AddHubScenes(SceneCatalogue& scenes) {
    scenes.Add({scene_name::MEDIA_HUB, BuildMediaHub});
    scenes.Add({scene_name::GAMES_HUB, BuildGamesHub});
}

}  // namespace kiro
