/*
 * Builds the parts that the screens share: camera, curtain, pop-ups, loading icon, status icons
 * and back button. The builders add objects below the one they are given and hand back what a
 * caller may want to connect further. A pop-up is put together in steps, a dimmed canvas with a
 * card, a notice on the card, then an explanation on the notice, and its component receives the
 * pieces it has to switch. The connection pop-up is not made along with the curtain: the Preloader
 * is given its builder as a template.
 */
#include "app/frame/furniture.h"

#include "analytics/native_bridges.h"
#include "analytics/webtrekk_manager.h"
#include "app/frame/pop_ups.h"
#include "app/frame/status_ui.h"
#include "engine/animation/animator.h"
#include "engine/ui/layouts.h"

namespace kiro {
namespace {

/// The square in the top left corner that the back control has to itself.
constexpr float BACK_CORNER = 2 * CORNER_INSET;

/// Dims the screen and returns a card on it. Only the back control can still be touched.
Object& AddPopUpCard(Object& canvas, Action hide) {
    AddFill(canvas, "Dimmer").Add<Panel>(palette::NIGHT.WithAlpha(0.5f));
    // Two blockers form an L around the corner: this one starts right of the square and the next
    // one below it. If CORNER_INSET were 50, the square would measure 100 by 100, and a touch at
    // 60, 60 from the corner would pass both. A single blocker over the whole screen would cut off
    // the back control too.
    AddFill(canvas, "Blocker", {.left = BACK_CORNER}).Add<Blocker>();
    AddFill(canvas, "Blocker", {.top = BACK_CORNER}).Add<Blocker>();
    Object& card = AddCard(canvas, "Card", anchor::CENTRE, {0, 20}, {1180, 560});
    // The card pops up: from 0.8 of its size it grows slightly too large, 1.03 at 0.18 seconds,
    // and settles at 1 when the clip ends. The button below is a child of the card and scales
    // along.
    card.Add<Animator>(Clip{0.3f}.Scale(card, {{0, 0.8f}, {0.18f, 1.03f}, {0.3f, 1}}));
    AddRoundButton(card, "Hide", "check", tone::FOREST, anchor::BOTTOM, {0, 0}, 170).clicked +=
        std::move(hide);
    return card;
}

// The notice fills the card as an object of its own, so that one card can hold several and each
// can be switched as a whole, with picture, badge and texts.
Object& AddNotice(Object& card, const char* picture, std::string icon, std::string heading) {
    Object& notice = AddFill(card, "Notice");
    AddImage(notice, picture, anchor::LEFT, {230, -170}, 1.05f);
    Object& badge = AddBox(notice, "Badge", anchor::TOP_LEFT, {350, -110}, {140, 140});
    badge.Add<Panel>(palette::CORAL, Panel::ROUND);
    AddIcon(badge, std::move(icon), palette::PAPER, 96);
    AddText(notice, std::move(heading),
            {.size = 62, .color = palette::INK, .bold = true, .alignment = anchor::LEFT}, anchor::TOP_RIGHT,
            {-380, -120}, {640, 100});
    return notice;
}

// AddText gives back the text component, but the pop-up switches objects, hence the step to its
// owner.
Object& AddExplanation(Object& notice, std::string text) {
    return AddText(notice, std::move(text),
                   {.size = 44, .color = palette::INK, .alignment = anchor::TOP_LEFT}, anchor::TOP_RIGHT,
                   {-380, -315}, {640, 280})
        .Owner();
}

void BuildConnectionPopUp(Object& object) {
    auto& popUp = object.Add<OfflineMode>();
    Object& card =
        AddPopUpCard(AddCanvas(object, "Canvas", canvas_order::POP_UP), Bind(popUp, &OfflineMode::Hide));
    popUp.NoInternet = AddNotice(card, "app/cast/kiro_sad", "cloud_off", "Keine Verbindung");
    popUp.description_internet = AddExplanation(
        *popUp.NoInternet,
        "Dein Gerät ist gerade nicht im Internet. Frag einen Erwachsenen, ob er dir helfen kann.");
    // Lies in exactly the same place as the explanation before it, so the two are alternatives and
    // would overlap if shown together.
    popUp.description_vantor = AddExplanation(
        *popUp.NoInternet,
        "Kiro kann gerade nichts laden. Das liegt nicht an dir. Versuch es später noch einmal!");
    popUp.SlowInternet = AddNotice(card, "app/cast/kiro_sleep", "hourglass_bottom", "Das dauert zu lange");
    AddExplanation(*popUp.SlowInternet,
                   "Das Internet ist gerade sehr langsam. Versuch es gleich noch einmal!");
}

// The tag serves as the object's name and as its tag, so each pop-up needs a different one to be
// found.
void AddVideoPopUp(Object& scene, const char* tag, std::string icon, std::string heading, std::string text) {
    Object& object = scene.AddChild(tag);
    object.tag = tag;
    auto& popUp = object.Add<NoInternetVideo>();
    popUp.canvas = AddCanvas(object, "Canvas", canvas_order::POP_UP);
    // The action holds the component by reference, which therefore has to live as long as the
    // button. Both belong to the same object, the button further down in its canvas.
    Object& card = AddPopUpCard(*popUp.canvas, [&popUp] {
        MenuSoundManager::PlayButtonPressed();
        popUp.Hide();
    });
    AddExplanation(AddNotice(card, "app/cast/kiro_sad", std::move(icon), std::move(heading)),
                   std::move(text));
    // Comes last, once the canvas is set and filled, so that the pop-up starts out hidden.
    popUp.Hide();
}

Object& AddStatusIcon(Object& row, std::string icon) {
    Object& badge = AddBox(row, "Badge", anchor::CENTRE, {0, 0}, {64, 64});
    badge.Add<Panel>(palette::INK.WithAlpha(0.65f), Panel::ROUND);
    AddIcon(badge, std::move(icon), palette::PAPER, 42);
    // The badge starts switched off; the caller passes the returned object to StatusUI.
    badge.SetActive(false);
    return badge;
}

}  // namespace

Camera& AddCamera(Object& scene, Color background, float halfHeight) {
    Object& object = scene.AddChild("Camera", {0, 0, -10});
    object.tag = "MainCamera";
    auto& camera = object.Add<Camera>();
    camera.background = background;
    camera.halfHeight = halfHeight;
    return camera;
}

Object& AddLoadingIcon(Object& parent) {
    constexpr Color BUBBLES[]{palette::CORAL, palette::SUN, palette::LAGOON, palette::BERRY};
    constexpr int COUNT = 12;
    Object& icon = parent.AddChild("LoadingIcon");
    Object& ring = icon.AddChild("Ring");
    for (int i = 0; i < COUNT; ++i) {
        // Spreads the bubbles evenly on a circle of radius 150, 30 degrees apart: number 0 sits at
        // the top, number 3 a quarter turn on at -90. Their size grows from 12 to 34, which makes
        // the ring look like a trail, and the colours repeat after four.
        const Vec2 place = AngleAxis(-360.f * i / COUNT, FORWARD) * UP * 150.f;
        AddBox(ring, "Bubble", anchor::CENTRE, place, Vec2{12 + 2.f * i})
            .Add<Panel>(BUBBLES[i % 4], Panel::ROUND);
    }
    Object& face = AddBox(icon, "Face", anchor::CENTRE, {0, 0}, {230, 230});
    face.Add<Image>("app/cast/kiro_face");
    // Both movements end in the pose they began with, the face at -6 degrees and the ring after
    // one full turn, so the loop of two seconds has no visible jump. The face is not a child of
    // the ring and so doesn't spin with it.
    icon.Add<Animator>(Clip{2}
                           .Loop()
                           .Turn(face, {{0, -6}, {1, 6}, {2, -6}})
                           .Easing(Ease::LINEAR)
                           .Turn(ring, {{0, 0}, {2, -360}}));
    return icon;
}

// AddCurtain calls this already; a scene that calls both gets two sound managers.
void AddMenuSounds(Object& scene) {
    Object& object = scene.AddChild("MenuSoundManager");
    object.Add<MenuSoundManager>();
}

Preloader& AddCurtain(Object& scene) {
    AddMenuSounds(scene);
    Object& canvas = AddCanvas(scene, "Preloader", canvas_order::CURTAIN);
    // DefaultMenu looks for this tag when its screen starts and takes the Preloader from the
    // object, so tag and component have to stay together here.
    canvas.tag = "Preloader";
    canvas.Add<Panel>(CURTAIN_COLOR);
    canvas.Add<Blocker>();
    auto& curtain = canvas.Add<Preloader>();
    curtain.cg = canvas.Add<CanvasGroup>();
    curtain.LoadingIcon = AddLoadingIcon(canvas);
    // Passes the function itself without calling it, so no connection pop-up exists yet after this
    // line.
    curtain.NoInternetTemplate = BuildConnectionPopUp;
    return curtain;
}

void AddVideoPopUps(Object& scene) {
    AddVideoPopUp(
        scene, NoInternetVideo::NO_INTERNET, "cloud_off", "Keine Verbindung",
        "Dafür braucht Kiro das Internet, und das klappt gerade nicht. Versuch es später noch einmal!");
    AddVideoPopUp(scene, NoInternetVideo::NO_WLAN, "wifi_off", "Kein WLAN",
                  "Das geht nur im WLAN. Deine Eltern können das in den Einstellungen ändern.");
}

void AddLastingServices(Object& parent) {
    // Called for its effect, the result is not used: a service that Get has to make drops events
    // until it starts a frame later, so it is made here ahead of the first event.
    WebtrekkManager::Get();

    Object& canvas = AddCanvas(parent, "StatusUI", canvas_order::STATUS);
    // The row has no width of its own and its pivot on the left, so the icons spread to the right
    // from 12. Its middle lies at 44 and half its height is 32, which leaves 12 below as well.
    // With both icons shown, the second starts at 12 + 64 + 10 = 86.
    Object& row = AddBox(canvas, "Icons", anchor::BOTTOM_LEFT, {12, 44}, {0, 64});
    row.pivot = anchor::LEFT;
    row.Add<Stack>(Stack::Direction::ACROSS, 10);
    canvas.Add<iOSStatusBar>();
    auto& status = canvas.Add<StatusUI>();
    status.NoInternet = AddStatusIcon(row, "wifi_off");
    status.Mute = AddStatusIcon(row, "volume_off");
}

// Attaches no action; the caller does that. The button sits CORNER_INSET from both edges, half of
// BACK_CORNER, and so within the square that pop-ups leave free.
Button& AddBackButton(Object& canvas) {
    return AddRoundButton(canvas, "Back", "arrow_back", tone::CORAL, anchor::TOP_LEFT,
                          {CORNER_INSET, -CORNER_INSET});
}

// Adds the sound first and then the way back, which closes the curtain and loads the previous
// scene after a delay. Both actions are bound to the menu, so it has to outlive the button, and
// its m_PreviousScene must be set by the time the scene is loaded.
Button& AddBackButton(Object& canvas, DefaultMenu& menu) {
    Button& button = AddBackButton(canvas);
    button.clicked += Bind(menu, &DefaultMenu::PlayButtonSound);
    button.clicked += Bind(menu, &DefaultMenu::Back);
    return button;
}

}  // namespace kiro
