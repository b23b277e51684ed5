/*
 * Builds the dialog with an audio's details: picture, title, scrolling description, and a row with
 * play, duration and download. AddDetailsPanel puts the AudiothekInfoPanel and its DownloadManager
 * on the dialog layer first, then lets the helpers fill the card and store each changing part in
 * the panel. Presses go from the buttons to the panel's operations, and the panel changes what is
 * shown through the stored references. The layout is worked out from the card's and the picture's
 * size, so a change to either moves the text areas with it.
 */
#include "app/frame/furniture.h"
#include "app/widgets/kit.h"
#include "media/audio/scenes/audio_parts.h"
#include "media/services/scenes/tiles.h"

namespace kiro::media {
namespace {

constexpr Vec2 CARD_SIZE{1520, 880};
constexpr Vec2 PICTURE_SIZE{720, 405};
constexpr float MARGIN = 40;
/// The height of the row of controls at the card's foot, and of its middle.
constexpr float FOOT = 240;
// The play button, 190 high, reaches from 29 to 219 around this line and so stays inside the foot
// of 240.
constexpr float CONTROLS_Y = 124;

void AddTexts(Object& card, AudiothekInfoPanel& panel) {
    // The left margin is 720 + 80 = 800, one MARGIN beyond the picture's right edge. That leaves a
    // sheet 1520 - 800 - 40 = 680 wide and 880 - 40 - 240 = 600 high.
    Object& sheet = AddFill(card, "Sheet", {PICTURE_SIZE.x + 2 * MARGIN, MARGIN, MARGIN, FOOT});
    sheet.Add<Panel>(palette::PAPER, 30);
    Object& view = AddFill(sheet, "Description", {34, 24, 34, 24});
    panel.descriptionView = view.Add<ScrollView>();
    // The text is as wide as the view and hangs from its top edge. With the pivot at the top and
    // an overflow that grows, a long description gets longer downwards, and the scroll view moves
    // it as its content.
    Object& text = view.AddChild("Text").Stretch({anchor::TOP_LEFT, anchor::TOP_RIGHT});
    text.pivot = anchor::TOP;
    panel.descriptionView->content = text;
    panel.descriptionLabel = text.Add<Label>("", TextStyle{.size = 48,
                                                           .color = palette::INK,
                                                           .alignment = anchor::TOP_LEFT,
                                                           .overflow = TextStyle::Overflow::GROW});

    // The title fills the space under the picture: it starts at 405 + 54 = 459 from the top and
    // stops at the foot, 181 high. The right margin of 1520 - 720 - 40 = 760 ends it level with
    // the picture's right edge.
    panel.titleLabel =
        AddFill(card, "Title",
                {MARGIN + 8, PICTURE_SIZE.y + MARGIN + 14, CARD_SIZE.x - PICTURE_SIZE.x - MARGIN, FOOT})
            .Add<Label>(
                "",
                TextStyle{
                    .color = palette::INK, .bold = true, .alignment = anchor::LEFT, .lineSpacing = 1.12f});
}

void AddDownloadButton(Object& card, AudiothekInfoPanel& panel) {
    // As wide as the description's sheet. Its centre lies 40 + 340 = 380 from the card's right
    // edge, so both edges line up with the sheet above.
    constexpr Vec2 SIZE{680, MAIN_CONTROL};
    Button& button = AddPillButton(card, "Download", "file_download", "", tone::SEA, anchor::BOTTOM_RIGHT,
                                   {-MARGIN - SIZE.x / 2, CONTROLS_Y}, SIZE);
    button.clicked += MenuSoundManager::PlayButtonPressed;
    button.clicked += Bind(panel, &AudiothekInfoPanel::Download);
    panel.downloadButton = button;
    // The label and icon are looked up before others are added below the button, so the search can
    // only meet the button's own.
    panel.downloadStatus = button.Owner().FindBelow<Label>();
    panel.downloadImage = button.Owner().FindBelow<Icon>()->Owner();
    // The further symbols take the size and place of the download symbol, so changing from one to
    // another does not shift the face. All of them overlap, and the panel has to choose which one
    // shows.
    const auto addFace = [&](const char* icon) -> Object& {
        return AddIcon(FaceOf(button), icon, tone::SEA.symbol, panel.downloadImage->size.x, anchor::LEFT,
                       panel.downloadImage->localPosition)
            .Owner();
    };
    panel.loadingImage = addFace("autorenew");
    panel.deleteImage = addFace("delete");
    panel.downloadSizeText =
        AddText(FaceOf(button), "", {.size = 34, .color = palette::PAPER, .alignment = anchor::RIGHT},
                anchor::RIGHT, {-116, 0}, {160, 60});
}

}  // namespace

AudiothekInfoPanel& AddDetailsPanel(Object& scene) {
    Object& layer =
        AddDialogLayer(AddCanvas(scene, "DetailsCanvas", canvas_order::DIALOG), "Details").Owner();
    auto& panel = layer.Add<AudiothekInfoPanel>();
    panel.downloadManager = layer.Add<DownloadManager>();
    Object& card = AddCard(layer, "Card", anchor::CENTRE, {0, 0}, CARD_SIZE);
    panel.bg = card.Get<Panel>();

    // Offsets from the top left corner run right and down, hence the sign of y. The centre is {360
    // + 40, -(202.5 + 40)} = {400, -242.5}, which leaves a MARGIN above and to the left.
    const Vec2 pictureCentre = Vec2{1, -1} * (PICTURE_SIZE / 2.f + MARGIN);
    Object& picture = AddBox(card, "Picture", anchor::TOP_LEFT, pictureCentre, PICTURE_SIZE);
    panel.thumbnail = picture.Add<Image>(Sprite{}, Image::Fit::COVER);
    panel.thumbnail->radius = 30;
    panel.likeButtonSelected =
        AddHeart(card, {PICTURE_SIZE.x - 24, -MARGIN - 58}, Bind(panel, &AudiothekInfoPanel::Like));
    AddTexts(card, panel);

    // Half the button's 190 is added to MARGIN, so its left edge stands in line with the
    // picture's.
    AddRoundButton(card, "PlayAudio", "play_arrow", tone::FOREST, anchor::BOTTOM_LEFT,
                   {MARGIN + 95, CONTROLS_Y}, 190)
        .clicked += Bind(panel, &AudiothekInfoPanel::PlayAudio);
    panel.durationLabel = AddDuration(card, {310, CONTROLS_Y}, 46);
    AddDownloadButton(card, panel);

    Button& close = AddBackButton(layer);
    close.Owner().name = "Hide";
    close.clicked += MenuSoundManager::PlayButtonPressed;
    close.clicked += Bind(panel, &AudiothekInfoPanel::Hide);
    return panel;
}

}  // namespace kiro::media
