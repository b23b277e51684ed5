#pragma once

#include "app/frame/basics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "holodeck/theme_data.h"

namespace kiro::holodeck {

/// Base of the views that show an article's modules, with all that they share. A view's template sets the
/// references that the view has a use for.
class HolodeckUI : public Component {
public:
    Ref<Image> thumbnail;
    Ref<Label> textLabel;
    Ref<Button> playBtn;
    Ref<Object> AppLinkHolder;
    Ref<Label> AppLinkLabel;

    virtual void Init(const HolodeckModulData& module) { data = module; }
    /// Plays the module's first video.
    void PlayVideo();
    void OpenAppLink();

protected:
    /// Seconds that the search for a stream may take.
    static constexpr float TIMEOUT = 2;

    void ShowText();
    /// The text of a picture or video, which has none without a headline.
    void ShowCaption();
    void ShowAppLink();
    void ShowFirstPicture();
    void ShowFirstVideo();
    /// The article waits for it.
    void ShowPicture(const std::string& url);
    /// The most pixels that the view shows its picture at.
    virtual int PicturePixels() const;
    /// Finds the `stream` in a media description.
    void DownloadFileFromURL(const std::string& url);
    void PlayStream(const std::string& title);

    HolodeckModulData data;
    std::string stream;
};

/// A "text" module.
class HolodeckTextUI : public HolodeckUI {
public:
    void Init(const HolodeckModulData& module) override;
};

/// A "bild" module.
class HolodeckBildUI : public HolodeckUI {
public:
    void Init(const HolodeckModulData& module) override;
};

/// A "video" module.
class HolodeckVideoUI : public HolodeckUI {
public:
    void Init(const HolodeckModulData& module) override;
};

/// A "textbild" or "textvideo" module: a text beside its video, or else beside its picture.
class HolodeckVideoTextUI : public HolodeckUI {
public:
    void Init(const HolodeckModulData& module) override;
};

}  // namespace kiro::holodeck
