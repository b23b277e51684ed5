#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/animation/clip.h"
#include "engine/core/listed.h"

namespace engine {

/// A way from one state to another. All conditions that it names must hold.
struct Transition {
    /// Empty for any state.
    std::string from;
    std::string to;
    std::string trigger;
    std::string flag;
    bool flagIs = true;
    /// Only once the clip has played through.
    bool atEnd = false;
    /// Seconds over which the pose changes.
    float blend = 0.12f;
};

/// A state machine of clips. It starts in its first state, and again whenever its object is activated.
class Animator : public Component, public Listed<Animator> {
public:
    Animator() = default;
    /// One that only ever plays this clip.
    explicit Animator(Clip only) { AddState("", std::move(only)); }

    float speed = 1;
    /// Seconds into its first state at which it starts, to keep equal things out of step.
    float startTime = 0;

    Animator& AddState(std::string name, Clip clip = Clip{});
    Animator& AddTransition(Transition transition);
    /// A state that the trigger of its name enters from anywhere.
    Animator& AddTriggered(const std::string& name, Clip clip = Clip{});
    /// The same, but at its end it returns to the first state.
    Animator& AddOneShot(const std::string& name, Clip clip);

    /// A trigger stays set until a transition takes it. A trigger or flag that no transition names is a
    /// fault.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { std::erase(triggers, name); }
    void SetFlag(const std::string& name, bool value);
    bool Flag(const std::string& name) const { return flags.contains(name); }
    void Play(const std::string& state, float blend = 0);
    /// Back to its first state, with no trigger set.
    void Rewind();

    const std::string& State() const { return states.at(current).name; }
    /// Seconds since the state was entered, at the clip's own speed.
    float StateTime() const { return time; }

    /// The animation phase of a frame.
    static void StepAll();

private:
    struct NamedClip {
        std::string name;
        Clip clip;
    };
    struct Slot {
        Clip::Channel channel;
        Vec4 value;
        /// Where the running blend began.
        Vec4 from;
        /// Whether it is away from its first pose.
        bool posed = false;
        bool switches = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Step();
    void BindNewStates();
    bool Allows(const Transition& transition) const;
    void FireEvents(float from, float to);
    void Pose();
    void Require(std::string Transition::*field, const std::string& name) const;

    std::deque<NamedClip> states;
    std::vector<Transition> transitions;
    std::vector<std::string> triggers;
    std::set<std::string> flags;
    std::vector<Slot> slots;
    std::map<std::pair<const void*, Clip::Property>, std::size_t> slotOf;
    std::size_t boundStates = 0;

    std::size_t current = 0;
    float time = 0;
    /// Of the last beat, at which a clip that takes few poses a second takes them (`PixelSteps::OnBeat`).
    float beatTime = 0;
    /// Up to where the state's events have fired.
    float eventTime = -1;
    float blendLeft = 0;
    /// As it was at the last beat: a clip posed on the beat also blends into its first poses on it.
    float blendLeftAtBeat = 0;
    float blendLength = 0;
    bool rewound = true;
};

}  // namespace engine
