#include "engine/video/stream.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/net/network.h"
#include "engine/net/url.h"
#include "engine/video/streams.h"

namespace engine {

Stream::Stream(StreamSource streamSource, StreamOptions options)
    : source(std::move(streamSource)), texture(std::move(options.target)), headStart(options.headStart) {
    if (source.kind == StreamSource::Kind::WEB && !IsWebAddress(source.url)) {
        Fail("Not a web address");
    } else if (source.kind == StreamSource::Kind::WEB && !Network::Get().Online()) {
        Fail(Network::OFFLINE);
    } else {
        // It waits for the first step, by when its owner may have paused or muted it.
        playback = std::make_unique<Playback>(
            Playback::Setup{.source = source,
                            .video = options.video,
                            .frameSize = texture ? texture->Size() : IVec2{},
                            .stretch = options.stretch,
                            .loop = options.loop,
                            .audible = Audio::Get().HasSpeakers(),
                            .trustedCertificates = Network::Get().trustedCertificates,
                            .userAgent = Network::Get().userAgent,
                            .patience = Streams::Get().patience},
            Playback::Wishes{.paused = true});
    }
}

Stream::~Stream() {
    // The frame that has not been drawn yet goes with the stream.
    if (texture) texture->WriteWhenDrawn({});
    if (playback && Streams::Exists()) Streams::Get().Retire(std::move(playback));
}

void Stream::Play() {
    if (Ended()) Seek(0);
    wishes.paused = false;
}

void Stream::Seek(double seconds) {
    wishes.seekTarget = std::max(0.0, Length() > 0 ? std::min(seconds, Length()) : seconds);
    ++wishes.seeks;
}

void Stream::Step() {
    if (Failed()) return;
    if (source.kind == StreamSource::Kind::WEB && !Network::Get().Online()) return Fail(Network::OFFLINE);

    wishes.volume = muted ? 0 : Clamp01(Audio::Get().listenerVolume);
    status = playback->Exchange(wishes);
    if (Failed()) return Fail(status.error);
    ready = status.ready && (ready || HasHeadStart());
    if (playback->TakeFrame(frame)) ShowNewFrame();
}

bool Stream::HasHeadStart() const {
    // More might not fit into the player's cache, and would be waited for in vain.
    constexpr double LONGEST_SECONDS = 300;
    // A file whose header claims more than it holds has all that it holds.
    return status.cacheFull || status.bufferedUntil >= std::min(headStart * Length(), LONGEST_SECONDS);
}

void Stream::ShowNewFrame() {
    const IVec2 size{frame.width, frame.height};
    // A band that was asked for, across the target's width.
    if (texture && texture->Size() != size && lastRows != ALL_ROWS && size.x == texture->Size().x) {
        const float height = static_cast<float>(texture->Size().y);
        const int top = static_cast<int>(std::lround(height * lastRows.x));
        if (size.y == std::max(1, static_cast<int>(std::lround(height * (lastRows.y - lastRows.x)))) &&
            top + size.y <= texture->Size().y) {
            return texture->WriteWhenDrawn(frame.rgba, {0, top}, size);
        }
    }
    if (!texture || texture->Size() != size) {
        if (texture) texture->WriteWhenDrawn({});
        texture = Texture::Target(size);
    }
    // The frame stays here until the next step, which comes after the drawing.
    texture->WriteWhenDrawn(frame.rgba);
}

void Stream::Fail(std::string error) {
    LogWarning("Cannot play {}: {}", source.url, error);
    status.error = std::move(error);
    if (playback) playback->Stop();
}

}  // namespace engine
