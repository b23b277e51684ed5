#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_catalogue.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/video/stream.h"

namespace engine {

/// Plays a stream in place of the scene, until it ends, fails or is closed. The app gives it its look.
class FullScreenPlayer : public Component {
public:
    /// Why a stream could not be played to its end.
    using Failed = std::function<void(const std::string& error)>;

    /// Shows a player that `look` has dressed, and waits until it is gone. Meanwhile the scene stands still.
    /// If the stream failed, `failed` learns why once the player has gone.
    static Routine Play(StreamSource source, Template look, StreamOptions options = {}, Failed failed = {});

    explicit FullScreenPlayer(StreamSource source, StreamOptions options = {})
        : stream(std::move(source), std::move(options)) {}

    Ref<Image> picture;
    /// They fade away while the film plays untouched.
    Ref<CanvasGroup> controls;

    const Stream& Played() const { return stream; }

    void TogglePause();
    /// To a share of the length.
    void Seek(float share);
    void Close() { Owner().Destroy(); }

protected:
    void OnFrame() override;

private:
    void FadeControls();

    Stream stream;
    /// Outlives the player, for the routine that waits for it.
    std::shared_ptr<std::string> failure = std::make_shared<std::string>();
    float untouchedSeconds = 0;
};

}  // namespace engine
