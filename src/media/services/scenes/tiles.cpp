/*
 * Builds the tiles in code. The shared dressing gives a media tile its card, picture, title and
 * heart and ties the taps to the tile's own methods; the film's builder then adds the watched
 * badge. The tile component has to exist first, because the dressing writes the parts it makes
 * into the tile's references.
 */
#include "media/services/scenes/tiles.h"

#include "app/widgets/kit.h"

namespace kiro::media {
namespace {

constexpr float RADIUS = 40;

}  // namespace

Image& AddHeart(Object& card, Vec2 position, Action like) {
    // Far larger than it looks, since tiles are shown small.
    Object& button = AddBox(card, "Like", anchor::TOP_LEFT, position, {132, 132});
    AddImage(button, "media/tile/heart_empty");
    // Lies over the empty heart, so switching this one image on or off is enough to show whether
    // the tile is liked.
    auto& filled = AddImage(button, "media/tile/heart").Get<Image>();
    filled.SetEnabled(false);
    auto& beat = button.Add<Animator>();
    // The last key brings the scale back to 1, where the heart rests, so the beat ends without a
    // jump.
    beat.AddState("Rest").AddOneShot(
        "Beat", Clip{0.4f}.Scale(button, {{0, 1}, {0.12f, 1.4f}, {0.28f, 0.95f}, {0.4f, 1}}));

    auto& control = button.Add<Button>();
    control.restingAlpha = 1;
    control.clicked += std::move(like);
    control.clicked += Bind(beat, &Animator::SetTrigger, "Beat");
    return filled;
}

Object& DressTile(MediaTile& tile, Vec2 size, Vec2 pictureSize) {
    tile.Owner().size = size;
    tile.BlueColor = palette::SEA_TINT;
    tile.GreenColor = palette::MEADOW_TINT;
    tile.OrangeColor = palette::AMBER_TINT;

    Object& card = AddCard(tile.Owner(), "Card", anchor::CENTRE, {0, 0}, size);
    card.Get<Panel>().radius = RADIUS;
    tile.background = card.Get<Panel>();
    tile.animator = card.Add<Animator>();
    // Each swing is smaller than the one before, and the last key is 0, so the card comes to rest
    // straight.
    tile.animator->AddState("Rest").AddOneShot(
        "Shakle",
        Clip{1.1f}.Turn(card, {{0, 0}, {0.15f, 2.6f}, {0.42f, -2}, {0.68f, 1.1f}, {0.9f, -0.5f}, {1.1f, 0}}));

    // The picture's lower right corner, seen from the card's top left with y pointing up. A film's
    // picture of 532 by 299.25 and the rim of 14 give {546, -313.25}.
    const Vec2 pictureEnd = Vec2{1, -1} * (pictureSize + TILE_RIM);
    // The box is placed by its centre, hence half the size back from that corner: {280, -163.625}
    // for a film.
    Object& picture = AddBox(card, "PlayVideo", anchor::TOP_LEFT,
                             pictureEnd - Vec2{0.5f, -0.5f} * pictureSize, pictureSize);
    tile.thumbnail = picture.Add<Image>("media/tile/no_picture", Image::Fit::COVER);
    // Less than the card's radius by the rim, 40 - 14 = 26, so the two curves run parallel.
    tile.thumbnail->radius = RADIUS - TILE_RIM;
    auto& play = picture.Add<Button>();
    play.dip = 0.96f;
    play.restingAlpha = 1;
    play.clicked += Bind(tile, &MediaTile::PlayVideo);

    tile.titel =
        AddFill(card, "Title", {2 * TILE_RIM, -pictureEnd.y + 4, 2 * TILE_RIM, 6})
            .Add<Label>("", TextStyle{.size = 42, .color = palette::INK, .bold = true, .lineSpacing = 1.08f});
    tile.likeButtonSelected = AddHeart(card, {pictureEnd.x - 44, -60}, Bind(tile, &MediaTile::Like));
    return card;
}

FilmUI& BuildFilmTile(Object& object) {
    constexpr float WIDTH = FILM_TILE_SIZE.x - 2 * TILE_RIM;
    auto& tile = object.Add<FilmUI>();
    Object& card = DressTile(tile, FILM_TILE_SIZE, {WIDTH, WIDTH * 9 / 16});
    tile.viewdImage = AddImage(card, "media/tile/watched", anchor::TOP_LEFT, {52, -54}, 0.9f);
    tile.MarkAsViewd(false);
    return tile;
}

}  // namespace kiro::media
