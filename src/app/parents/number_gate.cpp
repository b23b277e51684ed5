/*
 * Runs the number check that the gates share. A start draws a code, taps arrive through EnterCode,
 * and the last right one calls the subclass's ValidCodeEntered. The code, its words, the position
 * and the marks are reset together, so the screen shows what is being asked.
 */
#include "app/parents/number_gate.h"

#include "analytics/webtrekk_manager.h"
#include "app/services/addresses.h"
#include "app/widgets/nudge.h"
#include "engine/device/device.h"

namespace kiro {

void NumberGate::StartScreen() {
    DefaultMenu::StartScreen();
    GenerateRandomCode();
}

void NumberGate::GenerateRandomCode() {
    static constexpr std::array numberStrings{"Eins",  "Zwei",   "Drei", "Vier", "Fünf",
                                              "Sechs", "Sieben", "Acht", "Neun"};
    code.clear();
    codeIndex = 0;
    for (const Ref<Object>& mark : marks) mark->SetActive(false);
    codeText->text.clear();
    while (code.size() < codeStrength) {
        // Values count from 0, as the keys do: a 2 is named "Drei" and met by EnterCode(2). A
        // number may come up twice.
        code.push_back(RandomInt(0, numberStrings.size()));
        codeText->text += std::string{"  "} + numberStrings[code.back()];
    }
}

void NumberGate::EnterCode(int number) {
    MenuSoundManager::PlayButtonPressed();
    // After the third right number a tap only makes its sound, so ValidCodeEntered runs once for
    // each code.
    if (codeIndex == codeStrength) return;
    if (number != code[codeIndex]) {
        Refuse(*pad);
        return GenerateRandomCode();
    }
    if (codeIndex < marks.size()) marks[codeIndex]->SetActive(true);
    if (++codeIndex == codeStrength) ValidCodeEntered();
}

void ParentalGate::StartScreen() {
    NumberGate::StartScreen();
    if (HubStart::CameFromWorld()) m_PreviousScene = "StartScene";
}

void MailMenu::StartScreen() {
    NumberGate::StartScreen();
    WebtrekkManager::Get().TrackSchreibDerKiroStartseite();
}

void MailMenu::OpenEmail() {
    Device::Get().OpenURL("mailto:" + addresses->mail + "?subject=Flaschenpost");
}

}  // namespace kiro
