/*
 * Keeps one child object per page and marks one of them by size and colour. AddPageDots sets up
 * the row and the dot template, which must be there before Generate makes dots from it.
 */
#include "app/widgets/page_dots.h"

#include "engine/ui/layouts.h"

namespace kiro {

void PageDots::Generate(int count) {
    Owner().DestroyChildren();
    for (int i = 0; i < count; ++i) Stage::Get().Instantiate(SlideIndexTemplate, &Owner());
    // No dot has the index -1, so this gives each one the plain look.
    Highlight(-1);
}

void PageDots::Highlight(int page) {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Owner().Child(i).SetScale(i == page ? 1.35f : 1).Get<Graphic>().color =
            i == page ? IndexHighlightColor : IndexDefaultColor;
    }
}

PageDots& AddPageDots(Object& parent, float aboveBottom) {
    Object& row = AddBox(parent, "IndexerLayout", anchor::BOTTOM, {0, aboveBottom}, {0, 24});
    row.Add<Stack>(Stack::Direction::ACROSS, 14);
    auto& dots = row.Add<PageDots>();
    dots.SlideIndexTemplate = [](Object& dot) {
        dot.size = {22, 22};
        auto& panel = dot.Add<Panel>(WHITE, Panel::ROUND);
        panel.shadow = SHADOW;
        panel.shadowOffset = {0, -3};
    };
    return dots;
}

}  // namespace kiro
