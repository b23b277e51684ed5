#pragma once

#include "app/navigation/main_menu.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "episodes/news/aktuelles_xml_parser.h"

namespace kiro::episodes {

/// A billboard in the world. It shows the first entry of its object, and offline the picture that it showed
/// last.
class AktuellesLitfass : public Component {
public:
    NewsSource::DataType dataType = NewsSource::DataType::AKTUELLES;
    /// All but the aeroplane's banner have a picture.
    Ref<Image> DynamicImage;
    /// The banner's title, or the wall's text.
    Ref<Label> DynamicText;

    // Only on the wall.
    Ref<Label> DynamicTitle;
    Ref<MainMenu> menu;
    Ref<Object> _videoPlayButton, _appLinkBtn;
    Ref<Label> _appLinkLabel;

    void PlayVideo();
    void OpenAppLink() { menu->OpenInAppLink(entry.AppLink()); }

private:
    void OnStart() override;
    /// Its entry, and then its picture or film.
    void Fetch();
    void InitID(NewsSource::DataType type) { billboard = Billboard::Of(type); }
    Result<> DownloadCallback(const std::string& text);
    void FillWall();
    void LoadImage(const std::string& url);
    void ShowImage(const Sprite& picture) { DynamicImage->sprite = picture; }
    void DownloadJSONCallback(const std::string& stream, const std::string&);
    void ExceptionCallback(const std::string& error);

    Billboard billboard;
    Aktuelles entry;
    std::string m_normalVideo;
};

}  // namespace kiro::episodes
