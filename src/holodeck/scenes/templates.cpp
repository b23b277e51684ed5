/*
 * Builds the pieces from which an article is put together: headers, text, picture and video
 * modules, boxes with their tiles, the footer and the entries of the contents. Each builder gets a
 * bare object, gives it a layout and a view component, and sets the references that the view fills
 * later in its `Init`. So a builder has to supply whatever the view's `Init` uses without a check,
 * such as the thumbnail or the app link's holder. `SetTemplates` hands the builders to the
 * article.
 */
#include "engine/ui/layouts.h"
#include "holodeck/article_parts.h"
#include "holodeck/image_box.h"
#include "holodeck/scenes/staging.h"

namespace kiro::holodeck {
namespace {

using Scroller = HoloArticleTemplateController;

/// The width of the article's column.
constexpr float COLUMN = 1440;
constexpr float RADIUS = 44;
/// Above a header, so that a jump to it does not end hard at the screen's edge.
constexpr float HEADROOM = 36;
// Grows with its text, which is why `AddBody` can give its labels a height of 0.
constexpr TextStyle BODY{.size = 46,
                         .color = palette::INK,
                         .alignment = anchor::TOP_LEFT,
                         .overflow = TextStyle::Overflow::GROW,
                         .lineSpacing = 1.35f};

Vec2 PictureSize(float width) {
    // The format is 16:9, so a width of 1440 gives a height of 810.
    return {width, width * 9 / 16};
}

/// Makes its object's box as high as the highest of its children.
class FitTallest : public Component {
    void OnLayout() override {
        // Starts again from 0 in each layout, or the box could never shrink. Beside the bulb of
        // 230, a column of 180 gives 230 and one of 400 gives 400.
        Owner().size.y = 0;
        for (const Object* child : Owner().Children())
            Owner().size.y = std::max(Owner().size.y, child->size.y);
    }
};

/// Makes the object a column that is as high as what is in it.
Object& Stacked(Object& object, float width, float spacing, float padding = 0) {
    // Only the width is set here; the height comes from the stack.
    object.size.x = width;
    object.Add<Stack>(Stack::Direction::DOWN, spacing).padding = padding;
    return object;
}

Label& AddBody(Object& column, float width) {
    return AddText(column, "", BODY, anchor::TOP, {0, 0}, {width, 0});
}

void AddAppLink(Object& column, HolodeckUI& view) {
    Button& button =
        AddPillButton(column, "OpenAppLink", "touch_app", "", tone::SUN, anchor::TOP, {0, 0}, {620, 130});
    button.clicked += Bind(view, &HolodeckUI::OpenAppLink);
    // `ShowAppLink` switches the whole button on or off by this holder, and writes the label,
    // which is empty until then.
    view.AppLinkHolder = button.Owner();
    view.AppLinkLabel = button.Owner().FindBelow<Label>();
}

void AddPlayButton(HolodeckUI& view) {
    // The button becomes a child of the picture, so `thumbnail` must be set before this is called.
    view.playBtn = AddRoundButton(view.thumbnail->Owner(), "PlayVideo", "play_arrow", tone::CORAL,
                                  anchor::BOTTOM_RIGHT, {-110, 110}, 160);
    view.playBtn->restingAlpha = 0;
    view.playBtn->clicked += Bind(view, &HolodeckUI::PlayVideo);
}

HolodeckKapitelUI& AddChapter(Object& header, Object& picture, Object& titleHolder, Margins aroundTitle) {
    auto& chapter = header.Add<HolodeckKapitelUI>();
    chapter.thumbnail = AddPictureSlot(picture, RADIUS);
    // The title's holder must already have its panel, as both callers see to by passing a card.
    chapter.TitleHolder = titleHolder.Get<Panel>();
    chapter.SubHeaderColor = palette::SEA_SHADE;
    chapter.titleLabel =
        AddFill(titleHolder, "Title", aroundTitle)
            .Add<Label>("",
                        TextStyle{.size = 76, .color = palette::PAPER, .bold = true, .lineSpacing = 1.1f});
    return chapter;
}

void AddScrollButton(Object& piece, Object& parent, std::string_view name, void (Scroller::*scroll)(float),
                     float offset, Vec2 anchorPoint, Vec2 position) {
    // The offset becomes part of the object's name, as in "MoveToPos:300". The scroller goes on
    // the piece itself, while the button may sit deeper, in `parent`.
    AddRoundButton(parent, fmt::format("{}:{}", name, offset), "arrow_downward", tone::SUN, anchorPoint,
                   position, 130)
        .clicked += Bind(piece.Add<Scroller>(), scroll, offset);
}

void BuildHeader(Object& header) {
    // The wide gap of 84 makes room for the ribbon and the scroll button, which sit on the
    // picture's lower edge and reach into it.
    Stacked(header, COLUMN, 84, HEADROOM);
    Object& picture = AddBox(header, "Picture", anchor::TOP, {0, 0}, PictureSize(COLUMN));
    Object& ribbon = AddCard(picture, "Ribbon", anchor::BOTTOM, {0, 0}, {1060, 124}, palette::CORAL_SHADE);
    AddChapter(header, picture, ribbon, {.left = 36, .right = 36}).textLabel = AddBody(header, COLUMN - 120);
    Label& lead = *header.Get<HolodeckKapitelUI>().textLabel;
    lead.style.size = 50;
    lead.style.alignment = anchor::TOP;
    AddScrollButton(header, picture, "MoveToPos", &Scroller::MoveToPos, 300, anchor::BOTTOM_RIGHT, {-90, 0});
}

void BuildSubHeader(Object& header) {
    const Vec2 pictureSize = PictureSize(600);
    Stacked(header, COLUMN, 0, HEADROOM);
    Object& banner =
        AddCard(header, "Banner", anchor::TOP, {0, 0}, {COLUMN, pictureSize.y + 32}, palette::CORAL_SHADE);
    // The picture is 600 wide and its centre is at 316, so it spans 16 to 616. The title's left
    // margin of 656 then keeps 40 clear of it.
    Object& picture = AddBox(banner, "Picture", anchor::LEFT, {16 + pictureSize.x / 2, 0}, pictureSize);
    AddChapter(header, picture, banner, {pictureSize.x + 56, 24, 40, 24});
    AddScrollButton(header, banner, "MoveOffset", &Scroller::MoveOffset, 500, anchor::BOTTOM_RIGHT, {-90, 0});
}

void BuildText(Object& module) {
    auto& view = module.Add<HolodeckTextUI>();
    module.Add<FitTallest>().Owner().size.x = COLUMN;
    module.Add<Panel>(palette::SKY_TINT, RADIUS);
    AddBox(module, "Bulb", anchor::LEFT, {125, 0}, {150, 230}).Add<Image>("holodeck/deck/bulb");
    // The column spans -480 to 660 around the module's middle and the bulb -670 to -520, which
    // leaves 40 between them.
    Object& column = Stacked(module.AddChild("Column", Vec2{90, 0}), 1140, 30, 44);
    view.textLabel = AddBody(column, column.size.x);
    AddAppLink(column, view);
}

/// A large picture with a caption under it.
void AddFigure(Object& module, HolodeckUI& view) {
    constexpr float WIDTH = 1240;
    Stacked(module, COLUMN, 28);
    view.thumbnail =
        AddPictureSlot(AddBox(module, "Picture", anchor::TOP, {0, 0}, PictureSize(WIDTH)), RADIUS);
    // The extra "Caption" object is needed: `ShowCaption` hides the label's parent, which would
    // otherwise be the whole module with its picture.
    view.textLabel = AddBody(Stacked(module.AddChild("Caption"), WIDTH, 0), WIDTH - 40);
}

void BuildImage(Object& module) {
    AddFigure(module, module.Add<HolodeckBildUI>());
}

void BuildVideo(Object& module) {
    auto& view = module.Add<HolodeckVideoUI>();
    AddFigure(module, view);
    AddPlayButton(view);
}

/// The picture is on the left for a `side` of -1, and on the right for 1.
void BuildTextBeside(Object& module, float side) {
    constexpr float PICTURE = 660, TEXT = 730;
    auto& view = module.Add<HolodeckVideoTextUI>();
    module.Add<FitTallest>().Owner().size.x = COLUMN;
    // For a side of 1, the picture's centre is at (1440 - 660) / 2 = 390 and its right edge at
    // 720, the column's edge. The text ends at the opposite edge in the same way, and 1440 - 660 -
    // 730 = 50 remain between them.
    Object& picture =
        AddBox(module, "Picture", anchor::CENTRE, {side * (COLUMN - PICTURE) / 2, 0}, PictureSize(PICTURE));
    view.thumbnail = AddPictureSlot(picture, RADIUS);
    AddPlayButton(view);
    Object& column = Stacked(module.AddChild("Column", Vec2{-side * (COLUMN - TEXT) / 2, 0}), TEXT, 30);
    view.textLabel = AddBody(column, TEXT);
    AddAppLink(column, view);
}

const Vec2 BOX_TILE{456, 388};

void BuildBoxTile(Object& tile) {
    tile.name = "ButtonPressed";
    auto& view = tile.Add<HolodeckImageBoxItemUI>();
    tile.Add<Panel>(palette::SAND_TINT, 36).shadow = SHADOW;
    tile.Add<Button>().clicked += Bind(view, &HolodeckImageBoxItemUI::ButtonPressed);
    // The picture is 432 by 243, which leaves 12 at either side; its centre is set 12 and half its
    // height below the tile's top, for the same margin there.
    const Vec2 size = PictureSize(BOX_TILE.x - 24);
    Object& picture = AddBox(tile, "Picture", anchor::TOP, {0, -12 - size.y / 2}, size);
    view.thumbnail = AddPictureSlot(picture, 26);
    // The label reaches from 12 to 124 above the tile's lower edge, just short of the picture,
    // which starts at 133.
    view.textLabel =
        AddText(tile, "", {.size = 42, .color = palette::INK, .bold = true, .lineSpacing = 1.15f},
                anchor::BOTTOM, {0, 68}, {size.x - 16, 112});

    const auto addBadge = [&](std::string icon, Color color) -> Object& {
        Object& badge = AddBox(picture, "Badge", anchor::BOTTOM_RIGHT, {-56, 56}, {88, 88});
        badge.Add<Panel>(color, Panel::ROUND);
        AddIcon(badge, std::move(icon), palette::PAPER, 60);
        return badge;
    };
    addBadge("zoom_in", palette::INK_TINT);
    // Both badges share a corner. This one comes second and is a little larger, so it covers the
    // zoom sign while it is active; the tile's `Init` only has to switch this one.
    view.PlayImage = addBadge("play_arrow", palette::CORAL).SetScale(1.1f);
}

void BuildImageBox(Object& module) {
    // Three tiles take 1368 of the 1440, and the other 72 make two gaps of 36.
    module.Add<Grid>(3, BOX_TILE, Vec2{(COLUMN - 3 * BOX_TILE.x) / 2}).centresLastRow = true;
    auto& view = module.Add<HolodeckImageBoxUI>();
    // The tiles become children of the module itself, where the grid arranges them.
    view.content = module;
    view.ImageBoxItemTemplate = BuildBoxTile;
}

void BuildFooter(Object& footer) {
    footer.size = {COLUMN, 520};
    AddBox(footer, "Rug", anchor::CENTRE, {-260, -150}, {520, 70}).Add<Panel>(palette::SAND, Panel::ROUND);
    Object& kiro = AddImage(footer, "holodeck/deck/reading_kiro", anchor::CENTRE, {-260, 30}, 1.3f);
    // Ends at the angle at which it starts, so the loop has no jump.
    kiro.Add<Animator>(Clip{3}.Loop().Turn(kiro, {{0, -2}, {1.5f, 2}, {3, -2}}));
    AddText(footer, "Wieder was gelernt!", {.size = 60, .color = palette::INK, .bold = true}, anchor::CENTRE,
            {300, 110}, {620, 100});
    AddPillButton(footer, "BackToStart", "arrow_upward", "Nach oben", tone::SUN, anchor::CENTRE, {300, -50},
                  {500, 150})
        .clicked += Bind(footer.Add<Scroller>(), &Scroller::BackToStart);
}

void BuildContentsEntry(Object& entry) {
    entry.name = "ScrollToChapter";
    entry.size = {760, 176};
    auto& item = entry.Add<HolodeckInhaltsverzeichnisItem>();
    entry.Add<Panel>(palette::PAPER_TINT, 36).shadow = SHADOW;
    entry.Add<Button>().clicked += Bind(item, &HolodeckInhaltsverzeichnisItem::ScrollToChapter);
    // The preview spans 12 to 282 from the left, and the title begins at 310, 28 further on.
    item.preview = AddPictureSlot(AddBox(entry, "Preview", anchor::LEFT, {147, 0}, PictureSize(270)), 26);
    item.titleLabel = AddFill(entry, "Title", {310, 10, 20, 10})
                          .Add<Label>("", TextStyle{.size = 48,
                                                    .color = palette::INK,
                                                    .bold = true,
                                                    .alignment = anchor::LEFT,
                                                    .lineSpacing = 1.15f});
}

}  // namespace

void SetTemplates(HolodeckArticleController& article) {
    article.HeaderTemplate = BuildHeader;
    article.SubHeaderTemplate = BuildSubHeader;
    article.TextTemplate = BuildText;
    article.ImageTemplate = BuildImage;
    article.VideoTemplate = BuildVideo;
    // A template gets nothing but the object, so the side is fixed here: "ImageText" has its
    // picture on the left, "TextImage" on the right.
    article.ImageTextTemplate = [](Object& module) { BuildTextBeside(module, -1); };
    article.TextImageTemplate = [](Object& module) { BuildTextBeside(module, 1); };
    article.ImageBoxTemplate = BuildImageBox;
    article.FooterTemplate = BuildFooter;
    article.InhaltsverzeichnisTemplate = BuildContentsEntry;
}

}  // namespace kiro::holodeck
