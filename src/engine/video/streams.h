#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace engine {

class Playback;

/// Steps every stream. Needs the `Network` and `Audio` services.
class Streams : public Service<Streams> {
public:
    struct Position {
        std::string url;
        double time = 0;
    };

    Streams();
    ~Streams();

    /// Once a frame, before the scene's steps.
    void Step();
    /// Whether a film or a piece of audio loads or plays, or a camera starts, which they do in real time.
    bool Busy() const;
    /// The newest film or piece of audio that plays now.
    std::optional<Position> Playing() const;

    /// Real seconds that a web stream may go with nothing to play, at its start or midway, before it fails
    /// with "timeout". A film of a slow network starts well within it.
    float patience = 30;

private:
    friend class Stream;
    /// Lets the thread of a dropped stream wind down without holding up the frame.
    void Retire(std::unique_ptr<Playback> playback);

    std::vector<std::unique_ptr<Playback>> retired;
};

}  // namespace engine
