#pragma once

#include "media/library/filter_panel.h"

namespace kiro::media {

/// The audio library's filter panel. It opens on the letters, has no search, and no choice accepts by itself.
class AudioMTFilterMenu : public FilterPanel {
public:
    AudioMTFilterMenu();

    void HideFilter() override;
    void Accept() override;
    void ShowCategoriesButtons() override { TurnAudibly(Page::CATEGORIES); }
    void ShowABCButtons() override { TurnAudibly(Page::LETTERS); }
    void SetTypeFilter(int type) override;

private:
    void TurnAudibly(Page next);
};

}  // namespace kiro::media
