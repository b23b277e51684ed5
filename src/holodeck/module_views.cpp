/*
 * Fills the views of an article's modules from the parsed data. A view's `Init` stores the module
 * and then calls the shared steps that its template has parts for: texts, app link, picture,
 * video. Pictures and streams arrive later, through callbacks; the pictures are counted on the
 * article, and the stream waits in the view until a tap hands it to the article's player.
 */
#include "holodeck/module_views.h"

#include "analytics/webtrekk_manager.h"
#include "app/navigation/holodeck_utils.h"
#include "engine/ui/markup.h"
#include "holodeck/article_controller.h"
#include "holodeck/cached_picture.h"
#include "media/services/stream_lookup.h"

namespace kiro::holodeck {

using Article = HolodeckArticleController;

void HolodeckUI::ShowText() {
    if (!textLabel) return;
    // The texts come from the host: only the headline's own look is markup.
    textLabel->style.markup = true;
    if (data.headline.empty()) {
        textLabel->text = EscapeMarkup(data.text);
        return;
    }
    textLabel->text = "<b><size=56><color=#3C2464ff>" + EscapeMarkup(data.headline) + "</color></size></b>";
    if (!data.text.empty()) textLabel->text += "\n" + EscapeMarkup(data.text);
}

void HolodeckUI::ShowCaption() {
    ShowText();
    // Switches off the label's parent, not the label, so the template must give the label a holder
    // of its own.
    textLabel->Owner().Parent()->SetActive(!data.headline.empty());
}

void HolodeckUI::ShowAppLink() {
    AppLinkHolder->SetActive(!data.appLink.empty());
    if (!data.appLink.empty()) AppLinkLabel->text = HolodeckUtils::TextForAppLink(data.appLink);
}

void HolodeckUI::ShowFirstPicture() {
    if (!data.bilder.empty()) ShowPicture(data.bilder.front().bildLink);
}

void HolodeckUI::ShowFirstVideo() {
    // The button is optional, but where there is one it must be locked without a video, since
    // nothing would be looked up for it.
    if (playBtn) playBtn->interactable = !data.videos.empty();
    if (data.videos.empty()) return;
    DownloadFileFromURL(data.videos.front().streamLink);
    ShowPicture(data.videos.front().bildLink);
}

void HolodeckUI::ShowPicture(const std::string& url) {
    if (url.empty()) return;
    // Counted before the load starts: the wall shows the article once both counts are equal, and
    // must not find them so too early.
    ++Article::Get().ImagesToLoad;
    // The picture's name is what follows the last slash, "b.jpg" for "a/b.jpg". Without a slash,
    // `npos + 1` wraps to 0 and the whole address is the name.
    ShowCachedPicture(*thumbnail, CachedPicture(url, url.substr(url.rfind('/') + 1), PicturePixels()),
                      [] { ++Article::Get().ImagesLoaded; });
}

int HolodeckUI::PicturePixels() const {
    return ShownPixels(thumbnail->Owner());
}

void HolodeckUI::DownloadFileFromURL(const std::string& url) {
    StartRoutine(media::LookUpStreams(
        url,
        [this](const media::MTFilmJSON& description) {
            // Until this runs, and after a failed search, `stream` stays empty.
            stream = media::SecureStreamUrl(description.GetDFLT());
        },
        [](const std::string& error) { Log("JSON Downlaod Failed: {}", error); }, TIMEOUT));
}

void HolodeckUI::PlayVideo() {
    if (!data.videos.empty()) PlayStream(data.videos.front().titel);
}

void HolodeckUI::PlayStream(const std::string& title) {
    if (!title.empty()) WebtrekkManager::Get().TrackHolodeckThemaVideo(title, Article::Get().GetThemeTitel());
    Article::Get().PlayVideo(stream);
}

void HolodeckUI::OpenAppLink() {
    Article::Get().OpenAppLink(data.appLink);
}

void HolodeckTextUI::Init(const HolodeckModulData& module) {
    // Comes first in each `Init`, because the steps after it read `data` and not the parameter.
    HolodeckUI::Init(module);
    ShowText();
    ShowAppLink();
}

void HolodeckBildUI::Init(const HolodeckModulData& module) {
    HolodeckUI::Init(module);
    ShowFirstPicture();
    ShowCaption();
}

void HolodeckVideoUI::Init(const HolodeckModulData& module) {
    HolodeckUI::Init(module);
    ShowFirstVideo();
    ShowCaption();
}

void HolodeckVideoTextUI::Init(const HolodeckModulData& module) {
    HolodeckUI::Init(module);
    ShowFirstVideo();
    if (module.videos.empty()) ShowFirstPicture();
    ShowText();
    ShowAppLink();
}

}  // namespace kiro::holodeck
