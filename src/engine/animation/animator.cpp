#include "engine/animation/animator.h"

#include "engine/core/guard.h"

namespace engine {

Animator& Animator::AddState(std::string name, Clip clip) {
    states.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

Animator& Animator::AddTriggered(const std::string& name, Clip clip) {
    if (states.empty()) AddState("Rest");
    return AddState(name, std::move(clip)).AddTransition({.to = name, .trigger = name});
}

Animator& Animator::AddOneShot(const std::string& name, Clip clip) {
    AddTriggered(name, std::move(clip));
    return AddTransition({.from = name, .to = states.front().name, .atEnd = true});
}

void Animator::Require(std::string Transition::*field, const std::string& name) const {
    if (std::ranges::find(transitions, name, field) == transitions.end()) {
        throw std::logic_error("the animator of " + Owner().name + " does not know \"" + name + '"');
    }
}

void Animator::SetTrigger(const std::string& name) {
    Require(&Transition::trigger, name);
    ResetTrigger(name);
    triggers.push_back(name);
}

void Animator::SetFlag(const std::string& name, bool value) {
    Require(&Transition::flag, name);
    if (value) {
        flags.insert(name);
    } else {
        flags.erase(name);
    }
}

void Animator::Play(const std::string& state, float blend) {
    const auto found = std::ranges::find(states, state, &NamedClip::name);
    if (found == states.end())
        throw std::logic_error("the animator of " + Owner().name + " has no state " + state);
    current = found - states.begin();
    time = beatTime = 0;
    eventTime = -1;
    rewound = false;
    blendLeft = blendLeftAtBeat = blendLength = blend;
    for (Slot& slot : slots) slot.from = slot.value;
    // A turn that has come full circle must not unwind.
    for (const auto& [key, index] : slotOf) {
        if (key.second == Clip::Property::ROTATION)
            slots[index].from -= 360.f * glm::round(slots[index].from / 360.f);
    }
}

void Animator::Rewind() {
    Play(states.front().name);
    triggers.clear();
}

void Animator::OnEnable() {
    if (states.empty()) return;
    if (std::exchange(rewound, false)) time = startTime;
    beatTime = time;
    blendLeftAtBeat = blendLeft;
    BindNewStates();
    Pose();
}

void Animator::OnDisable() {
    if (Owner().ActiveInHierarchy() || states.empty()) return;
    Rewind();
    rewound = true;
}

void Animator::BindNewStates() {
    for (; boundStates < states.size(); ++boundStates) {
        for (Clip::Track& track : states[boundStates].clip.tracks) {
            const auto [entry, isNew] = slotOf.try_emplace({track.target, track.property}, slots.size());
            track.channel = entry->second;
            if (!isNew) continue;
            const Clip::Channel channel = track.bind();
            slots.push_back({channel, channel.rest, channel.rest, false, track.Switches()});
        }
    }
}

void Animator::StepAll() {
    ForEach([](Animator& animator) {
        if (animator.IsStepping() && !animator.states.empty()) Guarded([&] { animator.Step(); });
    });
}

bool Animator::Allows(const Transition& transition) const {
    if (transition.from.empty() ? transition.trigger.empty() && transition.to == State()
                                : transition.from != State())
        return false;
    if (transition.atEnd && time < states[current].clip.length) return false;
    return transition.flag.empty() || Flag(transition.flag) == transition.flagIs;
}

void Animator::Step() {
    BindNewStates();
    const auto take = [this](const std::string& trigger) {
        const auto found = std::ranges::find_if(
            transitions, [&](const Transition& each) { return each.trigger == trigger && Allows(each); });
        if (found != transitions.end()) Play(found->to, found->blend);
        return found != transitions.end();
    };
    // In the order in which they were set, so that the last one has the last word.
    for (const std::string& trigger : std::exchange(triggers, {})) {
        if (!take(trigger)) triggers.push_back(trigger);
    }
    take("");

    time += FrameTime() * speed;
    blendLeft -= FrameTime();
    const float pace = states[current].clip.posesPerSecond;
    if (pace > 0 ? PixelSteps::OnBeatOf(pace) : PixelSteps::OnBeat()) {
        beatTime = time;
        blendLeftAtBeat = blendLeft;
    }
    Pose();
    FireEvents(std::exchange(eventTime, time), time);
}

void Animator::FireEvents(float from, float to) {
    const Clip& clip = states[current].clip;
    for (const Key<Action>& event : clip.events) {
        float due = event.time;
        if (clip.loops && clip.length > 0)
            due += std::max(std::floor((to - due) / clip.length), 0.f) * clip.length;
        if (due > from && due <= to) event.value();
    }
}

void Animator::Pose() {
    const Clip& clip = states[current].clip;
    // A clip that takes few poses a second takes them on the beat, with the other slow motions.
    const float posedTime = clip.posesPerSecond > 0 ? beatTime : time;
    float at = clip.loops && clip.length > 0 ? Repeat(posedTime, clip.length) : posedTime;
    // At the beat's own pace or faster, every beat is a pose: rounding the beat's time down to the pace
    // would now and then skip one and take two at the next.
    constexpr float BEATS_PER_SECOND = 60.f / PixelSteps::BEAT_FRAMES;
    // Slower, it is posed on the beats of its pace, at the nearest of its own poses that is not more than a
    // quarter of a pose ahead: a beat's time lies a float's error off the pose it is meant for.
    constexpr float AHEAD = 0.25f;
    if (clip.posesPerSecond > 0 && clip.posesPerSecond < BEATS_PER_SECOND) {
        at = std::floor(at * clip.posesPerSecond + AHEAD) / clip.posesPerSecond;
        if (clip.loops && at >= clip.length) at = Repeat(at, clip.length);
    }
    const float left = clip.posesPerSecond > 0 ? blendLeftAtBeat : blendLeft;
    const float weight = left > 0 ? Eased(Ease::IN_OUT, 1 - left / blendLength) : 1;
    const auto set = [&](Slot& slot, Vec4 value) {
        slot.value = slot.switches ? value : Lerp(slot.from, value, weight);
        slot.channel.set(slot.value);
    };

    for (std::size_t index = 0; index < slots.size(); ++index) {
        Slot& slot = slots[index];
        if (!slot.posed || std::ranges::find(clip.tracks, index, &Clip::Track::channel) != clip.tracks.end())
            continue;
        set(slot, slot.channel.rest);
        slot.posed = weight < 1;
    }
    for (const Clip::Track& track : clip.tracks) {
        slots[track.channel].posed = true;
        if (track.apply) {
            track.apply(track.Sample(at).x);
        } else {
            set(slots[track.channel], track.Sample(at));
        }
    }
}

}  // namespace engine
