/*
 * Builds the film library's scene and ties its parts together: the menu that lets films play, the
 * wall that loads and shows them, and the filter that reports to both. The components are made
 * first, because the tile template and the filter point at them. The decoration follows, placed
 * around one opening whose edges are also the curtains' inner edges. Tiles are not made here; the
 * wall's OnStart calls for them once the scene runs.
 */
#include "media/films/scenes/mediathek_scene.h"

#include "app/frame/furniture.h"
#include "app/navigation/hand_offs.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/kiro_puppet.h"
#include "media/films/mediathek_manager.h"
#include "media/films/mt_menu.h"
#include "media/films/scenes/film_filter.h"
#include "media/library/scenes/library_parts.h"
#include "media/services/scenes/tiles.h"

// A little cinema: the wall of films slides past between two curtains.
namespace kiro::media {
namespace {

/// From the middle of the canvas to each curtain's edge.
constexpr float HALF_OPENING = 720;
/// To where the pieces that come in rows reach on either side: past the edge of the widest screen.
constexpr float REACH = 1600;
/// How high the room is that the wall needs. A higher canvas shows the pelmet and the seats.
constexpr float ROOM_HEIGHT = 1080;

void AddCurtains(Object& canvas) {
    constexpr float FOLD = 96;
    Object& curtain = canvas.AddChild("Curtains").Stretch({anchor::BOTTOM, anchor::TOP});
    for (const float side : {-1.f, 1.f}) {
        // The folds' middles run from 768 to 1536 in steps of 96, nine on each side. The first
        // one's inner edge is then at 768 - 48 = 720, the edge of the opening.
        for (float x = HALF_OPENING + FOLD / 2; x < REACH; x += FOLD) {
            // The extra unit on each side makes a fold 98 wide at a spacing of 96, so neighbours
            // overlap and no gap shows.
            Object& fold =
                curtain.AddChild("Fold").Stretch({{0, 0}, {0, 1}}, {-FOLD / 2 - 1, -20, -FOLD / 2 - 1, 40});
            fold.localPosition.x = side * x;
            fold.Add<Image>("media/cinema/fold", Image::Fit::STRETCH);
        }
    }
}

void AddStars(Object& canvas) {
    // The fixed seed gives the same sky each time. The order of the draws matters too: one more
    // draw would move all later stars.
    Random random{7};
    for (int i = 0; i < 48; ++i) {
        const Vec2 place{random.Float(-HALF_OPENING, HALF_OPENING), random.Float(-0.5f, 0.55f) * ROOM_HEIGHT};
        Object& star = AddImage(canvas, "media/cinema/star", anchor::CENTRE, place, random.Float(0.3f, 0.8f));
        star.Get<Image>().color.a = 0.45f;
        Twinkling(star, random);
    }
}

void AddRow(Object& canvas, const Sprite& piece, float y) {
    // The piece's own width is the step, so the row has no gaps; a width of zero would keep the
    // loop from ending.
    for (float x = -REACH; x <= REACH; x += piece.size.x) AddImage(canvas, piece, anchor::CENTRE, {x, y});
}

void AddAudience(Object& canvas) {
    AddLivingKiro(AddBox(canvas, "Kiro", anchor::BOTTOM_LEFT, {125, 34}, {0, 0}), {0, 0}, 72,
                  &KiroPuppet::Sitting);
    Object& popcorn = AddImage(canvas, "media/cinema/popcorn", anchor::BOTTOM_RIGHT, {-115, 28});
    // The swing begins and ends at -4, so the loop has no jump.
    popcorn.Add<Animator>(
        Clip{3}.Loop().PosedAt(ORNAMENT_POSES).Turn(popcorn, {{0, -4}, {1.5f, 4}, {3, -4}}));
    popcorn.Add<PixelSteps>().inPlace = true;
}

CanvasGroup& AddNoFilmsDialog(Object& room) {
    Object& card = AddCard(room, "NoFilms", anchor::CENTRE, {0, 0}, {1000, 680});
    AddImage(card, "media/cinema/nothing_found", anchor::CENTRE, {0, 110});
    AddText(card, "Keine Filme gefunden", {.size = 68, .color = palette::INK, .bold = true}, anchor::BOTTOM,
            {0, 190}, {900, 100});
    AddText(card, "Tippe auf die Lupe und such noch einmal!", {.size = 44, .color = palette::INK},
            anchor::BOTTOM, {0, 95}, {900, 70});
    return card.Add<CanvasGroup>();
}

void BuildFilmLibrary(Object& scene) {
    auto& menu = AddScreen<MTMenu>(scene, scene_name::MEDIA_HUB);
    auto& wall = scene.AddChild("MediathekManager").Add<MediathekManager>();
    auto& filter = AddFilmFilter(scene);
    filter.menu = menu;
    filter.manager = wall;
    wall.FilterMenu = filter;
    wall.filmUITemplate = [&menu](Object& object) {
        FilmUI& tile = BuildFilmTile(object);
        // The lambda outlives this function. That works because menu is a reference to the
        // component and not a local object; the component has to live as long as the tiles.
        tile.gate = [&menu](const std::string& url) { return menu.PlayVideo(url); };
        tile.liked += Bind(menu, &MTMenu::UpdateLieblingsfilmeBtn);
    };

    Object& canvas = AddCanvas(scene);
    canvas.Add<Panel>(palette::NIGHT).bottomColor = palette::DEEP_SHADE;
    AddStars(canvas);
    Object& opening = canvas.AddChild("Opening").Stretch({anchor::BOTTOM, anchor::TOP},
                                                         {.left = -HALF_OPENING, .right = -HALF_OPENING});
    opening.Add<ClipBox>();
    Object& room = AddBox(opening, "Room", anchor::CENTRE, {0, 0}, {2 * HALF_OPENING, ROOM_HEIGHT - 24});
    AddWall(room, wall, wall.Owner().Add<MTInputController>());
    wall.noFilmsDialog = AddNoFilmsDialog(room);

    AddCurtains(canvas);
    AddRow(canvas, "media/cinema/swag", ROOM_HEIGHT / 2 + 125);
    AddRow(canvas, "media/cinema/seat_row", -ROOM_HEIGHT / 2 - 115);
    AddAudience(canvas);
    AddFilterSign(canvas);
    AddLibraryControls(scene, canvas, menu, wall);
}

}  // namespace

void AddFilmLibraryScene(SceneCatalogue& scenes) {
    scenes.Add({.name = "Mediathek", .build = BuildFilmLibrary, .prepareStart = [] {
                    HubStart::s_startParameter = HubStart::StartParameter::SEHEN;
                }});
}

}  // namespace kiro::media
