/*
 * Hangs the news billboards and the Advent decoration on places that the scene marks by name, so
 * those places must exist before `HangBillboards` runs. Each billboard is a canvas in the world
 * with an `AktuellesLitfass`, whose data type tells which news belongs on it. The helpers build
 * the pictures, labels and buttons and hand them to that component, which keeps references to
 * them.
 */
#include "episodes/scenes/billboards.h"

#include "app/frame/furniture.h"
#include "app/services/seasons.h"
#include "app/widgets/motions.h"
#include "episodes/news/aktuelles_init_manager.h"
#include "episodes/news/aktuelles_litfass.h"
#include "episodes/news/aktuelles_season_controller.h"
#include "world/scenes/billboard_places.h"

namespace kiro::episodes {

namespace {

namespace place = world::place;
using enum NewsSource::DataType;

// Callers get a plain reference and no sign of a missing place, so a name passed here has to be in
// the scene.
Object& PlaceNamed(Object& scene, const char* name) {
    return *Ref<Object>{scene.FindNamed(name)};
}

/// A billboard on a canvas that fills its place.
AktuellesLitfass& AddBillboard(Object& scene, const char* placeName, NewsSource::DataType type) {
    Object& spot = PlaceNamed(scene, placeName);
    Object& canvas = spot.AddChild("Billboard");
    // The place is measured in world units and the canvas in art units; the conversion lets the
    // contents use the same sizes as an ordinary screen.
    canvas.size = spot.size * ART_PER_WORLD_UNIT;
    canvas.Add<Canvas>(Canvas::Space::WORLD);
    auto& billboard = canvas.Add<AktuellesLitfass>();
    billboard.dataType = type;
    return billboard;
}

Image& AddPicture(Object& box) {
    auto& picture = box.Add<Image>("world/village/poster", Image::Fit::COVER);
    picture.radius = 8;
    return picture;
}

void AddPoster(Object& scene, const char* placeName, NewsSource::DataType type) {
    AktuellesLitfass& poster = AddBillboard(scene, placeName, type);
    poster.DynamicImage = AddPicture(poster.Owner());
}

void AddBanner(Object& scene) {
    AktuellesLitfass& banner = AddBillboard(scene, place::BANNER, FLUGZEUG);
    banner.DynamicText = banner.Owner().Add<Label>(
        "Hallo, Kiro!", TextStyle{.size = 44, .color = palette::INK, .bold = true, .lineSpacing = 1.05f});
}

void AddWall(Object& scene) {
    AktuellesLitfass& wall = AddBillboard(scene, place::WALL, WAND);
    Object& canvas = wall.Owner();
    // The main menu is looked up once, so it has to be in the scene before the wall is added.
    wall.menu = scene.FindBelow<MainMenu>();
    wall.DynamicTitle =
        AddText(canvas, "Neues von Kiro", {.size = 40, .color = palette::CORAL_SHADE, .bold = true},
                anchor::TOP, {0, -30}, {510, 54});
    // The picture lies left and the text right, at the same height. The box is 268 by 151, which
    // is close to 16:9 and so crops little from a film's still.
    Object& picture = AddBox(canvas, "Picture", anchor::TOP_LEFT, {146, -136}, {268, 151});
    wall.DynamicImage = AddPicture(picture);
    wall.DynamicText =
        AddText(canvas, "Schau bald wieder vorbei!",
                {.size = 30, .color = palette::INK, .alignment = anchor::LEFT, .lineSpacing = 1.1f},
                anchor::TOP_RIGHT, {-126, -136}, {232, 151});

    Button& play =
        AddRoundButton(picture, "PlayVideo", "play_arrow", tone::CORAL, anchor::CENTRE, {}, SMALLEST_CONTROL);
    play.clicked += Bind(wall, &AktuellesLitfass::PlayVideo);
    wall._videoPlayButton = play.Owner();
    // Hidden from the start, so that a wall without a film offers nothing to play; the reference
    // set above lets the billboard show the button.
    wall._videoPlayButton->SetActive(false);

    Button& link = AddPillButton(canvas, "OpenAppLink", "arrow_forward", "Link", tone::FOREST, anchor::BOTTOM,
                                 {0, 42}, {440, SMALLEST_CONTROL});
    link.clicked += Bind(wall, &AktuellesLitfass::OpenAppLink);
    // The label inside the button is kept apart from the button itself, so the words can change
    // while the button stays the same.
    wall._appLinkLabel = link.Owner().FindBelow<Label>();
    wall._appLinkBtn = link.Owner();
    wall._appLinkBtn->SetActive(false);
}

void AddAdvent(Object& scene) {
    constexpr Vec2 WICKS[]{{-0.7f, 0.96f}, {-0.24f, 1.06f}, {0.24f, 1.06f}, {0.7f, 0.96f}};
    Object& roof = PlaceNamed(scene, place::ADVENT).AddChild("Season", Vec2{0, -0.2f});
    auto& season = roof.Add<AktuellesSeasonController>();
    // The dates are worked out once, from the local time at which the scene is built.
    const Seasons::Advent advent = Seasons::AdventAt(Clock::Get().LocalNow());
    season.adventStart = advent.sundays[0];
    season.advent2 = advent.sundays[1];
    season.advent3 = advent.sundays[2];
    season.advent4 = advent.sundays[3];
    season.adventEnd = advent.end;
    season._spriteWithoutSnow = AddSprite(roof, "episodes/advent/flowers").Get<SpriteRenderer>();
    season.spriteRenderer = AddSprite(roof, "episodes/advent/wreath").Get<SpriteRenderer>();
    // Flames and wicks run side by side under one index, so there may be no more flames than the
    // four wicks.
    for (std::size_t i = 0; i < season.flames.size(); ++i) {
        season.flames[i] = Pulse(AddSprite(roof, "episodes/advent/flame", WICKS[i]), {0.9f, 1.15f}, 0.7f);
    }
}

}  // namespace

void HangBillboards(Object& scene) {
    scene.AddChild("AktuellesInitManager").Add<AktuellesInitManager>();
    AddVideoPopUps(scene);
    AddPoster(scene, place::COLUMN, AKTUELLES);
    AddPoster(scene, place::FENCE, ZAUN);
    AddPoster(scene, place::TREE, BAUM);
    AddBanner(scene);
    AddWall(scene);
    AddAdvent(scene);
}

}  // namespace kiro::episodes
