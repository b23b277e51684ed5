#pragma once

#include <memory>
#include <string>

#include "engine/core/listed.h"
#include "engine/video/playback.h"

namespace engine {

class Texture;

struct StreamOptions {
    /// Without it only the sound is decoded.
    bool video = true;
    /// Receives the frames, fitted into it. Without one the stream makes its own, of the film's size.
    std::shared_ptr<Texture> target;
    /// Whether frames fill the target whatever their shape, as a panorama's must.
    bool stretch = false;
    bool loop = false;
    /// The share of the length that must have arrived before it is `Ready`.
    float headStart = 0;
};

/// A film, a piece of audio or a camera's feed. It plays, in real time, from when it is made until it is
/// dropped. What it tells of itself changes between frames only. Needs the `Streams` service.
class Stream : public Listed<Stream> {
public:
    explicit Stream(StreamSource source, StreamOptions options = {});
    ~Stream();

    /// Goes on after a pause, or starts over after the end.
    void Play();
    void Pause() { wishes.paused = true; }
    /// `Time` is the new position at once.
    void Seek(double seconds);
    /// Converts and delivers only this band of rows, from and to in shares of the height from the top, into
    /// the same band of the target; the rest of the target keeps what it had. For a film of the target's
    /// shape.
    void ShowOnlyRows(Vec2 fromTo) {
        wishes.rows = fromTo;
        if (fromTo != ALL_ROWS) lastRows = fromTo;
    }
    bool muted = false;

    /// It has been opened: its length is known.
    bool Ready() const { return ready; }
    bool Paused() const { return wishes.paused; }
    bool Playing() const { return Ready() && !Paused() && !Ended() && !Failed(); }
    bool Ended() const { return status.ended && !Seeking(); }
    /// A stream that has failed stays so; the log has been told why.
    bool Failed() const { return !status.error.empty(); }
    const std::string& Error() const { return status.error; }

    /// Seconds.
    double Time() const { return Seeking() ? wishes.seekTarget : status.time; }
    double Length() const { return status.length; }
    /// The shares of the length that have been played, and that have arrived.
    float PlayedShare() const { return ShareOf(Time()); }
    float BufferedShare() const { return ShareOf(status.bufferedUntil); }
    double FrameRate() const { return status.frameRate; }

    /// The latest frame; empty until there is one.
    const Picture& Frame() const { return frame; }
    /// The texture that shows it. The stream's own is null before the first frame, and new when the size
    /// changes.
    const std::shared_ptr<Texture>& VideoTexture() const { return texture; }

    const StreamSource& Source() const { return source; }

private:
    friend class Streams;

    void Step();
    bool HasHeadStart() const;
    void ShowNewFrame();
    void Fail(std::string error);
    /// Whether something is bound to change with real time.
    bool Busy() const { return !Failed() && (!Ready() || Seeking() || Playing()); }
    bool Seeking() const { return status.seeks != wishes.seeks; }
    float ShareOf(double seconds) const {
        return Length() > 0 ? Clamp01(static_cast<float>(seconds / Length())) : 0;
    }

    static constexpr Vec2 ALL_ROWS{0, 1};

    const StreamSource source;
    std::shared_ptr<Texture> texture;
    /// The band last asked for, from which frames may still come after the whole picture is asked again.
    Vec2 lastRows = ALL_ROWS;
    std::unique_ptr<Playback> playback;
    Playback::Wishes wishes;
    Playback::Status status;
    Picture frame;
    float headStart;
    bool ready = false;
};

}  // namespace engine
