/*
 * Builds the canvas on which an article is read: the scrolled page, the drawer with the table of
 * contents, the zoom layer and the video player's overlay. The parts are stored in the article's
 * controller, and the buttons are bound to its methods or to the zoom's. The page and the drawer
 * start without modules or entries; the controller holds the templates for these and the lists
 * that take them.
 */
#include "app/frame/furniture.h"
#include "engine/graphics/painter.h"
#include "engine/ui/layouts.h"
#include "holodeck/article_parts.h"
#include "holodeck/image_box.h"
#include "holodeck/scenes/staging.h"
#include "media/services/scenes/player_screen.h"

namespace kiro::holodeck {
namespace {

using Article = HolodeckArticleController;

constexpr int ARTICLE_ORDER = 10;

/// Scatters little shapes down both margins of its object's box, however long that is.
class Doodles : public Graphic {
public:
    void Paint(Painter& painter) const override {
        const Rect box = Owner().Box();
        for (const float side : {-1, 1}) {
            // The two columns are staggered by 180: the left one starts 790 below the top of the
            // box, the right one 610 below it.
            for (float y = box.max.y - 700 + side * 90; y > box.min.y; y -= strip.size.y) {
                const Rect place = Rect::Around({side * MARGIN_MIDDLE, y}, strip.size);
                // A long article has many strips, of which only those in sight are worth drawing.
                if (painter.CanSee(place)) painter.Picture(strip, place, color);
            }
        }
    }

private:
    static constexpr float MARGIN_MIDDLE = 850;
    Sprite strip{"holodeck/deck/doodles"};
};

/// Makes the object a scroll view, and gives the list in it.
Object& AddScrolledList(Object& view, float spacing) {
    Object& list = view.AddChild("Content").Stretch({anchor::TOP_LEFT, anchor::TOP_RIGHT});
    // Held at its top edge, the list grows downwards as pieces are added, and its start stays
    // where it is.
    list.pivot = anchor::TOP;
    list.localPosition = Vec3{0};
    list.Add<Stack>(Stack::Direction::DOWN, spacing);
    view.Add<ScrollView>().content = list;
    return list;
}

void AddPage(Object& canvas, Article& article) {
    Object& page = AddFill(canvas, "ArticleView");
    page.Add<Panel>(palette::PAPER);
    article.ArticleView = page.Add<CanvasGroup>();

    Object& view = AddFill(page, "Article");
    article.content = AddScrolledList(view, 64);
    // Sits on the content and not on the page, so the shapes scroll along and reach as far down as
    // the article does.
    article.content->Add<Doodles>();
    article.scrollRect = view.Get<ScrollView>();

    article.BackBtn = AddBackButton(page);
    article.BackBtn->Owner().name = "HideArticleView";
    article.BackBtn->clicked += Bind(article, &Article::HideArticleView);
    AddRoundButton(page, "ShowInhaltsverzeichnis", "list", tone::SEA, anchor::TOP_RIGHT, Vec2{-CORNER_INSET})
        .clicked += Bind(article, &Article::ShowInhaltsverzeichnis);
}

void AddContents(Object& canvas, Article& article) {
    article.Inhaltsverzeichnis = AddDialogLayer(canvas, "Inhaltsverzeichnis");
    Object& layer = article.Inhaltsverzeichnis->Owner();
    layer.Add<HolodeckInhaltsverzeichnis>();
    // One action for two ways out: the close button, and a tap on the layer's blocker.
    const Action hide = Bind(article, &Article::HideInhaltsverzeichnis);
    layer.Get<Blocker>().clicked += hide;

    Object& drawer =
        layer.AddChild("Drawer").Stretch({anchor::BOTTOM_RIGHT, anchor::TOP_RIGHT}, {.left = -1000});
    drawer.Add<Panel>(palette::SAND_TINT);
    // Of the drawer's 1000, 160 stay free for the close button at its right. Less the padding of
    // 40 on both sides, 760 are left, which is the width of a contents entry.
    Object& list = AddScrolledList(AddFill(drawer, "Entries", {.right = 160}), 28);
    list.Get<Stack>().padding = 40;
    AddText(list, "Inhalt", {.size = 72, .color = palette::INK, .bold = true}, anchor::TOP, {0, 0},
            {700, 120});
    article.verzeichnisContent = list;
    AddRoundButton(layer, "HideInhaltsverzeichnis", "close", tone::SEA, anchor::TOP_RIGHT,
                   Vec2{-CORNER_INSET})
        .clicked += hide;
}

void AddZoom(Object& canvas) {
    CanvasGroup& layer = AddDialogLayer(canvas, "Zoom");
    layer.Owner().Get<Panel>().color = palette::NIGHT;
    auto& zoom = layer.Owner().Add<HolodeckScaledImageController>();
    zoom.TouchBlockerCG = layer;
    zoom.image = AddFill(layer.Owner(), "Picture").Add<Image>();

    // Closes by way of the tile that opened the zoom. Bound to `HideImage` directly, it would
    // leave that tile's `imageScaled` set, and the next tap on the tile would only try to close
    // again.
    const Action close = Bind(zoom, &HolodeckScaledImageController::CloseFromButton);
    layer.Owner().Get<Blocker>().clicked += close;
    Button& back = AddBackButton(layer.Owner());
    back.Owner().name = "CloseFromButton";
    back.clicked += close;
}

}  // namespace

HolodeckArticleController& AddArticle(Object& scene) {
    Object& canvas = AddCanvas(scene, "ArticleCanvas", ARTICLE_ORDER);
    auto& article = canvas.Add<Article>();
    SetTemplates(article);
    AddPage(canvas, article);
    AddContents(canvas, article);
    // Has to be there before the first box tile loads its picture, because the tile asks the
    // zoom's image for its size.
    AddZoom(canvas);
    article.BlendeForVideoPlayer = media::AddPlayerOverlay(canvas);
    return article;
}

}  // namespace kiro::holodeck
