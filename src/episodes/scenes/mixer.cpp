/*
 * Builds the screen of the random programme: a tiled kitchen, a film strip with one place per
 * film, a cart that marks the film in turn, and the controls. Nearly everything that moves or
 * changes is handed to one `ZufallssendungManager`, which keeps tiles, dimmers and dice in arrays
 * under the same tile number. Presses run back to it through the bound buttons and through each
 * tile's gate.
 */
#include "episodes/scenes/mixer.h"

#include "app/frame/furniture.h"
#include "app/navigation/hierachy_tracker.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/kiro_puppet.h"
#include "app/widgets/motions.h"
#include "episodes/mixer/zufallssendung_manager.h"
#include "episodes/mixer/zufallssendung_mixer_controller.h"
#include "media/services/scenes/player_screen.h"
#include "media/services/scenes/tiles.h"

namespace kiro::episodes {

namespace {

using Manager = ZufallssendungManager;

constexpr Vec2 TILE{256, 256};
constexpr float TILE_GAP = 14;
constexpr float ROW_Y = 20;
constexpr float STRIP_HEIGHT = 344;
constexpr float COUNTER_HEIGHT = 70;
/// Enough to reach both edges of the widest screen.
constexpr float HALF_WIDEST = 1300;

float TileX(int tile) {
    // Centres the row on the strip. With seven films and a step of 256 + 14 = 270, tile 0 lies at
    // -810, tile 3 at 0 and tile 6 at 810. Dividing by 2.f would keep an even number of tiles
    // centred too.
    return (tile - (Manager::FILMS - 1) / 2.f) * (TILE.x + TILE_GAP);
}

void AddKitchen(Object& canvas) {
    constexpr float WALL_TILE = 180;
    // Starting at a half tile puts the middle of the canvas in the middle of a wall tile: the
    // nearest joints are at -90 and 90.
    for (float x = -7.5f * WALL_TILE; x < HALF_WIDEST; x += WALL_TILE) {
        AddBox(canvas, "Joint", anchor::CENTRE, {x, 0}, {6, 1500}).Add<Panel>(palette::PAPER.WithAlpha(0.6f));
    }
    for (float y = -4 * WALL_TILE; y <= 4 * WALL_TILE; y += WALL_TILE) {
        AddBox(canvas, "Joint", anchor::CENTRE, {0, y}, {2 * HALF_WIDEST, 6})
            .Add<Panel>(palette::PAPER.WithAlpha(0.6f));
    }
    for (float x = -1200; x < HALF_WIDEST; x += 480)
        AddImage(canvas, "episodes/mixer/bunting", anchor::TOP, {x, 4});
    // The box is centred on the bottom edge, so half of it lies below the screen; that is why the
    // height is doubled to show 70 units. The edge below works alike and shows 28 of its 56.
    AddBox(canvas, "Counter", anchor::BOTTOM, {0, 0}, {2 * HALF_WIDEST, 2 * COUNTER_HEIGHT})
        .Add<Panel>(palette::EARTH_TINT);
    AddBox(canvas, "Edge", anchor::BOTTOM, {0, 0}, {2 * HALF_WIDEST, 56}).Add<Panel>(palette::EARTH);

    AddImage(canvas, "episodes/mixer/bowl", anchor::BOTTOM, {-760, 44}, 0.85f);
    Object& chef = AddImage(canvas, "episodes/mixer/chef", anchor::BOTTOM, {740, 44}, 0.66f);
    // A negative width mirrors the chef. Multiplying keeps the scale of 0.66 that the picture was
    // given.
    chef.localScale.x *= -1;
    Sway(chef, 1.5f, 4);
}

Object& AddFilmStrip(Object& canvas) {
    Object& strip = AddBox(canvas, "Strip", anchor::CENTRE, {0, ROW_Y}, {2 * HALF_WIDEST, STRIP_HEIGHT});
    strip.Add<Panel>(palette::INK).shadow = SHADOW;
    for (float x = -HALF_WIDEST; x < HALF_WIDEST; x += 54) {
        for (float side : {-1.f, 1.f}) {
            // The two rows of holes lie 344 / 2 - 22 = 150 units above and below the middle of the
            // strip.
            AddBox(strip, "Hole", anchor::CENTRE, {x, side * (STRIP_HEIGHT / 2 - 22)}, {28, 20})
                .Add<Panel>(palette::SKY_TINT, 6);
        }
    }
    return strip;
}

/// A film's tile that only the programme plays.
media::FilmUI& AddTile(Object& place, Manager& manager) {
    // The rim is taken off on both sides, and the height follows from the remaining width at 16:9.
    constexpr float PICTURE_WIDTH = TILE.x - 2 * media::TILE_RIM;
    Object& object = place.AddChild("FilmUI");
    auto& tile = object.Add<media::FilmUI>();
    Object& card = media::DressTile(tile, TILE, {PICTURE_WIDTH, PICTURE_WIDTH * 9 / 16});
    card.FindNamed("Like")->SetActive(false);
    // The picture's own button is off, so a press on the tile's picture starts nothing by itself.
    tile.thumbnail->Owner().Get<Button>().SetEnabled(false);
    tile.titel->style.size = 30;
    tile.titel->Owner().size.x += 2 * media::TILE_RIM;
    tile.viewdImage = AddImage(card, "media/tile/watched", anchor::TOP_LEFT, {38, -38}, 0.7f);
    // The gate passes the film's address to the manager and returns its answer. It holds the
    // manager by reference, so the manager must live as long as the tile.
    tile.gate = [&manager](const std::string& url) { return manager.PlayVideo(url); };
    // While the tile is inactive, the empty panel and the film symbol of its place can be seen.
    object.SetActive(false);
    return tile;
}

void AddPlace(Object& strip, Manager& manager, int tile) {
    constexpr float RADIUS = 40;
    Object& place = AddBox(strip, "Place", anchor::CENTRE, {TileX(tile), 0}, TILE);
    AddFill(place, "Empty", Margins::All(4)).Add<Panel>(palette::INK_TINT, RADIUS);
    AddIcon(place, "movie", palette::INK, 120);
    manager.FilmUIs[tile] = AddTile(place, manager);

    // Later children lie over earlier ones, so the dimmer has to follow the tile. The negative
    // margin lets it reach 2 units past the place on each side, which leaves no bright rim.
    Object& dimmer = AddFill(place, "Dimmer", Margins::All(-2));
    dimmer.Add<Panel>(palette::INK, RADIUS);
    manager.InactiveBlends[tile] = dimmer.Add<CanvasGroup>();
    // The dimmer starts fully clear; a group's alpha fades it without touching the panel's colour.
    manager.InactiveBlends[tile]->alpha = 0;

    Object& die = AddBox(place, fmt::format("Reroll:{}", tile), anchor::BOTTOM, {0, -78}, {112, 112});
    die.Add<Image>("episodes/mixer/die");
    auto& roll = die.Add<Animator>().AddOneShot("Roll", Clip{0.5f}.Turn(die, {{0, 0}, {0.5f, -360}}));
    auto& button = die.Add<Button>();
    button.clicked += Bind(roll, &Animator::SetTrigger, "Roll");
    // The die passes on the same tile number under which it is kept in `RerollBtns`, so a reroll
    // changes the place above it.
    button.clicked += Bind(manager, &Manager::Reroll, tile);
    manager.RerollBtns[tile] = die;
}

/// Kiro in his cart, who rolls along the strip to the film that is next.
Animator& AddMarker(Object& strip) {
    Object& marker = AddBox(strip, "Marker", anchor::TOP, {TileX(0), 0}, {}).SetScale(0.72f);
    AddLivingKiro(marker, {0, 14}, 72, &KiroPuppet::Standing);
    AddImage(marker, "episodes/mixer/cart");

    auto& animator = marker.Add<Animator>();
    // Each stop has a single position, measured from the first tile: for tile 2 that is -270 + 810
    // = 540. The ride itself comes from the blend out of the previous state, and the turn then
    // rocks the cart to a halt.
    const auto stop = [&](const std::string& name, int tile, float seconds) {
        const Clip halt = Clip{0.7f}
                              .Move(marker, {{0, {TileX(tile) - TileX(0), 0}}})
                              .Turn(marker, {{0, 0}, {0.15f, 7}, {0.45f, -5}, {0.7f, 0}});
        animator.AddState(name, halt).AddTransition({.to = name, .trigger = name, .blend = seconds});
    };
    stop("Abort", 0, 0.6f);
    for (int tile = 0; tile < Manager::FILMS; ++tile) stop(fmt::format("Step{}", tile + 1), tile, 0.9f);
    // One step past the last film brings the cart back to the first tile. It gets 2 seconds, as
    // the way back spans the whole row.
    stop(fmt::format("Step{}", Manager::FILMS + 1), 0, 2);
    return animator;
}

void AddControls(Object& canvas, Manager& manager) {
    Object& blender = AddImage(canvas, "episodes/mixer/blender", anchor::BOTTOM, {-480, 40}, 0.58f);
    blender.name = "GenerateRandomVideos";
    auto& mix = blender.Add<Button>();
    mix.clicked += Bind(blender.Add<ZufallssendungMixerController>(), &ZufallssendungMixerController::Whirr);
    mix.clicked += Bind(manager, &Manager::GenerateRandomVideos);

    Button& play = AddPillButton(canvas, "StartPlaylist", "play_arrow", "Abspielen", tone::CORAL,
                                 anchor::BOTTOM, {0, 150}, {540, 170});
    play.clicked += MenuSoundManager::PlayButtonPressed;
    play.clicked += Bind(manager, &Manager::StartPlaylist);
    manager.StatusLabel = play.Owner().FindBelow<Label>();
    Object& symbol = play.Owner().FindBelow<Icon>()->Owner();
    // The pause symbol fills the area of the play symbol, on a disc in the button's own colour
    // that hides it. Switching this one object on or off therefore changes the symbol.
    manager.PauseBtn = AddFill(symbol, "Pause");
    manager.PauseBtn->Add<Panel>(tone::CORAL.face, Panel::ROUND);
    manager.PauseBtn->Add<Icon>("pause", tone::CORAL.symbol);
}

}  // namespace

void BuildMixer(Object& scene) {
    DefaultMenu& menu = AddScreen(scene, scene_name::MEDIA_HUB);
    menu.m_autoFadeOut = false;
    auto& tracker = menu.Owner().Add<HierachyTracker>();
    tracker._menu = menu;
    AddCamera(scene, palette::SKY);
    AddVideoPopUps(scene);

    Object& canvas = AddCanvas(scene);
    AddKitchen(canvas);
    // The manager comes before the strip, because the tiles and dice are bound to it while they
    // are being built.
    auto& manager = scene.AddChild("ZufallssendungManager").Add<Manager>();
    Object& strip = AddFilmStrip(canvas);
    for (int tile = 0; tile < Manager::FILMS; ++tile) AddPlace(strip, manager, tile);
    manager.MarkerAnimator = AddMarker(strip);
    manager.BlendeForVideoPlayer = media::AddPlayerOverlay(scene);
    AddControls(canvas, manager);
    AddHeading(canvas, "Sendungsmixer");
    AddBackButton(canvas, menu).clicked += Bind(tracker, &HierachyTracker::TrackBack);
}

}  // namespace kiro::episodes
