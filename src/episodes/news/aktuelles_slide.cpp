/*
 * Shows one news entry and runs its title, scrolling, video and link. The manager fills the slide
 * once through InitWithData, and later calls the intro and outro as pages change. Pictures load in
 * routines that report back to the manager's count. A link's keyword is looked up in the table
 * here first and in the app's own vocabulary second, both for showing the button and for following
 * it.
 */
#include "episodes/news/aktuelles_slide.h"

#include "analytics/webtrekk_manager.h"
#include "app/navigation/holodeck_utils.h"
#include "app/navigation/scene_names.h"
#include "app/services/tween.h"
#include "episodes/shared/downloads.h"
#include "media/services/playback_gate.h"

namespace kiro::episodes {

namespace {

/// Canvas units between the title's place, where it waits, and where it goes when the slide is left.
constexpr float TITLE_STEP = 60;
constexpr float TITLE_SECONDS = 0.75f;
constexpr float TITLE_DELAY = 0.2f;
constexpr float SCROLL_BACK_SECONDS = 0.25f;
constexpr float LINK_DELAY = 0.5f;

using enum ReturnPosition::Level;
using Podcast = AudioSection::Podcast;

// Ties a keyword to the scene it opens and to what must be set before leaving: the place to return
// to and, for the audio scene, the section to open.
struct Link {
    std::string_view keyword;
    const char* scene;
    /// Where Kiro stands afterwards.
    float x;
    ReturnPosition::Level level = SURFACE;
    std::optional<Podcast> podcast;
};

// Entries that name no level get SURFACE, and those without a podcast leave the audio section
// alone. The keywords radio and kiroradio open the same scene and differ in section and return
// place.
constexpr Link LINKS[] = {
    {"wakeboardspiel", scene_name::WAKEBOARD, 142, UNDER_WATER},
    {"roehrenspiel", scene_name::PIPE_GAME, 180, UNDER_GROUND},
    {"123spiel", scene_name::PICTURE_RACE, 227},
    {"asteroidenspiel", scene_name::ASTEROIDS, 22},
    {"fotoapparat", "PhotoGameScene", 165},
    {"filme", "Mediathek", 112},
    {"radio", "AudioMediathek", 114, SURFACE, Podcast::RADIO},
    {"aktuellesendung", "AktuelleSendungScene", 0},
    {"schreibderkiro", "MailScene", 123},
    {"kiroradio", "AudioMediathek", 0, SURFACE, Podcast::AKTUELLE_SENDUNG},
};

const Link* OwnLink(std::string_view keyword) {
    // Keywords must match exactly. The search yields the end of the array when none does, which
    // becomes null here.
    const Link* link = std::ranges::find(LINKS, keyword, &Link::keyword);
    return link == std::end(LINKS) ? nullptr : link;
}

/// The slides' own table, and else the scene that the app's link vocabulary names; empty where neither leads.
std::string SceneFor(std::string_view keyword) {
    const Link* link = OwnLink(keyword);
    return link ? link->scene : HolodeckUtils::SceneNameForAppLink(keyword);
}

}  // namespace

void AktuellesSlide::OnWake() {
    // The stored origin is the raised place, not the one from the scene. With y at 100 in the
    // scene, the title waits at 160, the intro takes it to 100 and the outro to 220.
    TitleImageRect->localPosition.y += TITLE_STEP;
    originPositionTitleImageRect = TitleImageRect->localPosition;
}

void AktuellesSlide::InitWithData(AktuellesManager& manager, const Aktuelles& entry) {
    // Set before the downloads start, because they count themselves in at the manager.
    m_manager = manager;
    m_data = entry;
    TitleText->text = entry.Title();
    ContentText->text = entry.Text();
    AppLinkText->text = HolodeckUtils::TextForAppLink(entry.AppLink());
    // A button that leads nowhere is not shown.
    AppLinkButton->SetActive(!SceneFor(entry.AppLink()).empty());
    StartDownloadJSON(*this, entry.VideoStreamAdaptive(), Bind(*this, &AktuellesSlide::DownloadJSONCallback));
    StartDownloadImage(entry.Image(), HeaderImage);
    StartDownloadImage(entry.VideoImage(), VideoImage);
    filled(entry);
}

void AktuellesSlide::StartDownloadImage(const std::string& url, Ref<Image> target) {
    if (url.empty()) return;
    // Counted before the routine starts, so that the count cannot reach zero ahead of this
    // picture. An empty address returned above and is not counted.
    m_manager->IncreaseSlidesToLoad();
    const auto show = [this, target](const Sprite& picture) {
        target->sprite = picture;
        m_manager->DecreaseSlidesToLoad();
    };
    const auto report = [this, url](const std::string& error) {
        Log("{} << {} >>Thumbnail Download fehlgeschlagen: {}", m_data.Title(), url, error);
        // A failed picture is counted off too, or the first title would wait for it forever.
        m_manager->DecreaseSlidesToLoad();
    };
    StartRoutine(LoadPicture({.url = url, .longestSide = ShownPixels(target->Owner())}, show, report));
}

void AktuellesSlide::RunIntroAnimation() {
    MoveTitle(-TITLE_STEP);
}

void AktuellesSlide::RunOutroAnimation() {
    MoveTitle(TITLE_STEP);
    StartRoutine(AnimateScrollPos(scrollRect, scrollRect->NormalizedPosition().y, 1, SCROLL_BACK_SECONDS, 0));
}

void AktuellesSlide::MoveTitle(float rise) {
    // Two moves at once would pull the title to different places. The new one starts from wherever
    // the old one left it, so a quick swipe makes no jump.
    titleMove.Stop();
    titleMove = StartRoutine(TransformAnimations::Move(TitleImageRect, Vec2{TitleImageRect->localPosition},
                                                       originPositionTitleImageRect + Vec2{0, rise},
                                                       Ease::OUT, TITLE_SECONDS, TITLE_DELAY));
}

Routine AktuellesSlide::AnimateScrollPos(Ref<ScrollView> view, float from, float to, float duration,
                                         float delay) {
    // Captures by value, because the function runs after this call has returned.
    return TweenAfter(delay, duration, Ease::IN_OUT,
                      [=](float t) { view->SetVerticalPosition(Lerp(from, to, t)); });
}

void AktuellesSlide::PlayVideo() {
    MenuSoundManager::PlayButtonPressed();
    media::KiroVideoPlayer::Get().PlayVideo(m_normalVideo);
    WebtrekkManager::Get().TrackAktuellesVideo(m_data.Title());
}

void AktuellesSlide::OpenAppLink() {
    std::string scene = SceneFor(m_data.AppLink());
    if (scene.empty()) return;
    // Only keywords from the table set a return place; a scene from the app's vocabulary leaves
    // the stored one as it is.
    if (const Link* link = OwnLink(m_data.AppLink())) {
        ReturnPosition::ReturnTo(link->x, link->level);
        if (link->level == UNDER_GROUND) LiftState::isActivated = false;
        if (link->podcast) AudioSection::ChooseSection(*link->podcast);
    }
    MenuSoundManager::PlayButtonPressed();
    Preloader::Find()->FadeInBlende(Preloader::BLEND);
    // The scene waits half a second, which gives the fade begun above time to be seen.
    StartRoutine(SceneAnimations::LoadSceneDelayed(std::move(scene), LINK_DELAY));
}

}  // namespace kiro::episodes
