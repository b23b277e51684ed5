#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/run/engine.h"

namespace drive {

using engine::Vec2;

/// Something that a touch at its centre reaches. Pixels count from the top left here, as in a picture.
struct Target {
    std::string name;
    Vec2 centre;
    Vec2 size;
};

/// The real time that frames took, in seconds.
struct FrameRecord {
    std::vector<double> logic;
    /// Of the frames that were drawn.
    std::vector<double> drawing;
    int mostDrawCalls = 0;
    /// Frames that showed a new picture.
    int presented = 0;
    /// Summed over the frames presented.
    double redrawnPixels = 0;
};

/// Plays a running engine by touch, frame by frame. What cannot be done throws, as does a fault in the app.
class Driver {
public:
    explicit Driver(engine::Engine& running) : engine(running) {}

    /// The seconds that a frame stands for.
    float frameTime = 1.f / 60;
    bool drawsEveryFrame = false;

    void Frames(int count = 1);
    void Wait(float seconds);
    /// `what` names the condition in the error.
    void Until(const std::string& what, const std::function<bool()>& condition, float seconds = PATIENCE);
    void UntilScene(const std::string& name, float seconds = PATIENCE);
    void UntilText(const std::string& text, float seconds = PATIENCE);
    void UntilTarget(const std::string& name, float seconds = PATIENCE);
    /// Until no request is open and no work is left on other threads.
    void UntilIdle(float seconds = PATIENCE);

    void Tap(const std::string& name, int index = 0) { Tap(Find(name, index).centre); }
    void Tap(Vec2 pixel);
    /// Waits for the target, and taps it.
    void TapWhenThere(const std::string& name, int index = 0);
    void Drag(Vec2 from, Vec2 to, float seconds, float hold = 0);
    // Each of these takes one frame.
    void Down(int finger, Vec2 pixel);
    void Move(int finger, Vec2 pixel);
    void Up(int finger);
    void Back();

    std::string Scene() const;
    std::vector<std::string> Texts() const;
    bool Shows(const std::string& text) const;
    /// In reading order.
    std::vector<Target> Targets() const;
    std::vector<Target> Targets(const std::string& name) const;
    bool Has(const std::string& name) const { return !Targets(name).empty(); }
    Target Find(const std::string& name, int index = 0) const;
    /// Between the engine's pixels, which count from the bottom left, and these; either way.
    static Vec2 Flipped(Vec2 pixel);

    void Shot(const std::filesystem::path& file);
    /// The frames since the last call.
    FrameRecord TakeRecord();

    static constexpr float PATIENCE = 15;

private:
    int FramesIn(float seconds) const;

    engine::Engine& engine;
    FrameRecord record;
};

}  // namespace drive
