#pragma once

#include <array>

#include "engine/core/static.h"
#include "engine/scene/scene_catalogue.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "games/robot/dizo_zodo_controller.h"
#include "games/robot/register_entry.h"

namespace kiro::robot {

class DizoZodoCrystal;

/// A level's controls: it fills the two registers with tiles, starts and stops the robot, and leaves the
/// level.
class DizoZodoMenu : public engine::Component {
public:
    enum class ResolutionMode { IPAD, IPHONE, IPHONEX };
    static constexpr int MAIN_REGISTER = 0, FUNCTION_REGISTER = 1;

    static inline engine::Static<engine::Event<>> resetObjectsDelegate;

    engine::Ref<DizoZodoController> robo;
    /// The marks of the selected register: the main one, the function's.
    engine::Ref<engine::Object> TopSelectedImage, BottomSelectedImage;
    /// A tile's picture and its lit picture, by type.
    std::array<engine::Sprite, TILE_TYPES> dirtyAberGeil, activeOrderImages;
    engine::Ref<engine::CanvasGroup> Blende, LevelEndCard, InputPanel;
    engine::Ref<engine::Object> StopButtonImage, InputBlocker, dragHolderParent;
    engine::Template RegisterEntryTemplate;
    /// The children of each are its slots.
    std::array<engine::Ref<engine::Object>, 2> Register;
    engine::Ref<engine::Label> CollectedCrystalsLabel;
    engine::Ref<engine::Panel> CollectedCrystalsImage;
    engine::Ref<engine::Button> FunctionBtn;
    /// Of the game clock, while a program runs.
    float playbackSpeed = 1;

    void Input(Order dir);
    void SelectRegister(int index);
    /// Starts the program, or stops the one that runs.
    void Play();
    void Stop() {}
    void NextLevel();
    void SameLevel();
    void LevelSelect();
    void Back();

    std::vector<Order> PrepareForPLay() const;
    DizoZodoController::Tiles PrepareForPlayUI() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnRemove() override;

    void AddItemToRegister(DizoZodoRegisterEntry& item, engine::Object& reg);
    void MarkSelectedRegister();
    void StartProgram();
    void StopProgram();
    void PlayCallBack();
    void ResetObjectsInScene();

    /// Shows how many of the level's crystals are found, whenever one is taken or goes back.
    void CollectCrystal(int found);
    void ClearRegister();
    void LevelFinished();
    void LoadLevelDelayed(int LevelIndex);

    engine::Ref<CoinManager> coinManager;
    int selectedRegister = MAIN_REGISTER;
    /// Of the level's crystals, saved or taken in this visit.
    int collectedCrystals = 0;
    bool isPlaying = false;
};

/// Keeps the one of the level's three layouts that suits the screen's shape.
class DizoZodoResolutionManager : public engine::Component {
public:
    engine::Ref<engine::Object> Menu_IPAD, Menu_IPHONE, Menu_IPHONEX;

private:
    void OnWake() override;
};

}  // namespace kiro::robot
