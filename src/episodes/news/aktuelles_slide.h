#pragma once

#include "engine/ui/scroll_view.h"
#include "episodes/news/aktuelles_manager.h"

namespace kiro::episodes {

/// One news entry: its title, text, pictures, video and link.
class AktuellesSlide : public Component {
public:
    /// Drops into place when the slide becomes the current one.
    Ref<Object> TitleImageRect;
    Ref<Label> TitleText, ContentText;
    Ref<Object> AppLinkButton;
    Ref<Label> AppLinkText;
    Ref<Image> HeaderImage, VideoImage;
    Ref<ScrollView> scrollRect;
    /// Lets the scene arrange the slide for what the entry has.
    Event<const Aktuelles&> filled;

    void InitWithData(AktuellesManager& manager, const Aktuelles& entry);
    void RunIntroAnimation();
    void RunOutroAnimation();
    void PlayVideo();
    /// A keyword that slides do not know does nothing.
    void OpenAppLink();

private:
    void OnWake() override;
    void StartDownloadImage(const std::string& url, Ref<Image> target);
    void DownloadJSONCallback(const std::string& stream, const std::string&) { m_normalVideo = stream; }
    void MoveTitle(float rise);
    static Routine AnimateScrollPos(Ref<ScrollView> view, float from, float to, float duration, float delay);

    Aktuelles m_data;
    std::string m_normalVideo;
    Ref<AktuellesManager> m_manager;
    Vec2 originPositionTitleImageRect;
    RoutineHandle titleMove;
};

}  // namespace kiro::episodes
