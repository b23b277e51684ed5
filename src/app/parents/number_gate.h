#pragma once

#include "app/frame/default_menu.h"
#include "app/navigation/hand_offs.h"
#include "engine/ui/label.h"

namespace kiro {

/// A screen that a child who cannot read does not pass by chance: it names three numbers in words, and they
/// must be tapped in that order. Each right one leaves a mark; a wrong one shakes the pad and names three new
/// numbers, so that trying key after key learns nothing.
class NumberGate : public DefaultMenu {
public:
    Ref<Label> codeText;
    /// What shakes at a wrong number.
    Ref<Object> pad;
    /// One for each number, shown once it has been tapped right.
    std::vector<Ref<Object>> marks;

    /// `number` counts from 0, for the digit 1.
    void EnterCode(int number);
    void GenerateRandomCode();
    virtual void ValidCodeEntered() = 0;

protected:
    void StartScreen() override;

private:
    static constexpr std::size_t codeStrength = 3;

    std::vector<int> code;
    std::size_t codeIndex = 0;
};

/// The gate in front of the scene that its opener has named.
class ParentalGate : public NumberGate, public GateTarget {
public:
    static void SetSceneLink(std::string nextScene) { SceneLink = std::move(nextScene); }
    void OpenScene() { Stage::Get().Load(*SceneLink); }
    void ValidCodeEntered() override { OpenScene(); }

private:
    void StartScreen() override;
};

/// The write-to-us screen: behind its gate, a mail to the makers opens.
class MailMenu : public NumberGate {
public:
    void OpenEmail();
    void ValidCodeEntered() override { OpenEmail(); }

private:
    void StartScreen() override;
};

}  // namespace kiro
