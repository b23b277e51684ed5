/*
 * Builds the news screen, in which boards stand side by side on a strip that can be dragged.
 * `BuildSlide` serves the manager as the template for a slide and prepares every part that an
 * entry may need. When a slide is filled with an entry, `Arrange` shows the parts that the entry
 * has and divides the board between them. The screen is laid out in art units, while the strip in
 * its middle counts in world units.
 */
#include "episodes/scenes/news.h"

#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/widgets/backdrop.h"
#include "app/widgets/motions.h"
#include "engine/animation/animator.h"
#include "episodes/news/aktuelles_slide.h"

namespace kiro::episodes {

namespace {

constexpr Vec2 BOARD{1500, 740};
constexpr float MARGIN = 50;
constexpr Vec2 PICTURE{720, 405};
/// The size of each of two pictures, one above the other.
constexpr Vec2 SMALL_PICTURE{544, 306};
constexpr float LINK_HEIGHT = 130;

/// A picture pinned to the board, a little askew.
Image& AddPinnedPicture(Object& board, std::string name, float angle) {
    // The offset and the size are provisional: `Arrange` places both pictures anew for each entry.
    Object& object = AddBox(board, std::move(name), anchor::LEFT, {}, PICTURE).SetAngle(angle);
    auto& picture = object.Add<Image>("episodes/news/placeholder", Image::Fit::COVER);
    picture.radius = 22;
    picture.shadow = SHADOW;
    AddImage(object, "episodes/news/pin", anchor::TOP, {0, -6});
    return picture;
}

ScrollView& AddScrollingText(Object& board, AktuellesSlide& slide) {
    Object& window = AddFill(board, "ScrollView");
    auto& view = window.Add<ScrollView>();
    Object& content = window.AddChild("Text").Stretch({{0, 1}, {1, 1}});
    // The text hangs from its top edge, so a label that grows with its words gets longer downwards
    // and begins at the top of the window.
    content.pivot = anchor::TOP;
    slide.ContentText = content.Add<Label>("", TextStyle{.size = 48,
                                                         .color = palette::INK,
                                                         .alignment = anchor::TOP_LEFT,
                                                         .overflow = TextStyle::Overflow::GROW});
    view.content = content;
    return view;
}

/// Gives the pictures that the entry has the left of the board, and the text and the link the rest.
void Arrange(AktuellesSlide& slide, const Aktuelles& entry) {
    Object& header = slide.HeaderImage->Owner();
    Object& video = slide.VideoImage->Owner();
    // A still is enough to show the film's frame, but the play button needs a stream. This must be
    // settled before the header, whose own test asks whether the film's frame is active.
    video.SetActive(!entry.VideoStreamAdaptive().empty() || !entry.VideoImage().empty());
    video.FindNamed("PlayVideo")->SetActive(!entry.VideoStreamAdaptive().empty());
    // An entry with neither a picture nor a film still shows the header, so the left of the board
    // is not left bare.
    header.SetActive(!entry.Image().empty() || !video.Active());

    const bool both = header.Active() && video.Active();
    const Vec2 size = both ? SMALL_PICTURE : PICTURE;
    // With both pictures, 306 / 2 + 16 = 169 puts their centres at 155 and -183, which leaves a
    // gap of 32 between them. A single picture has its centre at -14.
    const float apart = both ? size.y / 2 + 16 : 0;
    header.Place(anchor::LEFT, {MARGIN + size.x / 2, apart - 14}, size);
    video.Place(anchor::LEFT, {MARGIN + size.x / 2, -apart - 14}, size);

    // The text begins one margin to the right of the pictures: at 820 beside a single one, at 644
    // beside two.
    const float left = size.x + 2 * MARGIN;
    // The link button must already be on or off for this entry when the board is arranged. With it
    // the text ends 50 + 130 + 24 = 204 above the bottom, without it 50.
    const float bottom = MARGIN + (slide.AppLinkButton->Active() ? LINK_HEIGHT + 24 : 0);
    slide.scrollRect->Owner().Fill({left, 90, MARGIN, bottom});
    // Centres the link below the text, measured from the middle of the board. Beside a single
    // picture the text spans 820 to 1450, so its middle is 1135, which is 385 to the right of 750.
    slide.AppLinkButton->localPosition.x = (left - MARGIN) / 2;
}

void BuildSlide(Object& object) {
    auto& slide = object.Add<AktuellesSlide>();
    // The slide lives in world units; scaling its page down lets everything below be laid out in
    // art units.
    Object& page = object.AddChild("Page").SetScale(1 / ART_PER_WORLD_UNIT);
    // The posts are added before the frame, so the frame covers their upper ends.
    for (float x : {-520.f, 520.f}) {
        AddBox(page, "Post", anchor::CENTRE, {x, -420}, {54, 180}).Add<Panel>(palette::EARTH_SHADE, 16);
    }
    Object& frame = AddCard(page, "Frame", anchor::CENTRE, {0, -40}, BOARD + Vec2{44}, palette::EARTH_TINT);
    Object& board = AddCard(frame, "Board", anchor::CENTRE, {0, 4}, BOARD);

    slide.HeaderImage = AddPinnedPicture(board, "Header", 1.5f);
    slide.VideoImage = AddPinnedPicture(board, "Video", -1.5f);
    AddRoundButton(slide.VideoImage->Owner(), "PlayVideo", "play_arrow", tone::CORAL, anchor::CENTRE, {})
        .clicked += Bind(slide, &AktuellesSlide::PlayVideo);
    slide.scrollRect = AddScrollingText(board, slide);

    Button& link = AddPillButton(board, "OpenAppLink", "arrow_forward", "Link", tone::FOREST, anchor::BOTTOM,
                                 {0, MARGIN + LINK_HEIGHT / 2}, {620, LINK_HEIGHT});
    link.clicked += Bind(slide, &AktuellesSlide::OpenAppLink);
    slide.AppLinkButton = link.Owner();
    slide.AppLinkText = link.Owner().FindBelow<Label>();

    slide.TitleImageRect = AddImage(page, "episodes/news/title_sign", anchor::CENTRE, {0, 372});
    slide.TitleText = AddText(*slide.TitleImageRect, "", {.size = 62, .color = palette::PAPER, .bold = true},
                              anchor::BOTTOM, {0, 72}, {890, 100});
    // The slide owns this callback, so holding the slide by reference is sound for as long as the
    // callback exists.
    slide.filled += [&slide](const Aktuelles& entry) { Arrange(slide, entry); };
}

}  // namespace

void BuildNews(Object& scene) {
    auto& menu = AddScreen<AktuellesMenu>(scene, scene_name::WORLD);
    AddCamera(scene, palette::SKY);
    AddVideoPopUps(scene);
    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::MEADOW);

    // The strip is measured in world units.
    Object& stage = AddBox(canvas, "Stage", anchor::CENTRE, {}, {}).SetScale(ART_PER_WORLD_UNIT);
    auto& manager = stage.Add<AktuellesManager>();
    // The template is a function instead of an object, so a slide is made by running `BuildSlide`
    // on the object that is to carry it.
    manager.AktuellesSlideTemplate = BuildSlide;
    manager.slidesHolder = stage.AddChild("Slides");

    Object& duck = AddImage(canvas, "episodes/news/news_duck", anchor::BOTTOM_LEFT, {110, 14}, 0.85f);
    Sway(duck, 2, 4);
    manager.IndexerLayout = AddPageDots(canvas);

    auto& pager = stage.Add<AktuellesInputController>();
    pager.manager = manager;
    pager.holder = manager.slidesHolder;
    // The step of a drag comes from the manager's own spacing, so the two cannot drift apart when
    // the spacing changes.
    pager.dragMoveDistance = RIGHT * AktuellesManager::SLIDE_SPACING;
    // The blocker covers the whole canvas but is added before the back button, which therefore
    // lies above it.
    pager.ButtonPressBlocker = AddFill(canvas, "ButtonPressBlocker").Add<Blocker>();

    Button& back = AddBackButton(canvas);
    // This back button is made without a menu, so both its sound and its action are bound here,
    // the sound first.
    back.clicked += Bind(menu, &AktuellesMenu::PlayButtonSound);
    back.clicked += Bind(menu, &AktuellesMenu::MyBack);
}

}  // namespace kiro::episodes
