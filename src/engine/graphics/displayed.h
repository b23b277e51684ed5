#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace engine {

class Painter;

/// What an object hands down to its components and children on the way to the screen.
struct DisplayState {
    Mat4 matrix{1};
    /// The matrix of what holds the object.
    Mat4 holder{1};
    float alpha = 1;
    int order = 0;
    int layer = 0;
    /// On a screen canvas, rather than before a camera.
    bool onScreen = false;
    /// The point by which things are sorted in depth, where a canvas in the world makes them share one.
    std::optional<Vec3> sortPoint;
    /// World x and y outside which nothing shows or takes touches.
    std::optional<Rect> clip;
    bool interactable = true;
    bool blocksTouches = true;
    /// Of the object that moves all below it in whole pixels (`PixelSteps`).
    struct Steps {
        Mat4 pivot;
        Rect box;
        bool inPlace;
        /// In place: how far, in the world, it has moved from where it rests in its parent.
        Vec3 drift{0};
        /// Where it keeps to the beat: the pivot as it stood at the last beat and at the one before, and its
        /// drift at the last one.
        struct Beat {
            Mat4 pivot;
            Mat4 before;
            Vec3 drift{0};
            /// Where the object that this state is for, and what holds it, stand when the pivot stands as at
            /// the last beat: made from the pivot down, so that between beats they are the same bits each
            /// frame while nothing below the pivot moves.
            Mat4 matrix;
            Mat4 holder;
        };
        std::optional<Beat> beat;
    };
    std::optional<Steps> steps;
};

class Graphic;

/// A component that has a say in what is shown or touched.
class Displayed : public Component {
public:
    const Displayed* AsDisplayed() const final { return this; }
    /// Itself if it is drawn. Asked of everything shown, each frame and at each touch, so cheaper than a
    /// cast.
    virtual const Graphic* AsGraphic() const { return nullptr; }

    /// Changes the state for its own object and all below it.
    virtual void Affect(DisplayState&) const {}
};

/// Something that is drawn.
class Graphic : public Displayed {
public:
    const Graphic* AsGraphic() const final { return this; }

    Color color;
    /// Adds its light to what lies behind it.
    bool additive = false;

    virtual void Paint(Painter& painter) const = 0;
    /// A solid takes part in the depth test, and is drawn before what can be seen through.
    virtual bool IsSolid() const { return false; }
    /// Whether it hides what lies behind its object's box.
    virtual bool CoversBox() const { return false; }
    /// What it says, without markup.
    virtual std::string PlainText() const { return {}; }
    /// Where it draws, in its object's space.
    virtual Rect Extent() const { return Owner().Box(); }
};

/// Shows its object, and all below it, standing on whole screen pixels, stretched in steps that move the
/// edges of what its object draws by a pixel, and turned in steps that move its farthest corner by one. What
/// drifts, sways or breathes slowly then changes the picture only once it has moved a whole pixel, and is not
/// drawn again in between. Through a perspective camera the same holds for what keeps its distance from the
/// eye; what comes nearer or goes farther changes every frame.
///
/// What moves it slowly in a frame's logic (a pixel or so a beat) takes its steps on the beat that all of
/// them share, every `BEAT_FRAMES` frames: between beats it shows the pose of the last one, so that several
/// slow things change the picture on the same frames. What moves faster steps every frame, and a change made
/// outside a frame shows at once.
class PixelSteps : public Displayed {
public:
    /// Of the 60 a second that the logic runs.
    static constexpr int BEAT_FRAMES = 3;
    /// What moves at most this far in a beat, at its pivot and its box's corners, keeps to the beat.
    static constexpr float SLOW_PIXELS = 1.5f;

    /// Whether this frame is on the beat.
    static bool OnBeat();
    /// Whether this frame takes the poses of what takes `perSecond` of them a second: every beat at the
    /// beat's pace or faster, and below it every few beats, counted from the first frame, so that all that
    /// pose at one pace, or at a half or a quarter of it, change the picture on the same frames.
    static bool OnBeatOf(float perSecond);

    /// Keeps the place where it rests in its parent between pixels, so that it stays where its neighbours
    /// are, and moves from there in whole pixels. Its steps are worked out from its own motion alone, so that
    /// wherever its parent is carried, it takes the same ones.
    bool inPlace = false;

    void Affect(DisplayState& state) const override;

private:
    void OnWake() override { rest = Owner().localPosition; }
    void OnEnable() override { posed = false; }
    void OnLateFrame() override;

    Vec3 rest{0};
    /// Its own pose at the last beat and at the one before, and the pose that the last frame left.
    Mat4 atBeat{1}, beforeBeat{1}, seen{1};
    Vec3 positionAtBeat{0};
    bool posed = false;
};

}  // namespace engine
