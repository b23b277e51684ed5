/*
 * Wraps a `Stream` that exists only from `Play` until `Stop`, and turns its end or failure into
 * events. Muting and the band of rows are kept here and handed to each new stream.
 */
#include "engine/video/video_player.h"

namespace engine {

void VideoPlayer::SetSource(StreamSource film) {
    Stop();
    source = std::move(film);
}

void VideoPlayer::Play() {
    if (!stream)
        stream.emplace(source, StreamOptions{.target = targetTexture, .stretch = stretch, .loop = loop});
    stream->muted = muted;
    stream->ShowOnlyRows(rows);
    stream->Play();
}

void VideoPlayer::ShowOnlyRows(Vec2 fromTo) {
    rows = fromTo;
    if (stream) stream->ShowOnlyRows(fromTo);
}

void VideoPlayer::Pause() {
    if (stream) stream->Pause();
}

void VideoPlayer::SetTime(double seconds) {
    if (stream) stream->Seek(seconds);
}

void VideoPlayer::SetFrame(std::int64_t frame) {
    if (FrameRate() > 0) SetTime(static_cast<double>(frame) / FrameRate());
}

void VideoPlayer::OnFrame() {
    if (!stream) return;
    stream->muted = muted;
    if (stream->Failed()) {
        // A copy, as `Stop` destroys the stream that owns the text.
        const std::string error = stream->Error();
        Stop();
        return failed(error);
    }
    // The flag follows `Ended` each frame, so one end is reported once and a replay arms it again.
    if (std::exchange(endReported, stream->Ended()) || !stream->Ended()) return;
    // So that a seek after the end does not play on by itself.
    stream->Pause();
    ended();
}

}  // namespace engine
