#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/video/stream.h"

namespace engine {

/// Plays a film into a texture, which an image or a sky can show.
class VideoPlayer : public Component {
public:
    /// Where the film goes, such as a `Texture::Target`. These three count from the next time a film is
    /// opened.
    std::shared_ptr<Texture> targetTexture;
    bool stretch = false;
    bool loop = false;
    bool muted = false;

    Event<> ended;
    Event<const std::string&> failed;

    /// Stops what plays; the next `Play` opens this.
    void SetSource(StreamSource film);
    void SetUrl(std::string url) { SetSource(StreamSource::Web(std::move(url))); }

    /// Opens the film, goes on after a pause, or starts over after the end.
    void Play();
    void Pause();
    /// Closes the film. The texture keeps its last frame.
    void Stop() { stream.reset(); }

    /// The film is open and its length is known.
    bool IsPrepared() const { return stream && stream->Ready(); }
    /// From `Play` until a pause, the end or a failure; also while the film still loads.
    bool IsPlaying() const { return stream && !stream->Paused() && !stream->Ended() && !stream->Failed(); }

    // All 0 until it is prepared.
    double Time() const { return stream ? stream->Time() : 0; }
    double Length() const { return stream ? stream->Length() : 0; }
    double FrameRate() const { return stream ? stream->FrameRate() : 0; }
    std::int64_t Frame() const { return static_cast<std::int64_t>(Time() * FrameRate()); }
    std::int64_t FrameCount() const { return static_cast<std::int64_t>(Length() * FrameRate()); }
    /// Of the latest frame: zero before the first.
    IVec2 FrameSize() const {
        return stream ? IVec2{stream->Frame().width, stream->Frame().height} : IVec2{};
    }

    /// What shows the film: the target, or else the stream's own texture of the film's size, which is null
    /// before the first frame and new when the size changes.
    std::shared_ptr<Texture> VideoTexture() const { return stream ? stream->VideoTexture() : targetTexture; }

    void SetTime(double seconds);
    void SetFrame(std::int64_t frame);

    /// Only this band of the film's rows is converted and goes to the target, as where the rest would not
    /// show (see `Stream::ShowOnlyRows`); it holds for the films opened later too.
    void ShowOnlyRows(Vec2 fromTo);

protected:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    StreamSource source;
    std::optional<Stream> stream;
    Vec2 rows{0, 1};
    bool endReported = false;
};

}  // namespace engine
