/*
 * Lays out the menu in which a wakeboard mode is chosen: three picture cards in a row, with a
 * shelf for the track length below the first two and one for the stars below the third. Buttons
 * are bound to methods of the menu, and the texts, markers and badge that it has to change are
 * stored in its fields. The menu component is therefore created before everything that refers to
 * it.
 */
#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/ambience.h"
#include "app/widgets/backdrop.h"
#include "app/widgets/motions.h"
#include "app/widgets/panel_animator.h"
#include "games/small/wakeboard/scenes/wakeboard_scenes.h"
#include "games/small/wakeboard/wakeboard_select_menu.h"

namespace kiro::small {

namespace {

using Menu = WakeboardSelectMenu;

constexpr Vec2 MODE_CARD{520, 490};
constexpr float MODE_SPACING = 560;
constexpr float MODE_Y = 70;
constexpr Vec2 SHELF{1080, 190};
constexpr float SHELF_Y = -320;

Sprite Art(const std::string& id) {
    return "small/wakeboard_menu/" + id;
}

Object& AddMode(Object& panel, Menu& menu, int column, std::string name, void (Menu::*start)(),
                const char* picture, std::string caption) {
    // Column 1 is the middle: columns 0, 1 and 2 lie at x = -560, 0 and 560. Cards 520 wide leave
    // gaps of 40.
    Button& button = AddPictureButton(panel, std::move(name), Art(picture), std::move(caption),
                                      anchor::CENTRE, {(column - 1) * MODE_SPACING, MODE_Y}, MODE_CARD);
    button.clicked += Bind(menu, start);
    // The face is returned so that more can be laid on the card, as the monthly one does with its
    // number and badge.
    return FaceOf(button);
}

/// Under the two training cards.
void AddLengths(Object& panel, Menu& menu) {
    constexpr const char* PICTURES[]{"short", "medium", "long"};
    constexpr Vec2 KEY{180, 146};
    // Centred between columns 0 and 1 at x = -280, the shelf runs from -820 to 260, flush with the
    // outer edges of both cards.
    Object& shelf = AddCard(panel, "Lengths", anchor::CENTRE, {-MODE_SPACING / 2, SHELF_Y}, SHELF);
    // The tier picks the marker, the picture and the value sent to SetTrackLength, so the order of
    // PICTURES has to match the tiers. The keys stand at 124, 328 and 532.
    for (int tier = 0; tier < 3; ++tier) {
        const Vec2 position{124 + 204 * tier, 0};
        // Added before its button and larger by 22 by 26, so that it shows as a rim around the
        // key.
        Object& marker = AddBox(shelf, "Marker", anchor::LEFT, position - Vec2{0, 3}, KEY + Vec2{22, 26});
        marker.Add<Panel>(palette::SUN, 40);
        menu._trackLengthMarker[tier] = marker;
        Button& button =
            AddBlankButton(shelf, fmt::format("SetTrackLength:{}", tier),
                           {palette::SKY_TINT, palette::SKY_SHADE}, anchor::LEFT, position, KEY, 30);
        AddImage(FaceOf(button), Art(PICTURES[tier]));
        button.clicked += Bind(menu, &Menu::SetTrackLength, tier);
    }
    menu._trackLengthLabel = AddText(shelf, "", {.size = 50, .color = palette::INK, .bold = true},
                                     anchor::RIGHT, {-222, 0}, {410, 140});
}

void AddMonthly(Object& panel, Menu& menu) {
    Object& card = AddMode(panel, menu, 2, "StartMonthlyTrack", &Menu::StartMonthlyTrack, "monthly",
                           "Strecke des Monats");
    // On the calendar in the picture.
    menu.monthText = AddText(card, "", {.size = 130, .color = palette::INK, .bold = true}, anchor::CENTRE,
                             {-112, 24}, {200, 170});
    Object& badge = AddImage(card, Art("new_badge"), anchor::TOP_RIGHT, {-30, -24});
    Pulse(badge, Vec2{1.12f}, 1.4f);
    menu.NewMonthlyTrackImage = badge.Get<Image>();

    // As wide as a mode card, it runs from 300 to 820 and keeps the same gap of 40 to the lengths
    // shelf.
    Object& shelf = AddCard(panel, "Stars", anchor::CENTRE, {MODE_SPACING, SHELF_Y}, {MODE_CARD.x, SHELF.y});
    AddImage(shelf, "small/wakeboard/star", anchor::CENTRE, {-90, 2}, 0.76f);
    menu.stars = AddText(shelf, "", {.size = 100, .color = palette::INK, .bold = true}, anchor::CENTRE,
                         {90, 0}, {190, 150});
}

}  // namespace

void BuildWakeboardSelect(Object& scene) {
    auto& menu = AddScreen<Menu>(scene, scene_name::GAMES_HUB);
    AddAmbience(scene, AMBIENT::WAKEBOARD);
    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::BEACH);
    AddHeading(canvas, "Wakeboard", 520);

    Object& fading = AddFill(canvas, "Fading");
    // The fade works on the outer object and the movement on the panel inside it, so the two can
    // run independently. Heading and back button hang from the canvas and take part in neither.
    menu.panelAnimatorFade = AddPanelAnimator(fading, false);
    Object& panel = AddFill(fading, "Modes");
    menu.panelAnimatorMove = AddPanelAnimator(panel, false);
    AddMode(panel, menu, 0, "StartTraining", &Menu::StartTraining, "training", "Training");
    AddMode(panel, menu, 1, "StartMultiplayerTraining", &Menu::StartMultiplayerTraining, "two_players",
            "Zu zweit");
    AddMonthly(panel, menu);
    AddLengths(panel, menu);
    AddBackButton(canvas, menu);
}

}  // namespace kiro::small
