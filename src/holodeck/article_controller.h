#pragma once

#include "engine/scene/scene_singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "holodeck/holodeck_menu.h"
#include "holodeck/moving_themes.h"
#include "holodeck/theme_data.h"

namespace kiro::holodeck {

/// Builds a theme's article out of templates, shows it over the wall, and scrolls it.
class HolodeckArticleController : public SceneSingleton<HolodeckArticleController> {
public:
    Ref<HolodeckMenu> menu;
    Ref<MovingThemes> movingThemes;
    Ref<CanvasGroup> ArticleView;
    Ref<Button> BackBtn;
    /// The wall's back control, which the article's view keeps from touches from the tap on a tile on.
    Ref<Object> WallBackBtn;
    Ref<ScrollView> scrollRect;
    /// The scrolled list. Its y is the scroll position: 0 at the top, and growing.
    Ref<Object> content;
    /// The table of contents, and its list, whose first child is not an entry.
    Ref<CanvasGroup> Inhaltsverzeichnis;
    Ref<Object> verzeichnisContent;
    Ref<CanvasGroup> BlendeForVideoPlayer;

    Template HeaderTemplate, SubHeaderTemplate, FooterTemplate, InhaltsverzeichnisTemplate;
    Template TextTemplate, ImageTemplate, VideoTemplate, ImageBoxTemplate, ImageTextTemplate,
        TextImageTemplate;

    /// The modules' pictures: those asked for, and those that have come or failed.
    int ImagesToLoad = -1;
    int ImagesLoaded = 0;
    /// From the tap on a tile until its article closes.
    bool isBusy = false;

    void ShowArticleView(const HolodeckThemaData& theme, HoloTheme& tile);
    void FadeInArticleView();
    void HideArticleView();
    const std::string& GetThemeTitel() const { return themeData.titel; }

    void ShowInhaltsverzeichnis();
    void HideInhaltsverzeichnis();

    void BackToStart(float position);
    void SetScrollOffset(float offset) { SetScrollPosition(content->localPosition.y + offset); }
    /// In a time that goes with the distance.
    void SetScrollPosition(float position);
    void SetScrollPosition(float position, float duration);

    /// Plays the stream, or tells why not.
    void PlayVideo(const std::string& url);
    void OpenAppLink(const std::string& appLink) { menu->OpenAppLink(appLink); }

private:
    void OnStart() override;

    Routine ShowDelayed();
    void CreateKapitel(const HolodeckKapitelData& chapter, int number);
    void CreateModule(const HolodeckModulData& module);
    /// Null for an unknown type. Texts beside a picture change sides each time.
    const Template* TemplateFor(std::string_view type);
    Object& Append(const Template& view) { return Stage::Get().Instantiate(view, content.Get()); }
    void FadeContents(bool show, float duration);
    Routine AnimateScrolling(float to, float duration);

    HolodeckThemaData themeData;
    bool switchSides = false;
    RoutineHandle scrolling, contentsFade;
};

}  // namespace kiro::holodeck
