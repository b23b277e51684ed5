// A giant radio: the wall of tiles slides past in its window.
#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/backdrop.h"
#include "app/widgets/kit.h"
#include "engine/core/chance.h"
#include "media/audio/scenes/audio_parts.h"
#include "media/library/scenes/library_parts.h"
#include "media/library/tile_grid.h"

namespace kiro::media {
namespace {

constexpr Vec2 RADIO_SIZE{1480, 1044};
constexpr float RADIO_RIM = 24;
constexpr float DIAL_HEIGHT = 112;

// What differs from one section's radio to the next: the words on the dial, the colours of the
// case and the scenery behind it.
struct SectionLook {
    const char* title;
    Tone radio;
    /// Without one it is night.
    std::optional<Backdrop> place;
};

// In the order of `AudioSection::Podcast`.
constexpr SectionLook LOOKS[] = {
    {"Die Sendung zum Hören", tone::CORAL, Backdrop::LOUNGE},
    {"Einschlafen mit Kiro", tone::BERRY, std::nullopt},
    {"KiroZoom", tone::FOREST, Backdrop::MEADOW},
    {"Hörgeschichten", tone::LAGOON, Backdrop::BEACH},
};

/// Returns its window.
Object& AddRadio(Object& canvas, const SectionLook& look) {
    Object& radio = AddBox(canvas, "Radio", anchor::CENTRE, {0, 4}, RADIO_SIZE);
    AddImage(radio, "media/listening/radio_top", anchor::TOP, {0, -8});
    for (const float x : {-520.f, 520.f}) {
        AddBox(radio, "Foot", anchor::BOTTOM, {x, -14}, {160, 90}).Add<Panel>(palette::INK, 30);
    }
    AddBox(radio, "Shade", anchor::BOTTOM, {0, 60}, {RADIO_SIZE.x, 140}).Add<Panel>(look.radio.rim, 70);
    // Four strips, since what the window hides would still take time to draw.
    for (const Margins& strip : {Margins{.bottom = RADIO_SIZE.y - 200}, Margins{.top = RADIO_SIZE.y - 140}}) {
        // The margin is what the strip leaves free of the height of 1044: 844 below makes the
        // upper strip 200 high, and 904 above makes the lower one 140.
        AddFill(radio, "Body", strip).Add<Panel>(look.radio.face, 70);
    }
    // Leaves each side strip 24 + 4 = 28 wide. The 4 beyond the rim reach under the window, so no
    // gap shows at its edge.
    const float across = RADIO_SIZE.x - RADIO_RIM - 4;
    for (const Margins& strip : {Margins{0, 70, across, 70}, Margins{across, 70, 0, 70}}) {
        AddFill(radio, "Body", strip).Add<Panel>(look.radio.face);
    }

    // This is 58 below the radio's top edge, close to the middle of the 112 that the window leaves
    // free for the dial.
    Object& dial = AddBox(radio, "Dial", anchor::TOP, {0, -DIAL_HEIGHT / 2 - 2}, {760, 82});
    dial.Add<Panel>(palette::PAPER, Panel::ROUND);
    AddFill(dial, "Title").Add<Label>(look.title, TextStyle{.size = 54, .color = palette::INK, .bold = true});
    for (const float side : {-1.f, 1.f}) {
        AddImage(dial, "media/listening/grille", anchor::CENTRE, {side * 490, 0});
        Object& knob = AddImage(dial, "media/listening/knob", anchor::CENTRE, {side * 645, 0});
        // `side` flips the sign, so the two knobs turn against each other. Each ends at the angle
        // it began with, and the loop does not jump.
        knob.Add<Animator>(Clip{7}
                               .Loop()
                               .PosedAt(ORNAMENT_POSES)
                               .Turn(knob, {{0, 40 * side}, {3.5f, -40 * side}, {7, 40 * side}}));
        knob.Add<PixelSteps>().inPlace = true;
    }

    // The window keeps the rim on three sides and the dial's height above, which leaves 1480 - 48
    // = 1432 by 1044 - 136 = 908.
    Object& window = AddFill(radio, "Window", {RADIO_RIM, DIAL_HEIGHT, RADIO_RIM, RADIO_RIM});
    window.Add<Panel>(palette::INK, 46).bottomColor = palette::INK_TINT;
    Object& inside = AddFill(window, "Inside");
    // The clipping sits on the box that is returned, so what a caller adds there is cut off at the
    // window's edges.
    inside.Add<ClipBox>();
    return inside;
}

/// What peeps in of the neighbouring slides is too small to be tapped on purpose.
void ShieldNeighbours(Object& view) {
    // The strip as a share of the view's width, because `Stretch` counts in shares of the parent.
    // With a share of 0.05 the blockers would cover -1 to 0.05 and 0.95 to 2, so they also reach a
    // full width past each side.
    const float peeping = AUDIO_GRID.peeping / AUDIO_GRID.View().Size().x;
    view.AddChild("Blocker").Stretch({{-1, 0}, {peeping, 1}}).Add<Blocker>();
    view.AddChild("Blocker").Stretch({{1 - peeping, 0}, {2, 1}}).Add<Blocker>();
}

void AddDownloadsButton(Object& canvas, AudioMTMenu& menu) {
    const ViewButton downloads =
        AddViewButton(canvas, "ToggleDownloadedAudio", "media/listening/downloaded", 2);
    downloads.button.clicked += Bind(menu, &AudioMTMenu::ToggleDownloadedAudio);
    menu.downloadedCanvasGroup = downloads.group;
    // The pairing runs crosswise: `MachDownloadedAn` takes the `off` face and `MachDownloadedAus`
    // the `on` face.
    menu.MachDownloadedAn = downloads.off;
    menu.MachDownloadedAus = downloads.on;
    menu.DownloadsButton = downloads.button.Owner();
}

/// A podcast is not filtered: the other two buttons move up in the filter button's place.
void LeaveOutFilter(AudioMTMenu& menu) {
    menu.FilterButton->SetActive(false);
    // The downloads button has to move first. Once the favourites button has moved, its old place
    // is lost and both would land on the filter button's.
    menu.DownloadsButton->localPosition = menu.LieblingsButton->localPosition;
    menu.LieblingsButton->localPosition = menu.FilterButton->localPosition;
}

// Menu, wall and input controller are made first, since the later parts are bound to them. The
// section must already be chosen, as it decides the look and whether there is a filter.
void BuildAudioLibrary(Object& scene) {
    auto& menu = AddScreen<AudioMTMenu>(scene, scene_name::MEDIA_HUB);
    auto& wall = scene.AddChild("AudioMediathekManager").Add<AudioMediathekManager>();
    menu.inputController = wall.Owner().Add<AudioMTInputController>();
    // Wraps a tile's builder so that a like on any tile built with it reaches the menu. The wall
    // keeps the result beyond this function, so the menu has to live as long as the wall builds
    // tiles.
    const auto tilesOf = [&menu](auto build) {
        return [&menu, build](Object& object) {
            build(object).liked += Bind(menu, &AudioMTMenu::UpdateLieblingsfilmeBtn);
        };
    };
    wall.BooksPerSlide = 6;
    wall.filmUITemplate = tilesOf(BuildAudioTile);
    wall.filmUIFeatureTemplate = tilesOf(BuildFeatureTile);
    wall.FilterMenu = AddAudioFilter(scene);

    // The podcast's number is the index, so a new podcast needs its row at the same place in
    // `LOOKS`.
    const SectionLook& look = LOOKS[static_cast<int>(*AudioSection::_currentPodcast)];
    Object& canvas = AddCanvas(scene);
    // The cast drops the backdrop's result, because both branches must have one type and
    // `AddNightSky` returns nothing.
    look.place ? void(AddBackdrop(canvas, *look.place)) : AddNightSky(canvas);
    ShieldNeighbours(AddWall(AddRadio(canvas, look), wall, *menu.inputController));
    wall.DefaultThumbnail = "media/listening/placeholder";
    // Nothing plays here: he waits for a story to be chosen.
    AddListener(canvas, anchor::BOTTOM_LEFT, {118, 70}, 0.66f);

    AddLibraryControls(scene, canvas, menu, wall);
    AddDownloadsButton(canvas, menu);
    // Both buttons are taken from what `AddLibraryControls` has set up. `LeaveOutFilter` moves all
    // three buttons, so it follows once they are known.
    menu.FilterButton = wall.FilterButton->Owner();
    menu.LieblingsButton = menu.lieblingsCanvasGroup->Owner();
    if (*AudioSection::hasFeature) LeaveOutFilter(menu);

    menu.infoPanel = AddDetailsPanel(scene);
    menu.infoPanel->wall = wall;
    menu.infoPanel->scrollInput = menu.inputController;
    menu.androidPlayer = AddAudioPlayer(scene);
    menu.androidPlayer->menu = menu;
}

}  // namespace

// The box has no size, so its point is where the feet stand at any scale. The caller switches
// between waiting and nodding with the "Playing" flag of the animator returned.
Animator& AddListener(Object& parent, Vec2 anchorPoint, Vec2 feet, float scale) {
    Object& kiro = AddBox(parent, "Listener", anchorPoint, feet, {0, 0}).SetScale(scale);
    AddImage(kiro, "media/listening/listener_body");
    Object& head = AddImage(kiro, "media/listening/listener_head", anchor::CENTRE, {0, 114});
    kiro.Add<PixelSteps>().inPlace = true;
    head.Add<PixelSteps>();
    Clip nodding = Clip{1.6f}.Loop();
    nodding.Turn(head, {{0, -8}, {0.8f, 8}, {1.6f, -8}}).Turn(kiro, {{0, -2}, {0.8f, 2}, {1.6f, -2}});
    Clip waiting =
        Clip{3}.Loop().PosedAt(ORNAMENT_POSES).Move(head, {{0, {0, 0}}, {1.5f, {0, -4}}, {3, {0, 0}}});
    for (const float side : {-1.f, 1.f}) {
        Object& note = AddImage(kiro, "app/scenery/white_note", anchor::CENTRE, {side * 90, 330}, 0.7f);
        note.Get<Image>().color = side < 0 ? palette::SUN : palette::CORAL;
        // The left note drifts 30 to the left and 50 up, the right one 30 to the right and 90 up.
        // Both are invisible at 0 and at 1.6 seconds, which hides the jump back to the start.
        nodding.Move(note, {{0, {0, 0}}, {1.6f, {side * 30, 70 + side * 20}}})
            .Fade(note, {{0, 0}, {0.5f, 1}, {1.6f, 0}});
        // Holds the notes invisible while he waits; a change in the middle of a nod could
        // otherwise leave one hanging in the air.
        waiting.Fade(note, {{0, 0}});
    }
    return kiro.Add<Animator>()
        .AddState("Waiting", waiting)
        .AddState("Nodding", nodding)
        .AddTransition({.from = "Waiting", .to = "Nodding", .flag = "Playing"})
        .AddTransition({.from = "Nodding", .to = "Waiting", .flag = "Playing", .flagIs = false});
}

void AddNightSky(Object& parent) {
    constexpr int STARS = 40;
    Object& sky = AddFill(parent, "NightSky");
    sky.Add<Panel>(palette::NIGHT).bottomColor = palette::INK_TINT;
    // The fixed seed gives the same sky each time. All stars draw from this one sequence, so an
    // extra draw in the loop would shift those after it.
    Random random{3};
    for (int i = 0; i < STARS; ++i) {
        // Heights begin at 0.4, so the lower two fifths of the sky stay empty.
        const Vec2 place{random.Float(0, 1), random.Float(0.4f, 1)};
        Object& star = AddImage(sky, "app/scenery/white_sparkle", place, {0, 0}, random.Float(0.25f, 0.6f));
        star.Get<Image>().color = palette::SUN_TINT.WithAlpha(0.7f);
        Twinkling(star, random);
    }
}

void AddAudioLibraryScene(SceneCatalogue& scenes) {
    // The start preparation chooses a section because the build reads the current one.
    scenes.Add({.name = "AudioMediathek", .build = BuildAudioLibrary, .prepareStart = [] {
                    HubStart::s_startParameter = HubStart::StartParameter::HOEHREN;
                    AudioSection::ChooseSection(AudioSection::Podcast::RADIO);
                }});
}

}  // namespace kiro::media
