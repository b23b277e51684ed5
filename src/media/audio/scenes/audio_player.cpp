/*
 * Builds the in-app audio player as a pop-up layer on its own canvas: a night sky, a stage with
 * the picture, title, listener and speaker, and the progress bar, times and buttons near the
 * bottom. AddAudioPlayer creates the AudioAndroidPlayer before the stage and controls, because
 * those helpers store what they build in its fields and bind the buttons to its operations. Labels
 * start empty and the picture starts without a sprite, so the player has to fill them.
 */
#include "app/frame/furniture.h"
#include "app/widgets/kit.h"
#include "media/audio/scenes/audio_parts.h"
#include "media/library/scenes/progress_bar.h"

namespace kiro::media {
namespace {

/// The stage is the middle of the screen above the controls; its floor lies this far below its centre.
constexpr Vec2 STAGE_CENTRE{0, 180};
// Heights on the stage are counted from its centre, so the standing figures add their own offset
// to this: the speaker's middle lies at -200 + 96 = -104.
constexpr float FLOOR = -200;

void AddStage(Object& layer, AudioAndroidPlayer& player) {
    Object& stage = layer.AddChild("Stage", STAGE_CENTRE);
    // The card is 32 larger each way than the picture, 912 by 527, and the fill's margin of 16 on
    // each side brings the picture back to exactly 880 by 495.
    Object& frame = AddCard(stage, "Frame", anchor::CENTRE, {0, 50}, PLAYER_PICTURE_SIZE + 32.f);
    player.Thumbnail = AddFill(frame, "Picture", Margins::All(16)).Add<Image>(Sprite{}, Image::Fit::COVER);
    player.Thumbnail->radius = 30;
    player.failureSign = AddCard(frame, "Failure", anchor::CENTRE, {0, 0}, {240, 240}, palette::CORAL);
    player.failureSign->Get<Panel>().radius = Panel::ROUND;
    AddIcon(*player.failureSign, "cloud_off", palette::PAPER, 160);
    player.TitleLabel =
        AddText(stage, "", {.size = 58, .color = palette::PAPER, .bold = true, .lineSpacing = 1.1f},
                anchor::CENTRE, {0, -308}, {1600, 130});

    for (const float x : {-670.f, 670.f}) {
        Object& cloud = AddImage(stage, "app/scenery/sky_cloud", anchor::CENTRE, {x, FLOOR + 56}, 0.9f);
        cloud.Get<Image>().color = palette::BERRY_TINT;
    }
    player.listener = AddListener(stage, anchor::CENTRE, {-670, FLOOR + 96}, 0.92f);
    Object& speaker = AddImage(stage, "media/listening/speaker", anchor::CENTRE, {670, FLOOR + 96}, 0.92f);
    // The first and last angle are both -3, so the loop closes without a jump.
    speaker.Add<Animator>(Clip{4}.Loop().Turn(speaker, {{0, -3}, {2, 3}, {4, -3}}));
    speaker.Add<PixelSteps>().inPlace = true;
}

void AddControls(Object& layer, AudioAndroidPlayer& player) {
    constexpr float ROW = 250;
    AddProgressBar<AudioProgressMarker>(layer, player, 36);
    // `side` sets both the alignment and the place: with x at 0 for the left the box is centred at
    // -650, with x at 1 for the right at 650.
    const auto addTime = [&](Vec2 side) -> Label& {
        return AddText(layer, "", {.size = 50, .color = palette::PAPER, .alignment = side}, anchor::BOTTOM,
                       {(side.x - 0.5f) * 1300, ROW - 70}, {300, 70});
    };
    player.CurrentTimeLabel = addTime(anchor::LEFT);
    player.TimeLeftLabel = addTime(anchor::RIGHT);

    // Play and Pause are both put at {0, ROW} in the same size, so they cover each other unless
    // one of them is switched off.
    const auto addControl = [&](const char* name, const char* icon, auto operation) -> Object& {
        Button& button = AddRoundButton(layer, name, icon, tone::SUN, anchor::BOTTOM, {0, ROW}, 180);
        button.clicked += Bind(player, operation);
        return button.Owner();
    };
    player.PlayBtn = addControl("Play", "play_arrow", &AudioAndroidPlayer::Play);
    player.PauseBtn = addControl("Pause", "pause", &AudioAndroidPlayer::Pause);

    Button& close = AddBackButton(layer);
    close.Owner().name = "StopAudioClip";
    close.clicked += Bind(player, &AudioAndroidPlayer::StopAudioClip);
}

}  // namespace

AudioAndroidPlayer& AddAudioPlayer(Object& scene) {
    Object& layer =
        AddDialogLayer(AddCanvas(scene, "PlayerCanvas", canvas_order::POP_UP), "AudioPlayer").Owner();
    // The night sky fills this layer, so the layer's own panel is not drawn as well.
    layer.Get<Panel>().SetEnabled(false);
    AddNightSky(layer);
    auto& player = layer.Add<AudioAndroidPlayer>();
    AddStage(layer, player);
    AddControls(layer, player);
    player.ScreenSaver = AddDialogLayer(layer, "ScreenSaver");
    // At an alpha of 0.75, a quarter of what lies beneath still comes through.
    player.ScreenSaver->Owner().Get<Panel>().color = palette::NIGHT_SHADE.WithAlpha(0.75f);
    return player;
}

}  // namespace kiro::media
