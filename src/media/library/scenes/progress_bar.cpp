/*
 * Builds the look of a progress bar from the marker positions that the playhead already holds, so
 * these must be set before the call. It then links playhead, fill and player to each other, and
 * only after that moves the playhead to 0.
 */
#include "media/library/scenes/progress_bar.h"

#include "app/widgets/kit.h"

namespace kiro::media {
namespace {

constexpr float TRACK_HEIGHT = 40;
constexpr float RIM = 8;
constexpr float KNOB = 96;

}  // namespace

void DressProgressBar(Object& bar, Playhead& playhead, PlayerControls& player) {
    const Vec2 start = playhead.ProgressMarkerStartPos;
    const float length = playhead.ProgressMarkerEndPos.x - start.x;
    // The track is centred on x = 0, so the start and end positions must lie evenly about the
    // middle. From -400 to 400 the fill is 800 long and the track 816, which leaves a rim of 8 at
    // both ends.
    auto& track = AddBox(bar, "Track", anchor::CENTRE, {0, start.y}, {length + 2 * RIM, TRACK_HEIGHT})
                      .Add<Panel>(palette::PAPER, Panel::ROUND);
    track.shadow = SHADOW;

    Object& fill = AddBox(bar, "Progress", anchor::CENTRE, start, {length, TRACK_HEIGHT - 2 * RIM});
    // With the pivot at the left, `start` is the fill's left end and not its middle.
    fill.pivot = anchor::LEFT;
    fill.Add<Panel>(palette::CORAL, Panel::ROUND);

    Object& handle = playhead.Owner().Place(anchor::CENTRE, start, Vec2{MAIN_CONTROL});
    handle.MoveToFront();
    Object& knob = AddBox(handle, "Knob", anchor::CENTRE, {0, 0}, Vec2{KNOB});
    knob.Add<Panel>(palette::PAPER, Panel::ROUND).shadow = SHADOW;
    AddFill(knob, "Face", Margins::All(RIM + 2)).Add<Panel>(palette::CORAL, Panel::ROUND);
    AddIcon(knob, "code", palette::PAPER, KNOB * 0.58f);

    playhead.player = player;
    player.ProgressMarker = playhead;
    player.Progress = fill;
    player.MovePlayhead(0);
}

}  // namespace kiro::media
