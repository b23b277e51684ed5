#pragma once

#include "app/widgets/kit.h"
#include "games/pipe/data/pipe_game_xml_parser.h"

namespace kiro::pipe {

/// A level's swinging sign in the level select. It is open when its level is finished or was played last.
class LevelUI : public Component {
public:
    Ref<Label> NumberUnlocked;
    Ref<Label> NumberLocked;
    /// Covers the open sign.
    Ref<Object> LockedImage;
    Ref<Button> PlayButton;
    Ref<Object> LastPlayedFlag;
    /// Worn by a solved level's sign.
    Ref<Object> SolvedMark;
    /// Degrees.
    float m_maxSwingAmplitude = 3;

    void InitWithData(LevelPointer level);
    void SetInteractable(bool interactable) { PlayButton->interactable = interactable; }
    void StartLevel();
    void RunSwingAnimation();

private:
    void SetNumber(int number);
    void SetDone(bool done);
    Routine AnimateSwing();
    Routine SwingTo(float degrees, float duration);

    LevelPointer m_data;
    RoutineHandle m_swingAnimation;
};

}  // namespace kiro::pipe
