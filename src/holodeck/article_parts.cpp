/*
 * Fills a chapter's header and its entry in the table of contents, and passes scrolling wishes on
 * to the article controller. An entry holds on to its header and reads the picture and the
 * position from it late, so both may still change after Init.
 */
#include "holodeck/article_parts.h"

#include "holodeck/article_controller.h"
#include "holodeck/cached_picture.h"

namespace kiro::holodeck {

void HolodeckKapitelUI::Init(const HolodeckKapitelData& chapter, int number) {
    ShowCachedPicture(*thumbnail, chapter.bildLink, chapter.titel + "_kapitel.jpg");
    titleLabel->text = chapter.titel;
    if (!chapter.text.empty()) textLabel->text = chapter.text;
    if (number > 1) TitleHolder->color = SubHeaderColor;
}

void HolodeckInhaltsverzeichnisItem::Init(int number, const std::string& title, Object& header) {
    index = number;
    titleLabel->text = title;
    scrollPos = header;
}

// Asks each frame until the header's own picture is in, so it is not loaded twice.
void HolodeckInhaltsverzeichnisItem::OnFrame() {
    if (!preview->sprite && scrollPos)
        preview->sprite = scrollPos->Get<HolodeckKapitelUI>().thumbnail->sprite;
}

void HolodeckInhaltsverzeichnisItem::ScrollToChapter() {
    const float middle = scrollPos->localPosition.y;
    Log("Scrolling to Chapter {} at position: {}", index, middle);
    HolodeckArticleController::Get().HideInhaltsverzeichnis();
    // Scroll positions grow downwards while y falls: a header at y -900 and 200 high gives 900 -
    // 100 = 800, its upper edge.
    HolodeckArticleController::Get().SetScrollPosition(-middle - scrollPos->size.y / 2, 1);
}

void HoloArticleTemplateController::BackToStart() {
    HolodeckArticleController::Get().BackToStart(0);
}

void HoloArticleTemplateController::MoveOffset(float offset) {
    HolodeckArticleController::Get().SetScrollOffset(offset);
}

void HoloArticleTemplateController::MoveToPos(float offset) {
    MenuSoundManager::PlayButtonPressed();
    HolodeckArticleController::Get().SetScrollPosition(offset - Owner().localPosition.y);
}

}  // namespace kiro::holodeck
