/*
 * Turns button presses into tiles in two registers, flattens those tiles into a list of orders for
 * the robot, and puts the scene back when a run is stopped. The flag `isPlaying` decides what a
 * press means: tiles are added only while it is false, and `Play` starts or stops the program by
 * it. Events from the checkpoints, the carpet and the coin manager come in through the
 * subscriptions made in `OnStart`. The level is left by a fade with a delayed load, or at once by
 * `Back`. A separate component at the end picks a screen layout by aspect ratio.
 */
#include "games/robot/level_menu.h"

#include "app/frame/menu_sound_manager.h"
#include "app/widgets/nudge.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "games/robot/checkpoint.h"
#include "games/robot/coin_manager.h"
#include "games/robot/crystal.h"
#include "games/robot/level.h"
#include "games/robot/level_objects.h"
#include "games/robot/level_select.h"
#include "games/robot/screens.h"

namespace kiro::robot {

using namespace engine;

namespace {

constexpr const char* CHAPTER = "Level";

// Tiles come in the order of their slots, and empty slots are skipped, so the result can be
// shorter than the register. It is a copy of pointers, which lets a caller destroy the tiles while
// walking through it.
std::vector<DizoZodoRegisterEntry*> TilesIn(const Object& reg) {
    std::vector<DizoZodoRegisterEntry*> tiles;
    for (const Object* slot : reg.Children()) {
        if (auto* tile = slot->Get<RBRegisterEntrySlot>().item()) tiles.push_back(tile);
    }
    return tiles;
}

void PressAndReport(const std::string& click) {
    TRACKING.Action(CHAPTER, click);
    MenuSoundManager::PlayButtonPressed();
}

}  // namespace

void DizoZodoMenu::OnStart() {
    Stage& stage = Stage::Get();
    TRACKING.Page(CHAPTER);
    coinManager = robo->Owner().FindBelow<CoinManager>();
    // Asking for the level select does not end this method: the level is still recorded as the
    // last one played and the rest of the setup runs.
    if (CoinManager::SavedCount() < coinManager->GetRequieredCoinCount())
        stage.Load(DizoZodoSettings::LevelSelectIndex);
    // The level select works out its opening page from this, so it must be a build index and not a
    // level number.
    DizoZodoLevelSelectMenu::LastPlayedLevel = stage.BuildIndex();

    DizoZodoCheckpoint::clearRegisterDelegate->Subscribe(*this, &DizoZodoMenu::ClearRegister);
    DizoZodoCheckpoint::levelFinishedDelegate->Subscribe(*this, &DizoZodoMenu::LevelFinished);
    // `Play` is a toggle, so without the check a robot touching the carpet outside a run would
    // start the program.
    DizoZodoTeppich::playerOnFloorDelegate->Subscribe(*this, [](DizoZodoMenu& menu) {
        if (menu.isPlaying) menu.Play();
    });
    coinManager->foundChanged.Subscribe(*this, &DizoZodoMenu::CollectCrystal);

    StopButtonImage->SetActive(false);
    InputBlocker->SetActive(false);
    if (LevelEndCard) LevelEndCard->SetShown(false);
    MarkSelectedRegister();
    // Fills the label and the image from the count that holds now, without waiting for the first
    // change.
    CollectCrystal(coinManager->FoundCount());
    StartRoutine(FadeBlende(Blende, true));
}

void DizoZodoMenu::OnFrame() {
    if (engine::Input::Get().BackPressed()) Back();
}

void DizoZodoMenu::OnRemove() {
    // The clock is shared by the whole game, so leaving in the middle of a run would otherwise
    // carry `playbackSpeed` into the next scene.
    if (isPlaying) Clock::Get().speed = 1;
}

void DizoZodoMenu::Input(Order dir) {
    if (isPlaying) return;
    const int type = static_cast<int>(dir);
    TRACKING.Action(CHAPTER, fmt::format("Befehl Typ {}", type));
    MenuSoundManager::PlaySoftButtonPressed();

    auto& tile =
        Stage::Get().Instantiate(RegisterEntryTemplate, &*dragHolderParent).Get<DizoZodoRegisterEntry>();
    // Types count from 1 and the pictures from 0, so type 3 takes element 2. `at` throws for a
    // type outside 1 to TILE_TYPES.
    tile.GetImage().sprite = dirtyAberGeil.at(type - 1);
    tile.GetActiveImage().sprite = activeOrderImages.at(type - 1);
    tile.SetRegisterType(dir);
    tile.SetDragHolderParent(*dragHolderParent);
    AddItemToRegister(tile, *Register.at(selectedRegister));
}

void DizoZodoMenu::AddItemToRegister(DizoZodoRegisterEntry& item, Object& reg) {
    // The first slot of the last run of empty ones.
    RBRegisterEntrySlot* chosen = nullptr;
    // Walks from the back and stops at a tile once an empty slot has been seen. With the slots A,
    // empty, B, empty, empty it passes index 4 and 3, breaks at B and chooses 3; the gap at 1
    // stays open.
    for (int i = reg.ChildCount() - 1; i >= 0; --i) {
        auto& slot = reg.Child(i).Get<RBRegisterEntrySlot>();
        if (slot.item() && chosen) break;
        if (!slot.item()) chosen = &slot;
    }
    // In a full register nothing was chosen, and the new tile must go or it would stay behind
    // under the drag holder.
    chosen ? chosen->Take(item) : item.Owner().Destroy();
}

void DizoZodoMenu::SelectRegister(int index) {
    MenuSoundManager::PlayButtonPressed();
    selectedRegister = index;
    MarkSelectedRegister();
}

void DizoZodoMenu::MarkSelectedRegister() {
    BottomSelectedImage->SetActive(selectedRegister == FUNCTION_REGISTER);
    TopSelectedImage->SetActive(selectedRegister != FUNCTION_REGISTER);
    // The button for a function tile is off while the function's own register is selected.
    // `PrepareForPlayUI` expands a function one level deep, so a function tile inside the function
    // would never be unfolded.
    FunctionBtn->interactable = selectedRegister == MAIN_REGISTER;
}

void DizoZodoMenu::Play() {
    MenuSoundManager::PlaySoftButtonPressed();
    // Function tiles are not orders, so a main register that holds nothing but calls of an empty
    // function also counts as empty.
    if (!isPlaying && PrepareForPLay().empty()) {
        // Nothing to run: the registers show where the tiles go.
        for (const Ref<Object>& slots : Register) {
            if (slots && slots->ActiveInHierarchy()) Nod(*slots->Parent());
        }
    } else if (!isPlaying) {
        StartProgram();
    } else if (!robo->checkpointReached) {
        // On a checkpoint the run is about to end anyway, and putting the robot back would strand it.
        StopProgram();
    }
}

void DizoZodoMenu::StartProgram() {
    TRACKING.Action(CHAPTER, "Starte Dizozodo");
    Clock::Get().speed = playbackSpeed;
    isPlaying = true;
    InputPanel->interactable = false;
    InputBlocker->SetActive(true);
    StopButtonImage->SetActive(true);
    // Both lists are built afresh from the slots. The robot gets the orders to carry out and,
    // beside them, the tiles to which they belong.
    robo->StartSequence(PrepareForPLay(), PrepareForPlayUI(), Bind(*this, &DizoZodoMenu::PlayCallBack),
                        Bind(*this, &DizoZodoMenu::ResetObjectsInScene));
}

void DizoZodoMenu::StopProgram() {
    robo->Stop();
    // Unlocks the input and resets the objects, just as at the end that the robot reports through
    // the callback.
    PlayCallBack();
    StopButtonImage->SetActive(false);
    coinManager->ResetCollectedCoins();
    Clock::Get().speed = 1;
    TRACKING.Action(CHAPTER, "Stoppe Dizozodo");
}

std::vector<Order> DizoZodoMenu::PrepareForPLay() const {
    std::vector<Order> orders;
    for (const auto& tile : PrepareForPlayUI()) {
        if (tile->GetRegisterType() != Order::FUNCTION) orders.push_back(tile->GetRegisterType());
    }
    return orders;
}

// Unfolds each function tile into itself followed by the function's tiles. With A, F, B in the
// main register and C, D in the function, the result is A, F, C, D, B, while `PrepareForPLay`
// drops F and gives A, C, D, B. The two lists therefore differ in length by the number of function
// tiles.
DizoZodoController::Tiles DizoZodoMenu::PrepareForPlayUI() const {
    const Object& function = *Register[FUNCTION_REGISTER];
    DizoZodoController::Tiles tiles;
    for (DizoZodoRegisterEntry* tile : TilesIn(*Register[MAIN_REGISTER])) {
        tiles.emplace_back(tile);
        if (tile->GetRegisterType() != Order::FUNCTION) continue;
        tile->SetFunctionChildCount(function.ChildCount());
        std::ranges::copy(TilesIn(function), std::back_inserter(tiles));
    }
    return tiles;
}

void DizoZodoMenu::PlayCallBack() {
    isPlaying = false;
    InputPanel->interactable = true;
    InputBlocker->SetActive(false);
    ResetObjectsInScene();
}

void DizoZodoMenu::ResetObjectsInScene() {
    (*resetObjectsDelegate)();
}

void DizoZodoMenu::CollectCrystal(int found) {
    collectedCrystals = found;
    CollectedCrystalsLabel->text = fmt::format("{} / {}", collectedCrystals, CRYSTALS_PER_LEVEL);
    // An image filled from 0 for no crystal to 1 for CRYSTALS_PER_LEVEL of them.
    CollectedCrystalsImage->fillAmount = InverseLerp(0, CRYSTALS_PER_LEVEL, collectedCrystals);
}

void DizoZodoMenu::ClearRegister() {
    for (const Ref<Object>& reg : Register) {
        for (DizoZodoRegisterEntry* tile : TilesIn(*reg)) tile->Owner().Destroy();
    }
    // While this is set, `Play` no longer stops a running program, and a touch of the carpet,
    // which goes through `Play`, does not either.
    robo->checkpointReached = true;
    StopButtonImage->SetActive(false);
}

void DizoZodoMenu::LevelFinished() {
    if (LevelEndCard) LevelEndCard->SetShown(true);
}

void DizoZodoMenu::NextLevel() {
    PressAndReport("Nächstes Level");
    // After the last level this index is the level select's own, which the assertion in the level
    // select's header guarantees.
    LoadLevelDelayed(Stage::Get().BuildIndex() + 1);
}

void DizoZodoMenu::SameLevel() {
    PressAndReport("Level neustarten");
    LoadLevelDelayed(Stage::Get().BuildIndex());
}

void DizoZodoMenu::LevelSelect() {
    PressAndReport("Zurück");
    LoadLevelDelayed(DizoZodoSettings::LevelSelectIndex);
}

void DizoZodoMenu::Back() {
    PressAndReport("Zurück");
    Stage::Get().Load(LEVEL_SELECT_SCENE);
}

void DizoZodoMenu::LoadLevelDelayed(int LevelIndex) {
    StartRoutine(FadeBlende(Blende, false));
    // The load waits for LOAD_DELAY and not for the fade, so a fade that takes longer is cut off.
    CallLater(LOAD_DELAY, [LevelIndex] { Stage::Get().Load(LevelIndex); });
}

void DizoZodoResolutionManager::OnWake() {
    constexpr float VERY_WIDE = 2, WIDE = 1.7f;
    const float ratio = static_cast<float>(Screen::Get().Width()) / Screen::Get().Height();
    Log("Resolution Value: {}", ratio);
    // The limits are strict: 2436 by 1125 gives 2.17 and the widest layout, 1920 by 1080 gives
    // 1.78 and the middle one, 1024 by 768 gives 1.33 and the last. A ratio of exactly 2 still
    // takes the middle one. The two layouts not chosen are destroyed, so a later change of shape
    // cannot bring them back.
    const Ref<Object> chosen = ratio > VERY_WIDE ? Menu_IPHONEX : ratio > WIDE ? Menu_IPHONE : Menu_IPAD;
    for (const Ref<Object>& layout : {Menu_IPAD, Menu_IPHONE, Menu_IPHONEX}) {
        layout == chosen ? layout->SetActive(true) : layout->Destroy();
    }
}

}  // namespace kiro::robot
