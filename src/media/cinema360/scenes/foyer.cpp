/*
 * Builds the foyer in which a 360 film is chosen: two posters on a shared panel, a heading, a way
 * back and Kiro looking about. The Video360SelectScreen is created before the posters and the back
 * button, because their clicks are bound to it. It also receives the panel's animator, whose
 * triggers move both posters together.
 */
#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/backdrop.h"
#include "app/widgets/kit.h"
#include "media/cinema360/scenes/cinema_360.h"
#include "media/cinema360/video_360_select_screen.h"

namespace kiro::media {
namespace {

constexpr Vec2 POSTER_SIZE{740, 620};

// Returns the button that covers the whole poster, and the caller binds the film to it. The badge
// and the play sign are mere decoration without a button of their own.
Button& AddPoster(Object& panel, std::string name, const char* picture, std::string title, float x,
                  std::string dimensions) {
    Button& poster = AddPictureButton(panel, std::move(name), picture, std::move(title), anchor::CENTRE,
                                      {x, 30}, POSTER_SIZE);
    Object& badge = AddCard(poster.Owner(), "Badge", anchor::TOP_LEFT, {40, -40}, {130, 130}, palette::SUN);
    badge.SetAngle(10).Get<Panel>().radius = Panel::ROUND;
    AddText(badge, std::move(dimensions), {.size = 60, .color = palette::INK, .bold = true}, anchor::CENTRE,
            {0, 0}, badge.size);
    Object& play =
        AddCard(poster.Owner(), "Play", anchor::BOTTOM_RIGHT, {-90, 90}, {130, 130}, palette::FOREST);
    play.Get<Panel>().radius = Panel::ROUND;
    AddIcon(play, "play_arrow", palette::PAPER, 96);
    return poster;
}

/// Kiro, with a viewer on, looks about.
void AddSpectator(Object& canvas) {
    Object& body = AddImage(canvas, "media/listening/listener_body", anchor::BOTTOM, {0, 20}, 0.8f);
    Object& head = AddImage(canvas, "media/cinema360/spectator", anchor::BOTTOM, {0, 112}, 0.8f);
    // The animator sits on the body but turns the head. The head rests at 12 degrees for 1.5
    // seconds, swings to -12 within one second, rests again until 4 and is back at 12 by 5, where
    // the loop starts anew without a jump.
    body.Add<Animator>(Clip{5}.Loop().Turn(head, {{0, 12}, {1.5f, 12}, {2.5f, -12}, {4, -12}, {5, 12}}));
    head.Add<PixelSteps>().inPlace = true;
}

}  // namespace

void BuildCinemaFoyer(Object& scene) {
    AddCamera(scene, palette::NIGHT);
    auto& menu = AddScreen<Video360SelectScreen>(scene, scene_name::MEDIA_HUB);
    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::LOUNGE);
    AddHeading(canvas, "360°-Kino");

    // The posters are children of this panel so that one scale and one fade act on both. At -430
    // and 430 with a width of 740, they leave a gap of 120 between them.
    Object& panel = AddFill(canvas, "Films");
    AddPoster(panel, "StartDome", "media/cinema360/dome", "Sternenkuppel", -430, "3D").clicked +=
        Bind(menu, &Video360SelectScreen::StartDome);
    AddPoster(panel, "StartZeppelin", "media/cinema360/zeppelin", "Zeppelinflug", 430, "2D").clicked +=
        Bind(menu, &Video360SelectScreen::StartZeppelin);
    // "Waiting" holds the scale of 0.6 at which "Show" begins, so the start has no jump. "Show"
    // overshoots to 1.04 at 0.35 seconds and settles at 1, the scale from which "Hide" shrinks the
    // panel again.
    menu.panelAnimator =
        panel.Add<Animator>()
            .AddState("Waiting", Clip{}.Scale(panel, {{0, 0.6f}}))
            .AddTriggered("Show", Clip{0.5f}.Scale(panel, {{0, 0.6f}, {0.35f, 1.04f}, {0.5f, 1}}))
            .AddTriggered("Hide",
                          Clip{0.4f}.Scale(panel, {{0, 1}, {0.4f, 0.6f}}).Fade(panel, {{0, 1}, {0.4f, 0}}));
    AddSpectator(canvas);

    Button& back = AddBackButton(canvas);
    back.clicked += MenuSoundManager::PlayButtonPressed;
    back.clicked += Bind(menu, &Video360SelectScreen::MyBack);
}

}  // namespace kiro::media
