#pragma once

#include "app/frame/basics.h"
#include "engine/ui/scroll_view.h"

// A row of slides with films that are packaged with the app, and so need no network.
namespace kiro::media {

/// Pages a scroll view by whole slides.
class MTInputControllerOffline : public Component {
public:
    Ref<ScrollView> scrollRect;
    /// The scroll view's content.
    Ref<Object> scrollRectTransform;
    /// The numbers of the first and the last slide. A swipe to the right counts up.
    IVec2 MinMaxSlides;
    float stepSize = 0;
    int currentSlide = 0;
    bool inputDisabled = false;

    void MoveToPos(float offset);

private:
    void OnStart() override;
    void OnFrame() override;
    /// `speed` is in canvas units a second.
    void ScrollTo(float target, float speed);
    Routine Scroll(float from, float target, float duration);

    float pressX = 0;
    RoutineHandle scrolling;
};

/// A slide that plays its film.
class MTSlideControllerOffline : public Component {
public:
    /// Its name among the app's assets.
    std::string VideoFile;

    void PlayVideo();
};

}  // namespace kiro::media
