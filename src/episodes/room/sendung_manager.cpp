/*
 * Fills one episode slot in a chain of downloads: the list gives the episode, whose date goes to
 * the label, and then its still and its two stream addresses are requested. A failed list or still
 * leads to the notice about the internet and to the last kept picture. Until the stream addresses
 * arrive for the first time, both film addresses are empty.
 */
#include "episodes/room/sendung_manager.h"

#include "app/frame/preloader.h"
#include "app/services/addresses.h"
#include "app/services/tween.h"
#include "episodes/room/aktuelle_sendung_xml_parser.h"
#include "media/services/stills.h"

namespace kiro::episodes {

namespace {
constexpr int SELECTED_ORDER = 55;
constexpr int DESELECTED_ORDER = 54;
constexpr float FADE_IN_SECONDS = 0.5f;
}  // namespace

void SendungManager::DownloadList() {
    const std::string sendungUrl = addresses->contentHost + "/_kiroapp/filmdata.php5?p=1";
    DownloadDocument(
        *this, sendungUrl, [this](const std::string& list) { return DownloadCallbackAktuell(list); },
        Bind(*this, &SendungManager::ExceptionCallback));
}

Result<> SendungManager::DownloadCallbackAktuell(const std::string& list) {
    // Indexes 0 and 1 both read the first item, 2 reads the second.
    const auto parsed = AktuelleSendungXMLParser::Parse(list, std::max(letzteSendungIndex, 1));
    if (!parsed) return Failure{parsed.Error()};
    sendung = *parsed;
    // A list too short for this slot is no failure: neither still nor streams are requested, and
    // the title stays empty.
    if (!sendung) {
        Log("No Kirodata found");
        return {};
    }
    DynamicText->text = "Sendung vom\n" + sendung->From();
    // The list names the 512 still; a larger screen asks for the one that it shows without magnifying.
    media::Still still = media::Still::InPlaceOf(sendung->VideoImage(), media::Still::SURE,
                                                 ShownPixels(DynamicImage->Owner()));
    Still().Load(*this, still.url, Bind(*this, &SendungManager::ShowStill),
                 Bind(*this, &SendungManager::ExceptionCallback), std::move(still.fallback));
    StartDownloadJSON(*this, sendung->VideoStreamAdaptive(),
                      Bind(*this, &SendungManager::DownloadJSONCallback));
    return {};
}

void SendungManager::DownloadJSONCallback(const std::string& normal, const std::string& signLanguage) {
    finalVideoURL = normal;
    finalVideoExtURL = signLanguage;
}

void SendungManager::ExceptionCallback(const std::string& error) {
    // Trying again means the whole chain from the list on, even if only the still failed.
    Preloader::Find()->ShowNoInternet(error, Bind(*this, &SendungManager::DownloadList));
    Still().LoadLast(*this, Bind(*this, &SendungManager::ShowStill));
}

void SendungManager::ShowStill(const Sprite& still) {
    DynamicImage->sprite = still;
    // The small picture is optional; a slot without one shows its still on the screen alone.
    if (DynamicImageSmall) DynamicImageSmall->sprite = still;
}

void SendungManager::EnableSendung(bool on) {
    DynamicImage->SetEnabled(on);
    DynamicImage->Owner().SetOrder(on ? SELECTED_ORDER : DESELECTED_ORDER);
    inactiveNumberImage->SetEnabled(!on);
    DynamicText->color = on ? highlightColor : defaultColor;
    if (on) StartRoutine(Show());
}

Routine SendungManager::Show() {
    // The lambda keeps its own copy of the reference, because the fade goes on after this call has
    // returned.
    return Tween(FADE_IN_SECONDS, Ease::LINEAR, [still = DynamicImage](float t) { still->color.a = t; });
}

std::string SendungManager::GetTitle(bool signLanguage) const {
    if (!sendung) return {};
    return "Kiros Sendung " + sendung->Title() + (signLanguage ? " (mit Gebaerdensprache)" : "");
}

}  // namespace kiro::episodes
