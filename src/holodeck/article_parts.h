#pragma once

#include "app/frame/basics.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "holodeck/theme_data.h"

// What an article has besides its modules.
namespace kiro::holodeck {

/// A chapter's header. The article does not wait for its picture.
class HolodeckKapitelUI : public Component {
public:
    Ref<Image> thumbnail;
    Ref<Label> titleLabel;
    /// Only a header for a chapter with a text needs one.
    Ref<Label> textLabel;
    Ref<Panel> TitleHolder;
    /// That of the title's holder from the second chapter on.
    Color SubHeaderColor;

    void Init(const HolodeckKapitelData& chapter, int number);
};

/// Marks the table of contents.
class HolodeckInhaltsverzeichnis : public Component {};

/// An entry of the table of contents.
class HolodeckInhaltsverzeichnisItem : public Component {
public:
    Ref<Label> titleLabel;
    /// Shows the header's picture, for those who cannot read.
    Ref<Image> preview;

    void Init(int number, const std::string& title, Object& header);
    void ScrollToChapter();

private:
    void OnFrame() override;

    int index = 0;
    Ref<Object> scrollPos;
};

/// Lets the buttons inside a piece of the article scroll it.
class HoloArticleTemplateController : public Component {
public:
    void BackToStart();
    void MoveOffset(float offset);
    /// To that far below the middle of its piece.
    void MoveToPos(float offset);
};

}  // namespace kiro::holodeck
