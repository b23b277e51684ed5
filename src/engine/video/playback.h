#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/math.h"
#include "engine/graphics/picture.h"
#include "engine/video/stream_source.h"

namespace engine {

class FramePainter;
class MpvPlayer;

/// The thread behind a stream. The main loop tells it its wishes and asks for its status, and never waits for
/// it.
class Playback {
public:
    struct Setup {
        StreamSource source;
        bool video = true;
        /// Zero for the film's own size.
        IVec2 frameSize;
        bool stretch = false;
        bool loop = false;
        bool audible = true;
        std::string trustedCertificates;
        /// How the player names itself to the host, unless empty.
        std::string userAgent;
        /// Real seconds that a stream may go with nothing to play, at its start or midway, before it fails.
        float patience = 30;
    };

    struct Wishes {
        bool paused = false;
        float volume = 1;
        /// Counts the seeks asked for; the latest goes to `seekTarget`.
        int seeks = 0;
        double seekTarget = 0;
        /// The band of rows that is converted and delivered, from and to, in shares of the height from the
        /// top; a film of the given frame size's shape fills the same band of it.
        Vec2 rows{0, 1};
    };

    struct Status {
        bool ready = false;
        bool ended = false;
        std::string error;
        double time = 0;
        double length = 0;
        double bufferedUntil = 0;
        /// Nothing more arrives until the playing makes room: the cache is full, or the stream is all there.
        bool cacheFull = false;
        double frameRate = 0;
        /// How many of the seeks are complete.
        int seeks = 0;
    };

    Playback(Setup setup, Wishes wishes);

    Status Exchange(const Wishes& latest);
    /// Swaps `frame` for a newer one, if there is one.
    bool TakeFrame(Picture& frame);

    /// Lets it wind down. Destroying it before it has `Finished` waits for that.
    void Stop() { thread.request_stop(); }
    bool Finished() const { return finished; }

private:
    void Run(std::stop_token stop);
    void Play(std::stop_token stop);
    void Apply(MpvPlayer& player);
    void HandleEvents(MpvPlayer& player);
    void ShowRows(MpvPlayer& player, FramePainter& painter, IVec2 whole);
    void Measure(const MpvPlayer& player);
    void CheckPatience(const MpvPlayer& player);
    void Publish();

    const Setup setup;
    // The thread's own.
    std::optional<Wishes> applied;
    Status measured;
    int seeksBegun = 0;
    /// The band that the player frames now.
    Vec2 rowsShown{0, 1};
    /// Since when the stream has had nothing to play.
    std::chrono::steady_clock::time_point waitingSince = std::chrono::steady_clock::now();

    // Shared.
    std::mutex mutex;
    Wishes wishes;
    Status published;
    Picture newestFrame;
    bool hasNewFrame = false;
    std::atomic<bool> finished = false;

    std::jthread thread;
};

}  // namespace engine
