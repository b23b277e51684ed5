/*
 * Steps the listed streams and keeps the playbacks of dropped ones until their threads have
 * finished, because destroying one sooner would hold up the frame.
 */
#include "engine/video/streams.h"

#include "engine/video/stream.h"

namespace engine {
namespace {

bool IsCamera(const Stream& stream) {
    return stream.Source().kind == StreamSource::Kind::CAMERA;
}

}  // namespace

Streams::Streams() = default;

Streams::~Streams() = default;

void Streams::Step() {
    Stream::ForEach([](Stream& stream) { stream.Step(); });
    std::erase_if(retired, [](const auto& playback) { return playback->Finished(); });
}

bool Streams::Busy() const {
    bool busy = false;
    Stream::ForEach([&](const Stream& stream) {
        // A camera's feed has no end to wait for, so it counts only while it has no texture.
        busy |= stream.Busy() && (!IsCamera(stream) || !stream.VideoTexture());
    });
    return busy;
}

std::optional<Streams::Position> Streams::Playing() const {
    std::optional<Position> position;
    Stream::ForEach([&](const Stream& stream) {
        // Later matches overwrite earlier ones, so the last in the list's order wins.
        if (stream.Playing() && !IsCamera(stream)) position = {stream.Source().url, stream.Time()};
    });
    return position;
}

void Streams::Retire(std::unique_ptr<Playback> playback) {
    playback->Stop();
    retired.push_back(std::move(playback));
}

}  // namespace engine
