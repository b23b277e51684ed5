#pragma once

#include "app/widgets/kit.h"

namespace kiro {

/// A row of dots of which one marks the page in view.
class PageDots : public Component {
public:
    Template SlideIndexTemplate;
    Color IndexDefaultColor = palette::PAPER.WithAlpha(0.7f);
    Color IndexHighlightColor = palette::CORAL;

    /// Replaces the dots by so many, none of them marked.
    void Generate(int count);
    /// A page without a dot leaves none marked.
    void Highlight(int page);
};

/// Dots at the bottom of the parent's box.
PageDots& AddPageDots(Object& parent, float aboveBottom = 40);

}  // namespace kiro
