#pragma once

#include "app/frame/basics.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"

// Small behaviours that scenes put on their objects and bind to taps and animations.
namespace kiro {

/// Plays a sound on its object's audio source.
class PlaySoundOnTouch : public Component {
public:
    AudioClip sound;

    void PlaySound() { Owner().Get<AudioSource>().PlayOnce(sound); }
};

/// Plays a sound and fires a trigger on its object's animator, and then rests until it is reset.
class PlaySoundAnAnimation : public PlaySoundOnTouch {
public:
    std::string TriggerName;

    void Animate() {
        if (std::exchange(isAnimating, true)) return;
        PlaySound();
        Owner().Get<Animator>().SetTrigger(TriggerName);
    }
    void Reset() { isAnimating = false; }

private:
    bool isAnimating = false;
};

/// Keeps its object's forward pointing at another.
class LookAtTarget : public Component {
public:
    Ref<Object> target;

private:
    void OnFrame() override {
        if (target) Owner().LookAt(target->Position());
    }
};

/// A template with one label.
class TextImageTemplate : public Component {
public:
    Ref<Label> label;

    void SetText(std::string text) { label->text = std::move(text); }
};

}  // namespace kiro
