/*
 * Builds the time machine's views: the cockpit monitor, the full-screen view and the help dialog.
 * The builders create objects under a given parent, bind their buttons to methods of the
 * controller and store references to what they made in its fields. Objects added later lie over
 * earlier ones, so the order of the calls is also the order of the layers. Two small components go
 * on working afterwards, late in the frame: one copies a label's text, the other hides what is
 * covered. The controller's yearLabel has to be set before AddMonitor runs.
 */
#include <functional>

#include "engine/ui/layouts.h"
#include "timemachine/scenes/staging.h"

namespace kiro::timemachine {
namespace {

using Controller = ZQ_MainController;

constexpr Color VEIL = palette::NIGHT.WithAlpha(0.62f);

/// Shows what another label says.
class Echo : public Component {
public:
    // Keeps its own copy of the reference, so the label has to exist when the Echo is made; a
    // later change of the controller's field does not reach it.
    explicit Echo(Ref<Label> echoed) : original(echoed) {}

private:
    // Copying late lets a text that was set in OnFrame show in the same frame. The owner needs a
    // Label of its own.
    void OnLateFrame() override { Owner().Get<Label>().text = original->text; }

    Ref<Label> original;
};

// Adds a round button that plays the soft click and calls an operation without arguments. It
// returns the object and not the button, so that callers can hide it.
Object& AddControl(Object& parent, Controller& controller, std::string name, void (Controller::*operation)(),
                   std::string icon, Tone tone, Vec2 anchorPoint, Vec2 position,
                   float diameter = MAIN_CONTROL) {
    Button& button =
        AddRoundButton(parent, std::move(name), std::move(icon), tone, anchorPoint, position, diameter);
    button.clicked += MenuSoundManager::PlaySoftButtonPressed;
    button.clicked += Bind(controller, operation);
    return button.Owner();
}

/// Two buttons in one place, of which the pause is hidden.
std::pair<Ref<Object>, Ref<Object>> AddPlayAndPause(Object& parent, Controller& controller, Vec2 position,
                                                    float diameter) {
    Object& play = AddControl(parent, controller, "PlayVideo", &Controller::PlayVideo, "play_arrow",
                              tone::CORAL, anchor::CENTRE, position, diameter);
    Object& pause = AddControl(parent, controller, "PauseVideo", &Controller::PauseVideo, "pause",
                               tone::CORAL, anchor::CENTRE, position, diameter);
    // Both buttons have the same place and size, so just one of them may be active at a time.
    pause.SetActive(false);
    return {play, pause};
}

/// Puts away what is below its object while a picture lies over it: what nobody sees is then neither drawn
/// again as it moves nor drawn coarse when the camera flies near.
class HiddenWhileCovered : public Component {
public:
    explicit HiddenWhileCovered(std::function<bool()> isCovered) : covered(std::move(isCovered)) {}

private:
    // Asks again in each late frame and sets every direct child to the answer, so a child cannot
    // be kept hidden on its own here. Components on the owner itself, such as its panel, are left
    // as they are.
    void OnLateFrame() override {
        const bool shown = !covered();
        for (int i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).SetActive(shown);
    }

    std::function<bool()> covered;
};

// An image counts as covering only if its object and all parents are active, the component is on
// and it has a sprite. Transparency is not looked at.
bool ShowsPicture(const Image& image) {
    return image.Owner().ActiveInHierarchy() && image.IsActive() && image.sprite;
}

/// What the screen shows between two clips: a whirl around the counting year.
Object& AddWarpPicture(Object& screen, Controller& controller) {
    Object& warp = AddFill(screen, "Warp");
    warp.Add<Panel>(palette::NIGHT);
    warp.Add<ClipBox>();
    // The whirl comes before the badge, so that the year lies over it.
    AddWhirl(warp, {0, 0}, 1.5f);
    Object& badge = AddCard(warp, "Year", anchor::CENTRE, {0, 0}, {250, 110});
    badge.Get<Panel>().radius = Panel::ROUND;
    badge.Add<Label>("", TextStyle{.size = 78, .color = palette::INK, .bold = true});
    // Echo writes into the Label of the same object, which the line before has added.
    badge.Add<Echo>(controller.yearLabel);
    return warp;
}

// Stacks three layers in the display: the blank card, the film and the still. It returns the group
// whose alpha tells AddMonitor how far the display has been faded in.
CanvasGroup& AddPicture(Object& screen, Controller& controller) {
    Object& display = AddFill(screen, "Display");
    controller.Display = AddSwitchedFade(display, 0.25f);
    // Seen only where a clip does not come.
    Object& blank = AddFill(display, "Blank", Margins::All(3));
    blank.Add<Panel>(palette::PAPER_TINT);
    AddImage(blank, "app/cast/kiro_think", anchor::CENTRE, {0, -150});

    Object& video = AddFill(display, "Video");
    // The film is shown whole, even if that leaves edges free, while the still below fills the
    // area and may be cropped.
    Image& film = video.Add<Image>(Sprite{}, Image::Fit::CONTAIN);
    controller.videoContentRawImage = film;
    controller.videoplayer = video.Add<VideoPlayer>();
    Image& still = AddFill(display, "Thumbnail").Add<Image>(Sprite{}, Image::Fit::COVER);
    controller.thumbnail = still;
    // Added last, because the condition needs both images. It captures Refs, since capturing the
    // references by value would copy the images themselves and the copies would never get a
    // sprite.
    blank.Add<HiddenWhileCovered>(
        [film = Ref{&film}, still = Ref{&still}] { return ShowsPicture(*film) || ShowsPicture(*still); });
    return display.Get<CanvasGroup>();
}

// The touch area fills the screen, and the veil and the controls are its children. The veil is
// made first, so that it dims the picture but not the buttons.
void AddCockpitControls(Object& screen, Controller& controller) {
    Object& area = AddFill(screen, "ShowHideCockpitUI");
    area.Add<TouchArea>().clicked += Bind(controller, &Controller::ShowHideCockpitUI);
    controller.Cockpit.ShowUIButton = area;
    controller.Abblende = AddFill(area, "Abblende");
    controller.Abblende->Add<Panel>(VEIL);

    Object& controls = AddFill(area, "CockpitUI");
    controller.Cockpit.UI = controls.Add<CanvasGroup>();
    controller.Cockpit.CurrentTitleLabel = AddText(
        controls, "", {.size = 46, .color = palette::SUN, .bold = true}, anchor::TOP, {0, -60}, {780, 70});
    controller.CurrentDescriptionLabel =
        AddText(controls, "", {.size = 38, .color = palette::PAPER}, anchor::BOTTOM, {0, 80}, {780, 130});
    // The tie fills both fields from the returned pair. With centres at -110 and 110 and a
    // diameter of 164, the play and fullscreen buttons have 56 between them.
    std::tie(controller.Cockpit.PlayButton, controller.Cockpit.PauseButton) =
        AddPlayAndPause(controls, controller, {-110, 24}, 164);
    AddControl(controls, controller, "ShowTimeMachine", &Controller::ShowTimeMachine, "fullscreen", tone::SEA,
               anchor::CENTRE, {110, 24}, 164);
}

/// Black on two sides of the picture, which is as large as fits the screen.
Object& AddBars(Object& frame, Rect first, Rect second) {
    Object& bars = AddFill(frame, "Bars");
    // The bars start invisible; the clips in AddBlackBars fade the whole group in.
    bars.Add<CanvasGroup>().SetShown(false);
    for (const Rect& span : {first, second}) bars.AddChild("Bar").Stretch(span).Add<Panel>(BLACK);
    return bars;
}

// Makes two pairs of bars around a frame with the picture's proportions, and an animator with one
// trigger for each pair.
Animator& AddBlackBars(Object& canvas) {
    Object& frame = AddFill(canvas, "SchwarzeBalken");
    frame.Add<AspectFit>(AspectFit::Mode::INSIDE_PARENT, PICTURE_SIZE.x / PICTURE_SIZE.y);
    // Spans are in parts of the frame, so each bar reaches one whole frame height beyond its edge.
    // If the frame is 600 high on a canvas of 1000, the gaps of 200 are well covered.
    Object& aboveAndBelow = AddBars(frame, {{0, 1}, {1, 2}}, {{0, -1}, {1, 0}});
    Object& atTheSides = AddBars(frame, {{-1, 0}, {0, 1}}, {{1, 0}, {2, 1}});
    // Either pair stays invisible until 0.2 seconds and is fully black at 0.6, when the clip ends.
    return frame.Add<Animator>()
        .AddTriggered("Off")
        .AddTriggered("On", Clip{0.6f}.Fade(aboveAndBelow, {{0.2f, 0}, {0.6f, 1}}))
        .AddTriggered("On_iPhone11", Clip{0.6f}.Fade(atTheSides, {{0.2f, 0}, {0.6f, 1}}));
}

void AddProgress(Object& controls, Controller& controller) {
    // The track sits 130 left of the middle, to leave room for the duration beyond its right end.
    Object& track = AddBox(controls, "Progress", anchor::BOTTOM, {-130, 290}, {1100, 22});
    track.Add<Panel>(palette::PAPER.WithAlpha(0.35f), Panel::ROUND);
    controller.head = AddFill(track, "Head").Add<Panel>(palette::SUN, Panel::ROUND);
    // The head has the size of the whole track; its fill amount, from 0 to 1, is what shows the
    // progress.
    controller.head->fillAmount = 0;
    controller.durationLabel = AddText(track, "", {.size = 44, .color = palette::PAPER, .bold = true},
                                       anchor::RIGHT, {150, 2}, {260, 70});
}

}  // namespace

// The card is 64 larger than the picture, which leaves 32 on each side: 16 of card, then 16 of
// bezel, then the screen.
void AddMonitor(Object& cockpit, Controller& controller) {
    Object& frame = AddCard(cockpit, "Monitor", anchor::CENTRE, PICTURE_CENTRE, PICTURE_SIZE + 64.f);
    AddFill(frame, "Bezel", Margins::All(16)).Add<Panel>(palette::NIGHT_SHADE, 28);
    Object& screen = AddBox(frame, "Screen", anchor::CENTRE, {0, 0}, PICTURE_SIZE);
    Object& warp = AddWarpPicture(screen, controller);
    // AddPicture runs inside the capture, so the display is created after the warp and lies over
    // it. The warp's children stay active while the display is even slightly transparent, or a
    // fade would show an empty ground.
    warp.Add<HiddenWhileCovered>(
        [display = Ref{&AddPicture(screen, controller)}] { return display->alpha >= 1; });
    // Comes last, so that the controls lie over the display and get the touches.
    AddCockpitControls(screen, controller);
}

// Adds the bars first and the controls over them. Two touch areas are nested: the outer one calls
// ShowZoomedInUI, the inner one, which belongs to the controls, calls ShowHideZoomedInUI.
void AddFullScreenView(Object& canvas, Controller& controller) {
    controller.SchwarzeBalken = AddBlackBars(canvas);

    auto& area = AddFill(canvas, "ShowZoomedInUI").Add<TouchArea>();
    area.clicked += Bind(controller, &Controller::ShowZoomedInUI);
    LeaveDragsToLever(area);
    // The controls below are children of this area, so the whole view starts switched off with it.
    area.Owner().SetActive(false);
    controller.ZoomedIn.ShowUIButton = area.Owner();

    Object& controls = AddFill(area.Owner(), "ShowHideZoomedInUI");
    controls.Add<Panel>(VEIL.WithAlpha(0.5f));
    controls.Add<TouchArea>().clicked += Bind(controller, &Controller::ShowHideZoomedInUI);
    controller.ZoomedIn.UI = controls.Add<CanvasGroup>();

    AddControl(controls, controller, "HideTimeMachine", &Controller::HideTimeMachine, "fullscreen_exit",
               tone::SEA, anchor::TOP_LEFT, {CORNER_INSET, -CORNER_INSET});
    controller.ZoomedIn.CurrentTitleLabel = AddHeading(controls, "", 1200);
    Object& year =
        AddCard(controls, "Year", anchor::TOP_RIGHT, {-170, -CORNER_INSET + 10}, {250, 110}, palette::SUN);
    // Here the controller gets the label itself, whereas the badge on the monitor echoes another
    // one.
    controller.CurrentYearLabel =
        year.Add<Label>("", TextStyle{.size = 68, .color = palette::INK, .bold = true});

    std::tie(controller.ZoomedIn.PlayButton, controller.ZoomedIn.PauseButton) =
        AddPlayAndPause(controls, controller, {-120, 130}, 200);
    AddControl(controls, controller, "StopVideo", &Controller::StopVideo, "stop", tone::INK, anchor::CENTRE,
               {120, 130}, 200);
    controller.UIOverlay =
        AddImage(controls, "timemachine/cockpit/swipe", anchor::CENTRE, {0, -110}).Add<CanvasGroup>();
    AddProgress(controls, controller);
    // The second button is in the middle: links 0, 1 and 2 land at -440, 0 and 440, and a width of
    // 400 leaves gaps of 40. The row is centred only for three neighbours.
    for (int link = 0; link < ZQ_ContentData::NEIGHBORS; ++link) {
        Button& button =
            AddTagButton(controls, controller, link, anchor::BOTTOM, {(link - 1) * 440, 132}, {400, 180});
        controller.ZoomedIn.LinkButtons[link] = button;
        // The text is an object somewhere below the button that AddTagButton has just built, so it
        // is looked up there.
        controller.ZoomedIn.LinkTagLabels[link] = button.Owner().FindBelow<Label>();
    }
}

void AddHelp(Object& canvas, Controller& controller) {
    // Makes a button that always asks for the same state, one to open the help and one to close
    // it. The value becomes part of the name, as in "ShowHideHilfe:true", which keeps the two
    // apart. Without the written return type the lambda would return a copy of the object.
    const auto addSwitch = [&](Object& parent, bool show, std::string icon, Tone tone, Vec2 anchorPoint,
                               Vec2 position) -> Object& {
        Button& button = AddRoundButton(parent, fmt::format("ShowHideHilfe:{}", show), std::move(icon), tone,
                                        anchorPoint, position);
        button.clicked += MenuSoundManager::PlayButtonPressed;
        button.clicked += Bind(controller, &Controller::ShowHideHilfe, show);
        return button.Owner();
    };
    // Only the opening switch is stored; the closing one belongs to the card and comes and goes
    // with the dialog.
    controller.HilfeButton =
        addSwitch(canvas, true, "question_mark", tone::SUN, anchor::TOP_RIGHT, Vec2{-CORNER_INSET});
    controller.Hilfe = AddDialogLayer(canvas, "Hilfe");

    Object& card = AddCard(controller.Hilfe->Owner(), "Card", anchor::CENTRE, {0, -10}, {1540, 740});
    AddText(card, "So reist du durch die Zeit", {.size = 62, .color = palette::INK, .bold = true},
            anchor::TOP, {0, -76}, {1300, 90});
    const std::pair<const char*, const char*> steps[]{
        {"timemachine/cockpit/help_lever", "Wische zur Seite und halte fest: Die Jahre sausen vorbei."},
        {"timemachine/cockpit/help_buttons", "Drück einen bunten Knopf: Du reist zu diesem Thema."},
        {"timemachine/cockpit/help_screen", "Tippe auf den Film: Du kannst ihn anhalten oder groß machen."},
    };
    // Three columns at x -490, 0 and 490. The texts are 440 wide, which leaves 50 between them,
    // and are aligned at the top so that short and long ones begin at the same height.
    for (float x = -490; const auto& [picture, text] : steps) {
        AddImage(card, picture, anchor::CENTRE, {x, 60});
        AddText(card, text, {.size = 38, .color = palette::INK, .alignment = anchor::TOP}, anchor::CENTRE,
                {x, -205}, {440, 160});
        x += 490;
    }
    AddControl(card, controller, "RestartScene", &Controller::RestartScene, "replay", tone::AMBER,
               anchor::BOTTOM, {-110, -10});
    addSwitch(card, false, "check", tone::FOREST, anchor::BOTTOM, {110, -10});
}

}  // namespace kiro::timemachine
