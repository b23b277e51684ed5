#pragma once

#include "app/frame/default_menu.h"
#include "app/navigation/hand_offs.h"
#include "app/widgets/page_dots.h"
#include "app/widgets/swipe_pager.h"
#include "engine/core/result.h"
#include "episodes/news/aktuelles.h"

namespace kiro::episodes {

class AktuellesSlide;

/// Builds a slide for each entry of the chosen billboard, and shows the first one's title once their pictures
/// are in.
class AktuellesManager : public Component, public NewsSource {
public:
    /// World units from one slide to the next.
    static constexpr float SLIDE_SPACING = 18;

    Template AktuellesSlideTemplate;
    Ref<Object> slidesHolder;
    Ref<PageDots> IndexerLayout;

    static void SetDataType(DataType type) { dataType = type; }

    /// Another page has become the current one.
    void UpdateSlides(int page);
    void IncreaseSlidesToLoad() { ++slidesToLoad; }
    void DecreaseSlidesToLoad();
    int AktuellesCount() const { return static_cast<int>(slides.size()); }

private:
    void OnStart() override;
    void DownloadXML();
    Result<> DownloadCallback(const std::string& text);
    void ExceptionCallback(const std::string& error);
    void GenerateUI(const std::vector<Aktuelles>& allAktuelles);
    void GenerateIndexer();
    void AddSlide(const Aktuelles& entry);

    std::vector<Ref<AktuellesSlide>> slides;
    int lastSlide = 0;
    /// The pictures that are still on their way.
    int slidesToLoad = 0;
};

/// Swipes through the slides.
class AktuellesInputController : public SwipePager {
public:
    AktuellesInputController() : SwipePager(20) {}

    Ref<AktuellesManager> manager;

private:
    int PageCount() const override { return manager->AktuellesCount(); }
    void OnSwiped() override { manager->UpdateSlides(stageNumber); }
};

/// The news screen, which is drawn with smoothed edges.
class AktuellesMenu : public DefaultMenu {
public:
    void MyBack();

private:
    void StartScreen() override;
    void OnBackKey() override { MyBack(); }
    void OnRemove() override;
};

}  // namespace kiro::episodes
