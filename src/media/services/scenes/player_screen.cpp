/*
 * Builds the full-screen player's picture and controls in code and keeps them in step with the
 * stream. The dressing adds a display component first, and the helpers fill in its references as
 * they create the controls; from then on it copies the stream's state into them on each late
 * frame. Input goes the other way: the buttons and the seek bar call the player, and the display
 * shows the outcome when it next reads the stream. It uses its references unchecked, so the
 * dressing must set them all before the first late frame. A separate builder makes the black cover
 * for the screen around a playback.
 */
#include "media/services/scenes/player_screen.h"

#include "app/frame/furniture.h"
#include "app/widgets/kit.h"
#include "engine/animation/animator.h"
#include "engine/video/full_screen_player.h"

namespace kiro::media {
namespace {

/// How much of the back control stays when the others have faded.
constexpr float BACK_ALPHA = 0.45f;
/// The picture of what is listened to, as the audio library's own player frames it.
constexpr Vec2 PICTURE_SIZE{880, 495};
constexpr float PICTURE_RIM = 16;

// Drops fractions and does not roll over into hours: 125.9 seconds give "2:05", and 3725 seconds
// give "62:05".
std::string Minutes(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

/// Keeps the controls' faces true to the stream.
class PlayerDisplay : public Component {
public:
    Ref<FullScreenPlayer> player;
    Ref<Icon> pauseIcon;
    Ref<Panel> buffered;
    Ref<Panel> played;
    Ref<Object> knob;
    Ref<Label> time;
    Ref<CanvasGroup> back;
    /// Shown until there is a picture, or for a piece of audio until it can play.
    Ref<Object> waiting;
    bool listening = false;

private:
    void OnLateFrame() override {
        const Stream& stream = player->Played();
        pauseIcon->name = stream.Paused() ? "play_arrow" : "pause";
        // The track's right anchor is the share itself, so 0.25 stretches it over a quarter of the
        // bar.
        buffered->Owner().anchors.max.x = stream.BufferedShare();
        // Both of the knob's anchors move together, so it slides along without changing its width,
        // while the played track grows.
        played->Owner().anchors.max.x = knob->anchors.min.x = knob->anchors.max.x = stream.PlayedShare();
        time->text = Minutes(stream.Time()) + " / " + Minutes(stream.Length());
        // With the controls at 0.8 the back control is at 0.8 too; with them at 0 it stays at
        // 0.45, so a way out remains visible.
        back->alpha = std::max(player->controls->alpha, BACK_ALPHA);
        waiting->SetActive(listening ? !stream.Ready() : !stream.VideoTexture());
        // One turn takes two seconds: 0.5 gives -90 degrees and 1.5 gives -270, and the jump from
        // -360 to 0 cannot be seen. Real time drives it because the scene's clock stands still.
        waiting->FindNamed("Ring")->SetAngle(-180 *
                                             static_cast<float>(std::fmod(Clock::Get().RealTime(), 2)));
    }
};

void AddSeekBar(Object& strip, PlayerDisplay& display) {
    constexpr float THICKNESS = 26;
    Object& bar = AddFill(strip, "Seek", {.left = 210, .right = 350});
    const auto addTrack = [&](Color color) -> Panel& {
        // A negative margin pushes each edge 13 units beyond its anchor. That gives the track its
        // thickness of 26 and centres its round ends on the shares, so a share of 0 still shows a
        // dot.
        const float cap = -THICKNESS / 2;
        return bar.AddChild("Track")
            .Stretch({anchor::LEFT, anchor::RIGHT}, Margins::All(cap))
            .Add<Panel>(color, Panel::ROUND);
    };
    // Added from back to front: the whole length, what is buffered, what has played, and then the
    // knob.
    addTrack(palette::INK_TINT);
    display.buffered = addTrack(palette::STONE_SHADE);
    display.played = addTrack(palette::SUN);
    display.knob = AddBox(bar, "Knob", anchor::LEFT, {0, 0}, {130, 130});
    display.knob->Add<Image>("app/cast/kiro_face");

    // The handlers hang on the bar's own touch area, so they may refer to the bar; the player is
    // copied into them.
    const auto seek = [&bar, player = display.player](const Pointer& pointer) {
        // Turns the touch into a share of the bar's width: on a bar from -400 to 400, an x of 200
        // gives 0.75.
        player->Seek(InverseLerp(bar.Box().min.x, bar.Box().max.x, pointer.In(bar).x));
    };
    auto& area = bar.Add<TouchArea>();
    area.pressed += seek;
    area.dragged += seek;
}

/// The title and the picture of what is listened to, above the controls.
void AddListeningStage(Object& canvas, const Listening& listening) {
    Object& stage = AddFill(canvas, "Listening");
    // The rim is added on both sides, 912 by 527 in all, so the picture inside keeps exactly its
    // 880 by 495.
    Object& frame = AddCard(stage, "Frame", anchor::CENTRE, {0, 130}, PICTURE_SIZE + 2 * PICTURE_RIM);
    if (listening.picture) {
        auto& picture = AddFill(frame, "Picture", Margins::All(PICTURE_RIM))
                            .Add<Image>(listening.picture, Image::Fit::COVER);
        picture.radius = 30;
    } else {
        AddIcon(frame, "headset", palette::BERRY, 300);
    }
    AddText(stage, listening.title, {.size = 58, .color = palette::PAPER, .bold = true, .lineSpacing = 1.1f},
            anchor::CENTRE, {0, -250}, {1600, 130});
}

void AddControls(Object& canvas, PlayerDisplay& display) {
    // Both anchors lie on the canvas's bottom edge, so the negative top margin reaches upwards:
    // the strip spans from 40 to 180 above it and is 140 high.
    Object& strip = canvas.AddChild("Controls")
                        .Stretch({anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT},
                                 {.left = 40, .top = -180, .right = 40, .bottom = 40});
    strip.Add<Panel>(palette::INK.WithAlpha(0.85f), Panel::ROUND);
    display.player->controls = strip.Add<CanvasGroup>();

    Button& pause = AddRoundButton(strip, "TogglePause", "pause", tone::SUN, anchor::LEFT, {70, 0}, 160);
    pause.clicked += Bind(*display.player, &FullScreenPlayer::TogglePause);
    display.pauseIcon = pause.Owner().FindBelow<Icon>();
    display.time = AddText(strip, "", {.size = 42, .color = palette::PAPER, .bold = true}, anchor::RIGHT,
                           {-160, 0}, {260, 70});
    AddSeekBar(strip, display);
}

}  // namespace

void DressFullScreenPlayer(Object& canvas, const std::optional<Listening>& listening) {
    auto& player = canvas.Get<FullScreenPlayer>();
    auto& display = canvas.Add<PlayerDisplay>();
    // Set before the helpers run, since the controls and the seek bar take the player from the
    // display.
    display.player = player;
    display.listening = listening.has_value();

    canvas.Add<Panel>(listening ? palette::NIGHT : BLACK);
    if (listening) AddListeningStage(canvas, *listening);
    display.waiting = AddLoadingIcon(canvas);
    // The scene's clock stands still, and animators with it.
    display.waiting->Get<Animator>().SetEnabled(false);
    player.picture = AddFill(canvas, "Picture").Add<Image>();
    AddControls(canvas, display);

    Button& back = AddBackButton(canvas);
    back.clicked += Bind(player, &FullScreenPlayer::Close);
    // The back control has a group of its own, outside the strip's, so it need not fade away with
    // the other controls.
    display.back = back.Owner().Add<CanvasGroup>();
}

CanvasGroup& AddPlayerOverlay(Object& scene) {
    // One step below the pop-ups, so that a message about a playback still appears above the
    // black.
    Object& canvas = AddCanvas(scene, "BlendeForVideoPlayer", canvas_order::POP_UP - 1);
    canvas.Add<Panel>(BLACK);
    canvas.Add<Blocker>();
    auto& overlay = canvas.Add<CanvasGroup>();
    overlay.SetShown(false);
    return overlay;
}

}  // namespace kiro::media
