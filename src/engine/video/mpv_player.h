#pragma once

#include <memory>
#include <string>

#include "engine/video/playback.h"

struct mpv_event;
struct mpv_handle;

namespace engine {

/// One instance of libmpv that can reach nothing but its source. Its calls block: not for the main loop.
class MpvPlayer {
public:
    /// A stream that stays silent for this long is given up.
    static constexpr float SILENCE_SECONDS = 15;
    /// A film may have as many pixels as a square of this side: more than any screen that shows it.
    static constexpr int LONGEST_SIDE = 4096;

    /// Throws if it cannot start.
    explicit MpvPlayer(const Playback::Setup& setup);

    mpv_handle* Handle() const { return handle.get(); }
    void Load(const StreamSource& source);
    void Set(const char* property, const std::string& value);
    /// Whether the stream allows it.
    bool Seek(double seconds);
    /// The next event, or one of the kind "none" when the time is up.
    const mpv_event& Wait(double seconds);

    /// 0 while the property has no value.
    double Number(const char* property) const;
    bool Flag(const char* property) const;

private:
    void Option(const char* name, const std::string& value);
    void ConfineToWeb(const Playback::Setup& setup);

    /// The descriptor of the trusted certificates, since libmpv reads them only from a file.
    std::shared_ptr<const int> certificateFile;
    std::shared_ptr<mpv_handle> handle;
};

}  // namespace engine
