#include "media/services/scenes/player_screen.h"

#include "app/frame/furniture.h"
#include "app/widgets/kit.h"
#include "engine/animation/animator.h"
#include "engine/video/full_screen_player.h"

namespace kiro::media {
namespace {

/// How much of the back control stays when the others have faded.
constexpr float BACK_ALPHA = 0.45f;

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
    /// Shown until there is a picture, which a piece of audio never has.
    Ref<Object> waiting;

private:
    void OnLateFrame() override {
        const Stream& stream = player->Played();
        pauseIcon->name = stream.Paused() ? "play_arrow" : "pause";
        buffered->Owner().anchors.max.x = stream.BufferedShare();
        played->Owner().anchors.max.x = knob->anchors.min.x = knob->anchors.max.x = stream.PlayedShare();
        time->text = Minutes(stream.Time()) + " / " + Minutes(stream.Length());
        back->alpha = std::max(player->controls->alpha, BACK_ALPHA);
        waiting->SetActive(!stream.VideoTexture());
        waiting->FindNamed("Ring")->SetAngle(-180 *
                                             static_cast<float>(std::fmod(Clock::Get().RealTime(), 2)));
    }
};

void AddSeekBar(Object& strip, PlayerDisplay& display) {
    constexpr float THICKNESS = 26;
    Object& bar = AddFill(strip, "Seek", {.left = 210, .right = 350});
    const auto addTrack = [&](Color color) -> Panel& {
        const float cap = -THICKNESS / 2;
        return bar.AddChild("Track")
            .Stretch({anchor::LEFT, anchor::RIGHT}, Margins::All(cap))
            .Add<Panel>(color, Panel::ROUND);
    };
    addTrack(palette::INK_TINT);
    display.buffered = addTrack(palette::STONE_SHADE);
    display.played = addTrack(palette::SUN);
    display.knob = AddBox(bar, "Knob", anchor::LEFT, {0, 0}, {130, 130});
    display.knob->Add<Image>("app/cast/kiro_face");

    const auto seek = [&bar, player = display.player](const Pointer& pointer) {
        player->Seek(InverseLerp(bar.Box().min.x, bar.Box().max.x, pointer.In(bar).x));
    };
    auto& area = bar.Add<TouchArea>();
    area.pressed += seek;
    area.dragged += seek;
}

void AddControls(Object& canvas, PlayerDisplay& display) {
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

void DressFullScreenPlayer(Object& canvas) {
    auto& player = canvas.Get<FullScreenPlayer>();
    auto& display = canvas.Add<PlayerDisplay>();
    display.player = player;

    canvas.Add<Panel>(BLACK);
    display.waiting = AddLoadingIcon(canvas);
    // The scene's clock stands still, and animators with it.
    display.waiting->Get<Animator>().SetEnabled(false);
    player.picture = AddFill(canvas, "Picture").Add<Image>();
    AddControls(canvas, display);

    Button& back = AddBackButton(canvas);
    back.clicked += Bind(player, &FullScreenPlayer::Close);
    display.back = back.Owner().Add<CanvasGroup>();
}

CanvasGroup& AddPlayerOverlay(Object& scene) {
    Object& canvas = AddCanvas(scene, "BlendeForVideoPlayer", canvas_order::POP_UP - 1);
    canvas.Add<Panel>(BLACK);
    canvas.Add<Blocker>();
    auto& overlay = canvas.Add<CanvasGroup>();
    overlay.SetShown(false);
    return overlay;
}

}  // namespace kiro::media
