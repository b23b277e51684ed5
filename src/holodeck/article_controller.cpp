/*
 * Builds a theme's article from its data, shows and hides it, and scrolls it. ShowArticleView()
 * sends the tiles out and starts ShowDelayed(), which clears the old article, appends chapters,
 * modules and footer, and then tells movingThemes that it is ready. FadeInArticleView() brings the
 * result into view, and HideArticleView() stops what is still running and calls the tiles back.
 * The members contentsFade and scrolling hold the latest routine of their kind, so that a new one
 * can replace it.
 */
#include "holodeck/article_controller.h"

#include "analytics/webtrekk_manager.h"
#include "app/services/tween.h"
#include "holodeck/article_parts.h"
#include "holodeck/module_views.h"
#include "media/services/playback_gate.h"

namespace kiro::holodeck {
namespace {

/// Canvas units a second.
constexpr float SCROLL_SPEED = 2000;

void ReportNavigation(std::string_view click) {
    WebtrekkManager::Get().CompletePianoAnalyticsNavigationPixel("Themen", "", "", click);
}

}  // namespace

void HolodeckArticleController::OnStart() {
    ArticleView->SetShown(false);
    Inhaltsverzeichnis->SetShown(false);
}

void HolodeckArticleController::ShowArticleView(const HolodeckThemaData& theme, HoloTheme& tile) {
    WebtrekkManager::Get().CompletePianoAnalyticsPixel("Themen", "Thema " + theme.titel);
    // Stays off until FadeInArticleView(), so it can't be used while the article is still being
    // built.
    BackBtn->interactable = false;
    // Until the article's own back control can be used, none is shown.
    WallBackBtn->SetActive(false);
    MenuSoundManager::PlayButtonPressed();
    MenuSoundManager::PlayWhoosh();
    themeData = theme;
    movingThemes->SetState(MovingThemes::State::OUT, tile);
    StartRoutine(ShowDelayed());
}

Routine HolodeckArticleController::ShowDelayed() {
    co_await Seconds{1.5f};
    // The old article goes first; in the table of contents, child 0 is kept and only what follows
    // it is removed.
    content->DestroyChildren();
    while (verzeichnisContent->ChildCount() > 1) verzeichnisContent->Child(1).Destroy();
    // Only now: until they were gone, the last article's pictures could still have counted.
    ImagesToLoad = ImagesLoaded = 0;
    // Each article starts with the same side, whatever the last one ended on.
    switchSides = false;

    for (int number = 1; const HolodeckKapitelData& chapter : themeData.kapitel) {
        CreateKapitel(chapter, number++);
        for (const HolodeckModulData& module : chapter.module) CreateModule(module);
    }
    Append(FooterTemplate);

    ArticleView->SetTouchable(true);
    content->localPosition.y = verzeichnisContent->localPosition.y = 0;
    scrollRect->velocity = {0, 0};
    movingThemes->SetState(MovingThemes::State::READY_TO_SHOW);
}

void HolodeckArticleController::CreateKapitel(const HolodeckKapitelData& chapter, int number) {
    Object& header = Append(chapter.text.empty() ? SubHeaderTemplate : HeaderTemplate);
    header.Get<HolodeckKapitelUI>().Init(chapter, number);
    Stage::Get()
        .Instantiate(InhaltsverzeichnisTemplate, verzeichnisContent.Get())
        .Get<HolodeckInhaltsverzeichnisItem>()
        .Init(number, chapter.titel, header);
}

void HolodeckArticleController::CreateModule(const HolodeckModulData& module) {
    // A type that TemplateFor() doesn't know adds nothing, and the rest of the article is still
    // built.
    if (const Template* view = TemplateFor(module.type)) Append(*view).Get<HolodeckUI>().Init(module);
}

const Template* HolodeckArticleController::TemplateFor(std::string_view type) {
    if (type == "textvideo" || type == "textbild") {
        // The exchange returns the old value and stores its opposite: the first such module gets
        // ImageTextTemplate, the second TextImageTemplate, and so on. Other types leave the turn
        // as it is.
        return std::exchange(switchSides, !switchSides) ? &TextImageTemplate : &ImageTextTemplate;
    }
    if (type == "text") return &TextTemplate;
    if (type == "bild") return &ImageTemplate;
    if (type == "video") return &VideoTemplate;
    if (type == "bilderbox" || type == "videobox") return &ImageBoxTemplate;
    return nullptr;
}

void HolodeckArticleController::FadeInArticleView() {
    StartRoutine(CanvasGroupAnimations::Fade(ArticleView, 0, 1, 1));
    BackBtn->interactable = true;
}

void HolodeckArticleController::HideArticleView() {
    // Also ends a ShowDelayed() that is still waiting, which would otherwise build the article
    // after it was left.
    StopRoutines();
    // What those routines would have put right.
    scrollRect->vertical = true;
    Inhaltsverzeichnis->SetShown(false);

    MenuSoundManager::PlayButtonPressed();
    ArticleView->SetTouchable(false);
    // Starts from the present alpha, so leaving in the middle of the fade-in makes no jump.
    StartRoutine(CanvasGroupAnimations::Fade(ArticleView, ArticleView->alpha, 0, 0.5f));
    movingThemes->SetState(MovingThemes::State::IN);
    WallBackBtn->SetActive(true);
    isBusy = false;
    ReportNavigation("Zurück");
    WebtrekkManager::Get().CompletePianoAnalyticsPixel("Themen", "Startseite");
}

void HolodeckArticleController::ShowInhaltsverzeichnis() {
    ReportNavigation("Zeige Inhaltsverzeichnis");
    MenuSoundManager::PlayButtonPressed();
    FadeContents(true, 0.25f);
}

void HolodeckArticleController::HideInhaltsverzeichnis() {
    MenuSoundManager::PlayButtonPressed();
    FadeContents(false, 0.15f);
    ReportNavigation("Schließe Inhaltsverzeichnis");
}

void HolodeckArticleController::FadeContents(bool show, float duration) {
    Inhaltsverzeichnis->SetTouchable(show);
    // Two fades at once would both write the same alpha.
    contentsFade.Stop();
    contentsFade = StartRoutine(
        CanvasGroupAnimations::Fade(Inhaltsverzeichnis, Inhaltsverzeichnis->alpha, show ? 1 : 0, duration));
}

void HolodeckArticleController::BackToStart(float position) {
    MenuSoundManager::PlayButtonPressed();
    SetScrollPosition(position, 1.5f);
}

void HolodeckArticleController::SetScrollPosition(float position) {
    // At 2000 units a second, a way of 3000 takes 1.5 seconds.
    SetScrollPosition(position, std::abs(content->localPosition.y - position) / SCROLL_SPEED);
}

void HolodeckArticleController::SetScrollPosition(float position, float duration) {
    // Content 5000 high in a view of 1200 can scroll to 3800. Content shorter than the view gives
    // 0, which also keeps the bounds of std::clamp in order.
    const float end = std::max(content->size.y - scrollRect->Owner().Box().Size().y, 0.f);
    // A stopped glide never gets to switch vertical back on; the new one does so at its end.
    scrolling.Stop();
    scrolling = StartRoutine(AnimateScrolling(std::clamp(position, 0.f, end), duration));
}

Routine HolodeckArticleController::AnimateScrolling(float to, float duration) {
    MenuSoundManager::PlayWhoosh();
    // Dragging is off and leftover speed cleared, since both would pull against the glide.
    scrollRect->vertical = false;
    scrollRect->velocity = {0, 0};
    Routine glide =
        TransformAnimations::Move(content, Vec2{content->localPosition}, Vec2{0, to}, Ease::IN_OUT, duration);
    co_await glide;
    scrollRect->vertical = true;
}

void HolodeckArticleController::PlayVideo(const std::string& url) {
    MenuSoundManager::PlayButtonPressed();
    // A url that the gate turns down gets the button sound, but no overlay is started here.
    if (media::PassesPlaybackGate(url)) StartRoutine(media::PlayBehindOverlay(BlendeForVideoPlayer, url));
}

}  // namespace kiro::holodeck
