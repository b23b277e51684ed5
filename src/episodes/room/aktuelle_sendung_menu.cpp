/*
 * Runs the screen that shows the current episodes. A tap on the poster walks Kiro to the middle,
 * swaps him for a second figure and lowers the screen; going back raises it again, or leaves if it
 * is up. The handle named change holds the lowering or the raising, and each stops the other
 * before it begins. Choosing a slot, playing it and switching the sign language version work
 * beside this, and two props lead to other scenes.
 */
#include "episodes/room/aktuelle_sendung_menu.h"

#include "analytics/webtrekk_manager.h"
#include "app/services/tween.h"
#include "episodes/room/room_props.h"
#include "media/services/playback_gate.h"

namespace kiro::episodes {

namespace {

/// Kiro need not walk to the middle when he stands this near to it.
constexpr float NEAR_THE_MIDDLE = 0.5f;
constexpr float REACH_FOR_CORD_SECONDS = 0.3f;
constexpr float SWITCH_FOLLOWS_SECONDS = 0.5f;
constexpr float UNCHOSEN_SCALE = 0.9f;

void TrackProp(const std::string& click) {
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel("Welt", "Gimmick", "", click);
}

void TrackChoice(const std::string& click) {
    WebtrekkManager::Get().CompletePianoAnalyticsClickActionPixel("Zum Sehen", "Aktuelle Sendung", "", click);
}

/// The next section's Back leads to the world, in front of the cinema room.
void ComeBackToWorld() {
    ReturnPosition::ReturnTo(0);
    HubStart::s_startParameter = HubStart::StartParameter::WELT;
}

}  // namespace

void AktuelleSendungMenu::StartScreen() {
    DefaultMenu::StartScreen();
    Select(0);
    // The request is cleared as it is read, so that the next visit does not lower the screen
    // unasked.
    if (std::exchange(*s_TriggerAktuelleSendung, false)) ShowAktuelleSendung();
}

void AktuelleSendungMenu::ShowAktuelleSendung() {
    TrackProp("Klick auf Aktuelle Sendung Poster");
    WebtrekkManager::Get().TrackAktuelleSendungStartseite();
    PlayButtonSound();
    // A second call while the first is under way must not start another walk or sequence. The flag
    // stays set until the screen is down or the user goes back.
    if (std::exchange(isRunning, true)) return;

    // A raising may still be waiting to bring the walking Kiro back, which would undo the swap in
    // the middle of the lowering.
    change.Stop();
    mainMenu->Owner().SetActive(false);
    AktuelleSendungBtn->interactable = PlayBtn->interactable = BackBtn->interactable = false;
    const Vec3 position = DefaultKiro->Owner().Position();
    // At x = 0.5 he counts as near and the screen starts at once; at 0.6 he walks to 0 first.
    if (std::abs(position.x) <= NEAR_THE_MIDDLE) return AnimateLeinwand();
    DefaultKiro->MoveToPosition({0, position.y, 0}, Bind(*this, &AktuelleSendungMenu::AnimateLeinwand));
}

void AktuelleSendungMenu::AnimateLeinwand() {
    // The back key may have called it off while Kiro was on his way.
    if (!isRunning) return;
    SwitchKiro(false);
    change = StartRoutine(LeinwandSequence());
}

Routine AktuelleSendungMenu::LeinwandSequence() {
    TriggerAll("Show");
    co_await Seconds{REACH_FOR_CORD_SECONDS};
    AktuelleSendungSoundManager::Get().PlayKiroStrich();
    // The two waits add up to LOWERING_SECONDS, so changing the reach for the cord does not shift
    // the moment when the buttons come back.
    co_await Seconds{LOWERING_SECONDS - REACH_FOR_CORD_SECONDS};

    AktuelleSendungSoundManager::Get().PlayLeinwandHoch();
    PlayBtn->interactable = BackBtn->interactable = true;
    // The poster's button stays off while the screen is down, and MyBack relies on that.
    isRunning = false;
    co_await Seconds{SWITCH_FOLLOWS_SECONDS};

    SoundPanel->SetTouchable(true);
    auto fade = CanvasGroupAnimations::Fade(SoundPanel, 0, 1, 0.25f);
    co_await fade;
}

void AktuelleSendungMenu::MyBack() {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Zum Sehen", "Aktuelle Sendung", "",
                                                                 "Zurück");
    // The poster's button serves as the state: on means that the screen is up and Back may leave,
    // off means that it is down or on its way and must be raised first.
    AktuelleSendungBtn->interactable ? Back() : RaiseScreen();
}

void AktuelleSendungMenu::RaiseScreen() {
    change.Stop();
    isRunning = false;
    AktuelleSendungBtn->interactable = true;
    mainMenu->Owner().SetActive(true);
    PlayBtn->interactable = false;
    BackBtn->interactable = !AktuelleSendungKiro->Active();
    // The second figure is active only once the lowering has begun. If Kiro was still walking,
    // resetting the controls is enough, and the back button is free at once.
    if (!AktuelleSendungKiro->Active()) return;

    AktuelleSendungSoundManager::Get().PlayLeinwandRunter();
    TriggerAll("Hide");
    SoundPanel->SetTouchable(false);
    // Starts from the present alpha, because the lowering may have been called off before the
    // panel had faded in.
    StartRoutine(CanvasGroupAnimations::Fade(SoundPanel, SoundPanel->alpha, 0, 0.1f));
    // The walking Kiro returns only when the raising is over, and the back button waits with him.
    // Kept in change, so that a new tap on the poster can cancel it.
    change = CallLater(RAISING_SECONDS, [this] {
        SwitchKiro(true);
        BackBtn->interactable = true;
    });
}

void AktuelleSendungMenu::SwitchKiro(bool walking) {
    // The second figure takes the walker's x at each swap. The walker is only made invisible and
    // held still, so his position can still be read.
    AktuelleSendungKiro->localPosition.x = DefaultKiro->Owner().Position().x;
    AktuelleSendungKiro->SetActive(!walking);
    DefaultKiro->kiroRenderer->visible = walking;
    DefaultKiro->SetMoveEnabled(walking);
}

void AktuelleSendungMenu::TriggerAll(const std::string& trigger) {
    for (const auto& animator : animators) {
        // Empty places in the list are skipped.
        if (animator) animator->SetTrigger(trigger);
    }
}

void AktuelleSendungMenu::SwitchSendung() {
    PlayButtonSound();
    // The dial goes from slot 0 to slot 1, and from any other slot back to 0.
    Select(isAktuelleSendung ? 1 : 0);
}

void AktuelleSendungMenu::SwitchSendung(int index) {
    PlayButtonSound();
    // Slots count from 0, but are reported from 1: index 0 becomes "Auswahl Sendung 1".
    TrackChoice(fmt::format("Auswahl Sendung {}", index + 1));
    Select(index);
}

// The dial and the row of stills make one choice, so that the screen always shows what will play.
void AktuelleSendungMenu::Select(int index) {
    sendungsIndex = index;
    if (index < 0 || index >= SLOTS) return;
    isAktuelleSendung = index == 0;
    for (int slot = 0; slot < SLOTS; ++slot) {
        sendungManagers[slot]->EnableSendung(slot == index);
        thumbs[slot]->SetScale(slot == index ? 1 : UNCHOSEN_SCALE);
    }
}

void AktuelleSendungMenu::PlaySlot(int index) {
    PlayButtonSound();
    if (index < 0 || index >= SLOTS) return;
    const SendungManager& slot = *sendungManagers[index];
    media::KiroVideoPlayer::Get().PlayVideo(slot.GetFilmUrl(ext));
    const std::string title = slot.GetTitle(ext);
    // The film starts in any case; without a title there is just nothing to report.
    if (!title.empty()) WebtrekkManager::Get().TrackAktuelleSendungVideo(title);
}

void AktuelleSendungMenu::SetAudio() {
    // Flipped first, so that the report and the two icons show the new state. PlaySlot reads it
    // when a film starts, so a switch affects the next one.
    ext = !ext;
    TrackChoice(ext ? "Mit Gebärdensprache" : "Ohne Gebärdensprache");
    extSoundOn->SetActive(ext);
    extSoundOff->SetActive(!ext);
    MenuSoundManager::PlayKnattern();
}

void AktuelleSendungMenu::OpenKiroRadio() {
    TrackProp("Klick auf Radio");
    ComeBackToWorld();
    AudioSection::ChooseSection(AudioSection::Podcast::AKTUELLE_SENDUNG);
    Leave("AudioMediathek", 0.5f);
}

void AktuelleSendungMenu::OpenZufallssendung() {
    constexpr float MIXER_SHAKES_SECONDS = 0.5f;
    TrackProp("Klick auf Mixer");
    ComeBackToWorld();
    m_preloader->FadeInBlende(Preloader::BLEND, MIXER_SHAKES_SECONDS);
    // The wait of one second outlasts the mixer's shaking clip of 0.8 s.
    StartRoutine(SceneAnimations::LoadSceneDelayed("Zufallssendung", 1));
}

void AktuelleSendungMenu::TrackBilderrahmenKlick() {
    TrackProp("Klick auf Bilderrahmen");
}

}  // namespace kiro::episodes
