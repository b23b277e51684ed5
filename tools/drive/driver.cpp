/*
 * Steps the engine frame by frame, feeds it touches and looks at what it shows. Whatever takes
 * time goes through Frames, which also records costs and throws if the app has quit or a fault has
 * turned up. Touch methods feed the input first and then run a frame, so the engine has stepped
 * with the touch by the time they return. Callers' points count from the top left and are flipped
 * on their way into the engine and out of it.
 */
#include "drive/driver.h"

#include <thread>

#include <fmt/format.h>

#include "engine/core/background.h"
#include "engine/core/guard.h"
#include "engine/core/text.h"
#include "engine/graphics/picture.h"
#include "engine/input/input.h"
#include "engine/input/touch_map.h"
#include "engine/net/http.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"

namespace drive {
namespace {

using namespace engine;

// The frames for which a tap stays down: Down runs one and Tap two more, before Up runs a fourth
// with the finger lifted.
constexpr int TAP_FRAMES = 3;
/// The finger of taps and drags, which a script's own fingers do not get in the way of.
constexpr int OWN_FINGER = -2;

void ThrowOnFault() {
    if (const auto faults = TakeFaults(); !faults.empty())
        throw std::runtime_error("fault: " + faults.front());
}

// Null also for a touch that has ended but is still listed, so that the finger can go down again.
const Touch* Held(int finger) {
    for (const Touch& touch : Input::Get().Touches()) {
        if (touch.finger == finger && touch.phase != TouchPhase::ENDED) return &touch;
    }
    return nullptr;
}

}  // namespace

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Looked at before each step, so a quit requested in the last frame of a call throws only
        // when the next frame is asked for.
        if (Stage::Get().QuitRequested()) throw std::runtime_error("the app has quit");
        const auto start = std::chrono::steady_clock::now();
        const int presentedBefore = Screen::Get().Presented();
        const Engine::FrameCost cost = engine.Step(frameTime, drawsEveryFrame);
        record.logic.push_back(cost.logic);
        // A step may present nothing new, which is why the counter is compared. The logic list
        // grows with each frame, the drawing list only while every frame is drawn, so their
        // indices need not match.
        if (Screen::Get().Presented() > presentedBefore) {
            ++record.presented;
            record.redrawnPixels += Screen::Get().RedrawnPixels();
        }
        if (drawsEveryFrame) {
            record.drawing.push_back(cost.drawing);
            record.mostDrawCalls = std::max(record.mostDrawCalls, Screen::Get().DrawCalls());
        }
        ThrowOnFault();
        // Only a busy engine is held to real time, by sleeping through what is left of the frame.
        // Otherwise the next frame starts at once, and a wait can pass faster than the clock.
        if (engine.Busy()) std::this_thread::sleep_until(start + std::chrono::duration<float>{frameTime});
    }
}

// Rounds to the nearest frame: at 1/60 s a frame, 0.3 s is 18 frames, but 0.005 s is none.
int Driver::FramesIn(float seconds) const {
    return static_cast<int>(std::lround(seconds / frameTime));
}

void Driver::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

void Driver::Until(const std::string& what, const std::function<bool()>& condition, float seconds) {
    // Without this, a fault from before the call would go unnoticed when the condition holds at
    // once, as no frame would run.
    ThrowOnFault();
    // Patience is counted in frames, not by the clock: 15 s are 900 frames at the default frame
    // time. The condition is tested before the first frame and again after the last, so 0 seconds
    // still gives it one chance.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0)
            throw std::runtime_error(fmt::format("no {} after {} s, in {}", what, seconds, Scene()));
        Frames();
    }
}

void Driver::UntilScene(const std::string& name, float seconds) {
    Until(
        "scene " + name, [&] { return Scene() == name; }, seconds);
}

void Driver::UntilText(const std::string& text, float seconds) {
    Until(
        "text " + text, [&] { return Shows(text); }, seconds);
}

void Driver::UntilTarget(const std::string& name, float seconds) {
    Until(
        "target " + name, [&] { return Has(name); }, seconds);
}

void Driver::UntilIdle(float seconds) {
    Until(
        "rest", [&] { return !Http::Get().Busy() && !Background::Get().Busy(); }, seconds);
}

void Driver::Tap(Vec2 pixel) {
    Down(OWN_FINGER, pixel);
    Frames(TAP_FRAMES - 1);
    Up(OWN_FINGER);
}

void Driver::TapWhenThere(const std::string& name, int index) {
    // Indices count from 0, so index 2 needs three targets. Until returns with no frame after the
    // successful check, so the tap finds the targets that were just counted.
    Until("target " + name, [&] { return std::ssize(Targets(name)) > index; });
    Tap(name, index);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds, float hold) {
    Down(OWN_FINGER, from);
    // At least one move, so that even a drag of 0 seconds reaches its end. With 18 frames, each
    // move covers an eighteenth of the way, and the last lands exactly on `to`.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        Move(OWN_FINGER, Lerp(from, to, static_cast<float>(frame) / frames));
    Wait(hold);
    Up(OWN_FINGER);
}

void Driver::Down(int finger, Vec2 pixel) {
    if (Held(finger)) throw std::runtime_error(fmt::format("finger {} is down already", finger));
    Input::Get().FeedTouch(finger, TouchPhase::BEGAN, Flipped(pixel));
    Frames();
}

void Driver::Move(int finger, Vec2 pixel) {
    if (!Held(finger)) throw std::runtime_error(fmt::format("finger {} is not down", finger));
    Input::Get().FeedTouch(finger, TouchPhase::MOVED, Flipped(pixel));
    Frames();
}

void Driver::Up(int finger) {
    if (!Held(finger)) throw std::runtime_error(fmt::format("finger {} is not down", finger));
    // The held position is in the engine's pixels already, so unlike the points in Down and Move
    // it is not flipped.
    Input::Get().FeedTouch(finger, TouchPhase::ENDED, Held(finger)->position);
    Frames();
}

void Driver::Back() {
    Input::Get().FeedBack();
    Frames();
}

std::string Driver::Scene() const {
    return Stage::Get().SceneName();
}

std::vector<std::string> Driver::Texts() const {
    return DisplayList{}.VisibleTexts();
}

bool Driver::Shows(const std::string& text) const {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return Contains(shown, text); });
}

// A snapshot, built anew on each call; after another frame, the targets may have moved or gone.
std::vector<Target> Driver::Targets() const {
    std::vector<Target> targets;
    for (const auto& [object, pixels] : TouchMap{}.Targets()) {
        targets.push_back({object->name, Flipped(glm::round(pixels.Centre())), glm::round(pixels.Size())});
    }
    return targets;
}

std::vector<Target> Driver::Targets(const std::string& name) const {
    std::vector<Target> targets = Targets();
    std::erase_if(targets, [&](const Target& target) { return target.name != name; });
    return targets;
}

Target Driver::Find(const std::string& name, int index) const {
    const std::vector<Target> targets = Targets(name);
    if (index < 0 || index >= std::ssize(targets)) {
        // The message gives the index only when it is not 0.
        throw std::runtime_error(
            fmt::format("no target {}{} in {}", name, index ? fmt::format(" {}", index) : "", Scene()));
    }
    return targets[index];
}

// Its own inverse: on a screen 720 high, 100 becomes 620, and 620 becomes 100 again.
Vec2 Driver::Flipped(Vec2 pixel) {
    return {pixel.x, Screen::Get().Height() - pixel.y};
}

void Driver::Shot(const std::filesystem::path& file) {
    const auto png = EncodePng(Screen::Get().Capture());
    // Comes before the picture is unwrapped, so that a fault from capturing or encoding throws and
    // no file is written.
    ThrowOnFault();
    if (const auto written = WriteFile(std::filesystem::absolute(file), *png); !written)
        throw std::runtime_error(written.Error());
}

FrameRecord Driver::TakeRecord() {
    // Leaves a default record behind, so the lists, sums and the highest draw call count all start
    // afresh.
    return std::exchange(record, {});
}

}  // namespace drive
