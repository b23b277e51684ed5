#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lasting.h"
#include "engine/scene/object.h"

namespace kiro::robot {

/// A checkpoint, which ends the program and moves the camera on, or the level's goal.
class DizoZodoCheckpoint : public engine::Component {
public:
    static inline engine::Lasting<engine::Event<>> clearRegisterDelegate;
    static inline engine::Lasting<engine::Event<>> checkpointReachedDelegate;
    static inline engine::Lasting<engine::Event<>> levelFinishedDelegate;

    engine::AudioClip levelFinishedClip, moveCamClip;
    /// Euler angles.
    engine::Vec3 targetCamRotation;
    /// At the origin, the rig keeps its position.
    engine::Vec3 targetCamPosition;
    engine::Ref<engine::Object> CamHolder;
    float duration = 4.5f;

    /// As a checkpoint.
    void Activate();
    /// As the goal.
    void LevelComplete();

private:
    engine::Routine MoveCamera();
    engine::Routine Celebrate();

    bool wasActivated = false;
};

}  // namespace kiro::robot
