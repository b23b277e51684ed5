#include "engine/video/mpv_player.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/net/url.h"
#include "engine/video/mpv_library.h"

namespace engine {
namespace {

/// All that would make the player read or run something of its own accord.
constexpr const char* SWITCHED_OFF[] = {"config",
                                        "load-scripts",
                                        "ytdl",
                                        "osc",
                                        "load-stats-overlay",
                                        "load-osd-console",
                                        "load-auto-profiles",
                                        "sub-auto",
                                        "audio-file-auto",
                                        "cover-art-auto",
                                        "load-unsafe-playlists",
                                        "ordered-chapters",
                                        "sid",
                                        "audio-display"};

void Check(int status, std::string_view what) {
    if (status < 0) throw std::runtime_error(fmt::format("{}: {}", what, Mpv().errorString(status)));
}

std::shared_ptr<const int> FileInMemory(const std::string& text) {
    std::shared_ptr<const int> file(new int(memfd_create("certificates", MFD_CLOEXEC)),
                                    [](const int* descriptor) {
                                        close(*descriptor);
                                        delete descriptor;
                                    });
    if (write(*file, text.data(), text.size()) != std::ssize(text)) {
        throw std::runtime_error("The trusted certificates could not be handed to the player");
    }
    return file;
}

}  // namespace

MpvPlayer::MpvPlayer(const Playback::Setup& setup) {
    const MpvLibrary& mpv = Mpv();
    handle.reset(mpv.create(), mpv.terminateDestroy);
    if (!handle) throw std::runtime_error("The player could not be created");

    for (const char* feature : SWITCHED_OFF) Option(feature, "no");
    Option("demuxer", "lavf");
    Option("osd-level", "0");
    Option("vo", "libmpv");
    Option("profile", "sw-fast");
    // Its own converter has a fast path from the decoder's planes to packed texels; the other library
    // took a core of its own for a panorama.
    Option("sws-allow-zimg", "no");
    Option("vid", setup.video ? "auto" : "no");
    // A film larger than any screen could take gigabytes to decode: its decoder refuses it, and the film
    // fails as one that cannot be played.
    Option("vd-lavc-o", fmt::format("max_pixels={}", LONGEST_SIDE * LONGEST_SIDE));
    Option("audio-fallback-to-null", "yes");
    if (!setup.audible) Option("ao", "null");
    Option("keepaspect", setup.stretch ? "no" : "yes");
    Option("loop-file", setup.loop ? "inf" : "no");
    // The end leaves the stream open, so that it can be sought back into.
    Option("keep-open", "yes");
    Option("keep-open-pause", "no");

    switch (setup.source.kind) {
        case StreamSource::Kind::WEB: ConfineToWeb(setup); break;
        // A downloaded file could be a playlist in disguise.
        case StreamSource::Kind::FILE: Option("access-references", "no"); break;
        case StreamSource::Kind::CAMERA:
            Option("profile", "low-latency");
            if (const IVec2 size = setup.source.cameraSize; size.x > 0) {
                Option("demuxer-lavf-o", fmt::format("video_size={}x{}", size.x, size.y));
            }
            break;
    }
    Check(mpv.initialize(Handle()), "The player could not start");
}

void MpvPlayer::ConfineToWeb(const Playback::Setup& setup) {
    const std::string& url = setup.source.url;
    // A redirect would open plain tcp for an http address, past the list: redirects were followed before.
    std::string reach = fmt::format("protocol_whitelist=[{}https,tls,tcp],max_redirects=0",
                                    SchemeOf(url) == WebScheme::HTTP ? "http," : "");
    if (IsLoopbackAddress(url)) reach += ",http_proxy=none";
    Option("stream-lavf-o", reach);
    Option("demuxer-lavf-o", reach + ",fflags=+fastseek");
    Option("network-timeout", fmt::format("{}", SILENCE_SECONDS));
    Option("demuxer-max-bytes", "32MiB");
    Option("demuxer-max-back-bytes", "16MiB");
    Option("tls-verify", "yes");
    // The same name as the request that followed the redirects, which a host may have answered by it.
    if (!setup.userAgent.empty()) Option("user-agent", setup.userAgent);
    if (setup.trustedCertificates.empty()) return;
    certificateFile = FileInMemory(setup.trustedCertificates);
    Option("tls-ca-file", fmt::format("/proc/self/fd/{}", *certificateFile));
}

void MpvPlayer::Option(const char* name, const std::string& value) {
    Check(Mpv().setOption(Handle(), name, value.c_str()), name);
}

void MpvPlayer::Load(const StreamSource& source) {
    // As a plain path, so that a "%" in a file's name is not read as an escape.
    const std::size_t skipped = source.kind == StreamSource::Kind::FILE ? source.url.find("//") + 2 : 0;
    const char* command[] = {"loadfile", source.url.c_str() + skipped, nullptr};
    Check(Mpv().command(Handle(), command), "The stream could not be opened");
}

void MpvPlayer::Set(const char* property, const std::string& value) {
    Mpv().setProperty(Handle(), property, value.c_str());
}

bool MpvPlayer::Seek(double seconds) {
    const std::string target = fmt::format("{:.3f}", seconds);
    const char* command[] = {"seek", target.c_str(), "absolute+exact", nullptr};
    return Flag("seekable") && Mpv().command(Handle(), command) >= 0;
}

const mpv_event& MpvPlayer::Wait(double seconds) {
    return *Mpv().waitEvent(Handle(), seconds);
}

double MpvPlayer::Number(const char* property) const {
    double value = 0;
    Mpv().getProperty(Handle(), property, MPV_FORMAT_DOUBLE, &value);
    return value;
}

bool MpvPlayer::Flag(const char* property) const {
    int value = 0;
    Mpv().getProperty(Handle(), property, MPV_FORMAT_FLAG, &value);
    return value != 0;
}

}  // namespace engine
