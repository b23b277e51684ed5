/*
 * Builds the two sizes of audio tile, the small one for the grid and the large feature tile, and
 * the duration label that the details panel uses too. Both builders add an AudiobookUI to the
 * object they are given and pass it through DressAudioTile, which creates the shared parts and
 * stores them in the tile. Each builder then places the title for its own size, and the feature
 * tile also gets a description and a play button. The title can only be placed after the dressing,
 * which creates it.
 */
#include "app/widgets/kit.h"
#include "media/audio/scenes/audio_parts.h"
#include "media/library/scenes/library_parts.h"
#include "media/library/tile_grid.h"
#include "media/services/scenes/tiles.h"

namespace kiro::media {
namespace {

constexpr Vec2 TILE_SIZE = AUDIO_GRID.tile;
constexpr Vec2 FEATURE_SIZE{1760, 1150};

/// What both sizes of tile have, with the small parts scaled by `detail`. Returns the card.
Object& DressAudioTile(AudiobookUI& tile, Vec2 size, float pictureWidth, float detail) {
    // The picture keeps the 16 to 9 shape of the player's picture: a width of 1180 gives a height
    // of 663.75.
    Object& card = DressTile(tile, size, {pictureWidth, pictureWidth * 9 / 16});
    tile.thumbnail->sprite = "media/listening/placeholder";
    tile.largestView = PLAYER_PICTURE_SIZE.x;
    Object& picture = tile.thumbnail->Owner();
    // Offset and size grow by the same factor, so the mark keeps its relation to the corner: at
    // 1.45 the offset {58, -60} becomes {84.1, -87}.
    tile.downloadedImage =
        AddImage(card, "media/listening/downloaded", anchor::TOP_LEFT, Vec2{58, -60} * detail, detail);

    Object& date =
        AddBox(picture, "Date", anchor::BOTTOM_RIGHT, Vec2{-104, 38} * detail, Vec2{184, 52} * detail);
    date.Add<Panel>(palette::PAPER, Panel::ROUND);
    tile.PubDateHolder = date;
    tile.PubDate = AddText(date, "", {.size = 36 * detail, .color = palette::INK, .bold = true},
                           anchor::CENTRE, {0, 0}, date.size);
    tile.duration = AddDuration(card, Vec2{52, 54} * detail, 38 * detail);

    // Larger than it looks, since tiles are shown small.
    Object& info = AddBox(card, "ShowInfo", anchor::BOTTOM_RIGHT, Vec2{-62, 60} * detail, Vec2{132} * detail);
    AddImage(info, "media/listening/details", anchor::CENTRE, {0, 0}, detail);
    info.Add<Button>().clicked += Bind(tile, &AudiobookUI::ShowInfo);
    return card;
}

}  // namespace

Label& AddDuration(Object& parent, Vec2 position, float textSize) {
    // All measures follow the text size. At 50 the symbol is 60 wide and the label's room 400 by
    // 75; the label's centre lies 45 + 200 = 245 to the right of the symbol's, which leaves a gap
    // of 15 between them.
    const Vec2 room{textSize * 8, textSize * 1.5f};
    AddIcon(parent, "schedule", palette::INK, textSize * 1.2f, anchor::BOTTOM_LEFT, position);
    return AddText(parent, "", {.size = textSize, .color = palette::INK, .alignment = anchor::LEFT},
                   anchor::BOTTOM_LEFT, position + Vec2{textSize * 0.9f + room.x / 2, 0}, room);
}

AudiobookUI& BuildAudioTile(Object& object) {
    auto& tile = object.Add<AudiobookUI>();
    DressAudioTile(tile, TILE_SIZE, TILE_SIZE.x - 2 * TILE_RIM, 1);
    tile.titel->Owner().Fill({26, 322, 26, 100});
    return tile;
}

AudiobookUI& BuildFeatureTile(Object& object) {
    constexpr float PICTURE_WIDTH = 1180;
    constexpr float MARGIN = 56;
    auto& tile = object.Add<AudiobookUI>();
    Object& card = DressAudioTile(tile, FEATURE_SIZE, PICTURE_WIDTH, 1.45f);
    // This part comes from DressTile and is reached by its name, so the name must stay the same in
    // both places.
    card.FindNamed("Like")->SetScale(1.45f).localPosition += Vec3{-34, -26, 0};

    // Margins run left, top, right, bottom. Of the tile's height of 1150 the title gets 1150 - 700
    // - 330 = 120, and so ends at 820, just above the description at 826.
    tile.titel->Owner().Fill({MARGIN, 700, MARGIN, 330});
    tile.titel->style.size = 76;
    tile.titel->style.alignment = anchor::LEFT;
    // The right margin of 200 keeps the text clear of the info button, whose scaled box reaches
    // about 186 in from the right edge. The bottom margin of 130 clears the duration label, which
    // reaches up to about 120.
    tile.description =
        AddFill(card, "Description", {MARGIN, 826, 200, 130})
            .Add<Label>("", TextStyle{.size = 50, .color = palette::INK, .alignment = anchor::TOP_LEFT});

    // Half the width of the strip that is left free beside the picture, so that the play button
    // stands in the strip's middle.
    const float beside = (FEATURE_SIZE.x - PICTURE_WIDTH - TILE_RIM) / 2;
    Button& play = AddRoundButton(card, "PlayVideo", "play_arrow", tone::FOREST, anchor::TOP_RIGHT,
                                  {-beside, -346}, 360);
    play.clicked += Bind(tile, &AudiobookUI::PlayVideo);
    play.Owner().Add<Animator>(
        Clip{2}.Loop().PosedAt(ORNAMENT_POSES).Scale(play.Owner(), {{0, 1}, {1, 1.06f}, {2, 1}}));
    play.Owner().Add<PixelSteps>().inPlace = true;
    return tile;
}

}  // namespace kiro::media
