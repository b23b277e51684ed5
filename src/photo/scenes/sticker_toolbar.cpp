/*
 * Builds the booth's controls for stickers: the scrolling bar under the photo, the bin that covers
 * it and the column of editing buttons. `AddStickerToolbar` fills the row from the name list, and
 * every entry holds a function that turns an object into a placed sticker with its own hidden
 * mark. What is needed later, such as the slide animator, the bin's group and the toolbar, is
 * handed over through fields of `menu` and `capture`. `AddEditingTools` works apart from this and
 * ties four buttons to methods of one `PhotoEditingToolbar`.
 */
#include "photo/scenes/sticker_toolbar.h"

#include "app/widgets/kit.h"
#include "app/widgets/motions.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/layouts.h"

namespace kiro::photo {

using namespace engine;

namespace {

// Each name is also the last part of a sprite path, so `crown` stands for `photo/stickers/crown`;
// the row keeps this order.
constexpr std::array STICKERS{"crown",       "sunglasses",   "moustache",  "rabbit_ears",   "pirate_hat",
                              "clown_nose",  "gills",        "wizard_hat", "heart_glasses", "red_beard",
                              "cat_ears",    "cat_nose",     "party_hat",  "round_glasses", "flower_wreath",
                              "bow_tie",     "fire_helmet",  "mask",       "antlers",       "top_hat",
                              "white_beard", "star_glasses", "cowboy_hat", "hair_bow",      "chef_hat",
                              "kiro"};

constexpr Vec2 BAR_AT{0, -415};
constexpr Vec2 BAR_SIZE{1400, 210};
// Each side of the bar keeps this much for an arrow, which leaves the row a window of 1400 - 2 *
// 130 = 1140.
constexpr float ARROW_ROOM = 130;
/// Above the booth and below every sticker.
constexpr int BAR_ORDER = 10;

/// A glow behind the sticker that the tools act on, a little larger than the sticker.
void AddMark(Object& sticker, Rect extent) {
    constexpr float MARK_SIZE = 2.2f;
    constexpr float MARGIN = 1.25f;
    // Behind the sticker, at the same drawing order.
    constexpr float BEHIND = 0.01f;
    Object& mark = AddSprite(sticker, "photo/booth/selected", extent.Centre());
    mark.name = PhotoEditingToolbar::SELECTED_MARK;
    mark.localPosition.z = BEHIND;
    // Each axis is scaled apart, so the mark takes the sticker's shape: an extent of 4.4 by 2.2
    // gives 2.5 by 1.25.
    mark.localScale = Vec3{extent.Size() * MARGIN / MARK_SIZE, 1};
    // The first and last keys are equal, so the loop has no jump.
    InPixelSteps(mark).Add<Animator>(Clip{1.2f}.Loop().Scale(mark, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}));
    mark.SetActive(false);
}

void AddEntry(Object& row, const std::string& name) {
    const Sprite sprite{"photo/stickers/" + name};
    Object& entry = AddBox(row, "PhotoGameItem", anchor::CENTRE, {0, 16}, {160, 150});
    entry.Add<Panel>(palette::SKY, 28);
    AddFill(entry, "Picture", Margins::All(12)).Add<Image>(sprite);
    entry.Add<Button>();
    // The sprite is copied into the function, which outlives this call. The renderer comes first
    // because its extent sizes the mark.
    entry.Add<PhotoGameItem>().itemTemplate = [sprite](Object& sticker) {
        sticker.name = "PhotoGamePlacedItem";
        const Rect extent = sticker.Add<SpriteRenderer>(sprite).Extent();
        sticker.Add<TouchArea>();
        sticker.Add<PhotoGamePlacedItem>();
        AddMark(sticker, extent);
    };
    // A press on an entry pulls its sticker out, so the row is pushed along by this rail.
    AddBox(entry, "Rail", anchor::BOTTOM, {0, -22}, {120, 14}).Add<Panel>(palette::SAND, Panel::ROUND);
}

void AddArrow(Object& bar, ScrollView& scroll, float direction) {
    constexpr float PUSH = 2000;
    const bool right = direction > 0;
    AddRoundButton(bar, right ? "ScrollRight" : "ScrollLeft", right ? "chevron_right" : "chevron_left",
                   tone::SUN, right ? anchor::RIGHT : anchor::LEFT, {-direction * ARROW_ROOM / 2, 0}, 108)
        .clicked += [&scroll, direction] {
        MenuSoundManager::PlaySoftButtonPressed();
        // The row moves against the arrow: the right one sets -2000, which slides it left and
        // brings later stickers in.
        scroll.velocity.x = -direction * PUSH;
    };
}

/// The bar comes up, and a hand shows twice what to do with it.
Animator& AddSlide(Object& bar, Object& hand) {
    const Vec2 up{0, 300};
    const Vec2 toPhoto{160, 400};
    // Starting 300 lower, at -715, lets the move by `up` end at `BAR_AT`, and `MoveOut` takes the
    // same way back.
    bar.localPosition -= Vec3{up, 0};

    hand.SetActive(false);
    // The hand drags from 0.9 to 1.8 s, returns by 2.4 and drags again until 3.3, all while it is
    // shown.
    return bar.Add<Animator>()
        .AddTriggered(
            "MoveIn",
            Clip{4}
                .Move(bar, {{0, {}}, {0.4f, up}})
                .Show(hand, {{0, false}, {0.7f, true}, {3.6f, false}})
                .Move(hand, {{0.9f, {}}, {1.8f, toPhoto}, {2.1f, toPhoto}, {2.4f, {}}, {3.3f, toPhoto}}))
        .AddOneShot("MoveOut", Clip{0.4f}.Move(bar, {{0, up}, {0.4f, {}}}));
}

// Shares the bar's place and size but lies one order above it, so showing the group covers the
// bar.
CanvasGroup& AddBin(Object& stage) {
    Object& cover =
        AddCard(stage, "DeleteArea", anchor::CENTRE, BAR_AT, BAR_SIZE, palette::INK.WithAlpha(0.85f));
    AddImage(cover.SetOrder(BAR_ORDER + 1), "photo/booth/bin", anchor::CENTRE, {}, 0.8f);
    auto& group = cover.Add<CanvasGroup>();
    group.SetShown(false);
    return group;
}

}  // namespace

void AddStickerToolbar(Object& stage, PhotoMainMenu& menu, PhotoGameScreenshot& capture) {
    Object& bar = AddCard(stage, "Toolbar", anchor::CENTRE, BAR_AT, BAR_SIZE).SetOrder(BAR_ORDER);
    Object& window = AddFill(bar, "PhotoGameToolbar", {.left = ARROW_ROOM, .right = ARROW_ROOM});
    window.tag = PhotoGameToolbar::TAG;
    auto& scroll = window.Add<ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // The 26 entries of 160 need at least 4160, far more than the window's 1140, hence the
    // scrolling.
    scroll.content = AddBox(window, "Row", anchor::LEFT, {}, {0, BAR_SIZE.y});
    scroll.content->pivot = anchor::LEFT;
    scroll.content->Add<Stack>(Stack::Direction::ACROSS, 14);
    for (const char* name : STICKERS) AddEntry(*scroll.content, name);
    AddArrow(bar, scroll, -1);
    AddArrow(bar, scroll, 1);

    // A child of the bar, so it rises with it and its drag starts from the row.
    Object& hand = AddImage(bar, "app/scenery/pointing_hand", anchor::CENTRE, {-300, 0}, 0.8f);
    capture.background = hand.Get<Image>();
    menu.toolbar = AddSlide(bar, hand);
    menu.DeleteArea = AddBin(stage);
    capture.toolbar = window.Add<PhotoGameToolbar>();
    capture.toolbar->toolbar = scroll;
}

void AddEditingTools(Object& controls) {
    Object& object = controls.AddChild("PhotoEditingToolbar", Vec2{-580, 0});
    auto& tools = object.Add<PhotoEditingToolbar>();
    tools.cg = object.Add<CanvasGroup>();
    const auto tool = [&](const char* name, const char* icon, Tone tone, float y,
                          void (PhotoEditingToolbar::*step)()) {
        AddRoundButton(object, name, icon, tone, anchor::CENTRE, {0, y}, 120)
            .Owner()
            .Add<PhotoGameEditBtn>()
            .InvokeMethod += Bind(tools, step);
    };
    // What they act on, above them.
    Object& card = AddCard(object, "Current", anchor::CENTRE, {0, 300}, {112, 112});
    tools.currentPicture = AddBox(card, "Picture", anchor::CENTRE, {}, {92, 92}).Add<Image>();
    // Steps of 130 between buttons of 120 leave gaps of 10.
    tool("ScaleUp", "add", tone::PAPER, 180, &PhotoEditingToolbar::ScaleUp);
    tool("ScaleDown", "remove", tone::PAPER, 50, &PhotoEditingToolbar::ScaleDown);
    tool("RotateLeft", "rotate_left", tone::INK, -80, &PhotoEditingToolbar::RotateLeft);
    tool("RotateRight", "rotate_right", tone::INK, -210, &PhotoEditingToolbar::RotateRight);
}

}  // namespace kiro::photo
