#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "episodes/room/aktuelle_sendung.h"
#include "episodes/shared/downloads.h"

namespace kiro::episodes {

/// One of the cinema room's episode slots: it shows its episode's still and date, and knows its streams.
class SendungManager : public Component {
public:
    /// Which item of the list it shows, counted from 1; less means the first too.
    int letzteSendungIndex = 0;
    std::string LAST_SAVED_IMAGE_KEY = "aktuelle_sendung_image";
    /// The still on the screen, and in the row below it.
    Ref<Image> DynamicImage, DynamicImageSmall;
    Ref<Label> DynamicText;
    Ref<Graphic> inactiveNumberImage;
    Color highlightColor, defaultColor;

    void EnableSendung(bool on);
    /// Empty until it is known, and for a version that the episode does not have.
    const std::string& GetFilmUrl(bool signLanguage) const {
        return signLanguage ? finalVideoExtURL : finalVideoURL;
    }
    /// Its name in the usage reports; empty without an episode.
    std::string GetTitle(bool signLanguage) const;

private:
    void OnStart() override { DownloadList(); }
    void DownloadList();
    Result<> DownloadCallbackAktuell(const std::string& list);
    void DownloadJSONCallback(const std::string& normal, const std::string& signLanguage);
    void ExceptionCallback(const std::string& error);
    void ShowStill(const Sprite& still);
    Routine Show();
    KeptPicture Still() const { return {"/aktuelleSendung/", LAST_SAVED_IMAGE_KEY}; }

    std::optional<AktuelleSendung> sendung;
    std::string finalVideoURL, finalVideoExtURL;
};

}  // namespace kiro::episodes
