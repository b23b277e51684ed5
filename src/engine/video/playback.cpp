#include "engine/video/playback.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/net/http.h"
#include "engine/video/frame_painter.h"
#include "engine/video/mpv_library.h"
#include "engine/video/mpv_player.h"
#include "engine/video/playlists.h"

namespace engine {
namespace {

constexpr double POLL_SECONDS = 0.015;

IVec2 OwnFrameSize(const MpvPlayer& player) {
    const Vec2 size{player.Number("dwidth"), player.Number("dheight")};
    constexpr auto LONGEST = static_cast<float>(MpvPlayer::LONGEST_SIDE);
    return size * (LONGEST / std::max({size.x, size.y, LONGEST}));
}

}  // namespace

Playback::Playback(Setup given, Wishes first)
    : setup(std::move(given)), wishes(first), thread([this](std::stop_token stop) { Run(stop); }) {}

Playback::Status Playback::Exchange(const Wishes& latest) {
    const std::lock_guard lock(mutex);
    wishes = latest;
    return published;
}

bool Playback::TakeFrame(Picture& frame) {
    const std::lock_guard lock(mutex);
    if (hasNewFrame) std::swap(frame, newestFrame);
    return std::exchange(hasNewFrame, false);
}

void Playback::Run(std::stop_token stop) {
    try {
        Play(stop);
    } catch (const std::exception& error) {
        measured.error = error.what();
        Publish();
    }
    finished = true;
}

void Playback::Play(std::stop_token stop) {
    // The player follows any redirect, even to plain http, so it is handed the end of the chain and follows
    // none of its own.
    Setup reached = setup;
    if (setup.source.kind == StreamSource::Kind::WEB) {
        const Result<std::string> end = FollowRedirects(setup.source.url, setup.trustedCertificates,
                                                        setup.userAgent, MpvPlayer::SILENCE_SECONDS, stop);
        if (!end) throw std::runtime_error(end.Error());
        reached.source.url = *end;
        const Result<> lists = CheckPlaylists(*end, setup.trustedCertificates, setup.userAgent, stop);
        if (!lists) throw std::runtime_error(lists.Error());
    }
    MpvPlayer player(reached);
    std::optional<FramePainter> painter;
    if (setup.video) {
        painter.emplace(player.Handle(), [this](Picture& frame) {
            const std::lock_guard lock(mutex);
            std::swap(frame, newestFrame);
            hasNewFrame = true;
        });
    }
    Apply(player);
    player.Load(reached.source);

    while (!stop.stop_requested()) {
        Apply(player);
        HandleEvents(player);
        if (const IVec2 own = OwnFrameSize(player); painter && own.x > 0) {
            ShowRows(player, *painter, setup.frameSize.x > 0 ? setup.frameSize : own);
        }
        Measure(player);
        CheckPatience(player);
        Publish();
    }
}

void Playback::CheckPatience(const MpvPlayer& player) {
    // A host can keep a stream busy without anything to play: headers without end, a playlist that
    // never grows, lists that name each other.
    const auto now = std::chrono::steady_clock::now();
    const bool waiting = !measured.ready || (!applied->paused && player.Flag("paused-for-cache"));
    if (!waiting || setup.source.kind != StreamSource::Kind::WEB) waitingSince = now;
    if (now - waitingSince > std::chrono::duration<float>(setup.patience))
        throw std::runtime_error("timeout");
}

void Playback::Apply(MpvPlayer& player) {
    std::unique_lock lock(mutex);
    const Wishes wanted = wishes;
    lock.unlock();

    if (!applied || wanted.paused != applied->paused) player.Set("pause", wanted.paused ? "yes" : "no");
    // The player's volume is cubic.
    if (!applied || wanted.volume != applied->volume)
        player.Set("volume", std::to_string(100 * std::cbrt(wanted.volume)));
    applied = wanted;

    // One seek at a time: while a finger drags, those in between are skipped.
    if (measured.ready && seeksBegun == measured.seeks && seeksBegun != wanted.seeks) {
        seeksBegun = wanted.seeks;
        if (!player.Seek(wanted.seekTarget)) measured.seeks = seeksBegun;
    }
}

void Playback::ShowRows(MpvPlayer& player, FramePainter& painter, IVec2 whole) {
    const Vec2 rows = applied->rows;
    const IVec2 band{
        whole.x, std::max(1, static_cast<int>(std::lround(static_cast<float>(whole.y) * (rows.y - rows.x))))};
    if (rows == rowsShown) return painter.Resize(band);
    // The film fills the band's width and overflows above and below, where it is cut off: the player then
    // converts only the band. For a film of the frame's shape, a frame painted with the old size and the
    // new framing, or the other way round, is the same picture: so the framing goes first when a band is
    // taken, and last when the whole picture is.
    const bool cut = band != whole;
    const auto frame = [&] {
        player.Set("keepaspect", cut || !setup.stretch ? "yes" : "no");
        player.Set("panscan", cut ? "1" : "0");
        const float overflow = 1 - (rows.y - rows.x);
        player.Set("video-align-y", fmt::format("{}", cut ? 2 * rows.x / overflow - 1 : 0));
    };
    if (cut) frame();
    painter.Resize(band);
    if (!cut) frame();
    rowsShown = rows;
}

void Playback::HandleEvents(MpvPlayer& player) {
    for (auto* event = &player.Wait(POLL_SECONDS); event->event_id != MPV_EVENT_NONE;
         event = &player.Wait(0)) {
        if (event->event_id == MPV_EVENT_PLAYBACK_RESTART) {
            measured.ready = true;
            measured.seeks = seeksBegun;
        } else if (event->event_id == MPV_EVENT_END_FILE) {
            // A stream that plays to its end stays open; this one gave up.
            const int error = static_cast<const mpv_event_end_file*>(event->data)->error;
            throw std::runtime_error(error < 0 ? Mpv().errorString(error) : "nothing to play");
        }
    }
}

void Playback::Measure(const MpvPlayer& player) {
    if (!measured.ready) return;
    measured.ended = player.Flag("eof-reached");
    measured.length = player.Number("duration");
    measured.time = measured.ended ? measured.length : std::max(0.0, player.Number("time-pos"));
    measured.frameRate = player.Number("container-fps");
    const bool allHere = setup.source.kind != StreamSource::Kind::WEB || measured.ended;
    measured.bufferedUntil = allHere ? measured.length : player.Number("demuxer-cache-time");
    measured.cacheFull = allHere || player.Flag("demuxer-cache-idle");
}

void Playback::Publish() {
    const std::lock_guard lock(mutex);
    published = measured;
}

}  // namespace engine
