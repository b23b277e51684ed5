/*
 * Moves the wall's tiles and plays the opening and closing of a theme. While the state is
 * `DEFAULT`, each frame moves the tiles and sends those that have passed the viewer back to the
 * far end with a new theme. The other states hold them still and start one routine each: the tile
 * comes forward, gives way to the article, and later returns to the place noted at the start.
 */
#include "holodeck/moving_themes.h"

#include "app/services/tween.h"
#include "holodeck/article_controller.h"

namespace kiro::holodeck {
namespace {

const Vec3 FRONT{0, 3, -1.5f};
constexpr float PICTURE_PATIENCE = 6;

Routine FadeTo(Ref<Graphic> graphic, float alpha, float duration, Ease ease) {
    return Tween(duration, ease, [graphic, alpha, from = graphic->color.a](float t) {
        graphic->color.a = Lerp(from, alpha, t);
    });
}

}  // namespace

void MovingThemes::OnFrame() {
    if (currentState != State::DEFAULT) return;
    for (Object* tile : Owner().Children()) {
        tile->localPosition.z -= FrameTime() * moveSpeed;
        if (tile->localPosition.z < resetPosZ) Recycle(*tile);
    }
}

void MovingThemes::Recycle(Object& tile) {
    // Shrunk to nothing before it moves, so that it grows in at the far end with its new theme.
    tile.SetScale(0).localPosition = {Vec2{manager->NextSpawnPosition()}, startPosZ};
    manager->NextTheme(tile.Get<HoloTheme>());
    StartRoutine(AnimateScale(tile));
}

Routine MovingThemes::AnimateScale(Ref<Object> tile) {
    return Tween(Phase(), Ease::OUT, [tile](float t) { tile->SetScale(t); });
}

void MovingThemes::SetState(State state, Ref<HoloTheme> tile) {
    // A quick child opens the next theme while the last one's tile is still on its way back.
    if (wayBack.Running()) {
        // The stopped routine never reaches its own last steps, so the tile is put back here,
        // before `highlight` is overwritten.
        wayBack.Stop();
        RestoreHighlight();
    }
    currentState = state;
    switch (state) {
        case State::OUT:
            highlight = tile;
            highlightPrevPosition = tile->Owner().SetOrder(HoloTheme::OPENING_ORDER).Position();
            StartRoutine(HighlightOut());
            break;
        case State::READY_TO_SHOW: StartRoutine(HideThumbOfHighlight()); break;
        case State::IN: wayBack = StartRoutine(HighlightIn()); break;
        case State::DEFAULT: break;
    }
}

Routine MovingThemes::HighlightOut() {
    Object& tile = highlight->Owner();
    // Starts from the cover's present alpha, which is above 0 if a way back was cut short.
    Routine approach = Tween(Phase(), Ease::IN, [this, &tile, cover = bg->alpha](float t) {
        tile.SetPosition(Lerp(highlightPrevPosition, FRONT, t));
        bg->alpha = Lerp(cover, 1.f, t);
    });
    co_await approach;
    for (Object* other : Owner().Children()) {
        // Tiles level with the opened one or nearer to the viewer would stand in its way, and
        // start over.
        if (other != &tile && other->localPosition.z <= FRONT.z) Recycle(*other);
    }
    LaserController->Trigger();

    co_await Seconds{0.4f};
    Routine hideKiro = FadeTo(KiroRenderer, 0, Phase(), Ease::IN);
    co_await hideKiro;
    // With a `MoveInOutDuration` of 1, the sign comes after about 0.5 + 0.4 + 0.5 = 1.4 s.
    preloader->SetActive(true);
}

Routine MovingThemes::HideThumbOfHighlight() {
    auto& article = HolodeckArticleController::Get();
    float waited = 0;
    // An article without pictures has 0 of 0 and goes on at once; one whose pictures do not all
    // arrive waits 6 s at most.
    for (; article.ImagesLoaded != article.ImagesToLoad && waited < PICTURE_PATIENCE; waited += FrameTime())
        co_await NextFrame{};
    if (waited >= PICTURE_PATIENCE) Log("TimeOut loading article");

    co_await Seconds{0.5f};
    preloader->SetActive(false);
    Routine hidePicture = FadeTo(highlight->thumbnail, 0, 0.5f, Ease::OUT);
    co_await hidePicture;
    co_await Seconds{0.25f};
    article.FadeInArticleView();
}

Routine MovingThemes::HighlightIn() {
    Routine uncover = Tween(Phase(), Ease::OUT, [this](float t) {
        bg->alpha = 1 - t;
        highlight->thumbnail->color.a = KiroRenderer->color.a = t;
    });
    co_await uncover;
    Routine retreat =
        TransformAnimations::Move(highlight->Owner(), FRONT, highlightPrevPosition, Ease::OUT, Phase());
    co_await retreat;
    RestoreHighlight();
    // Last, since the tiles drift again from the next frame on and this one must be in its place
    // by then.
    currentState = State::DEFAULT;
}

void MovingThemes::RestoreHighlight() {
    highlight->thumbnail->color.a = 1;
    highlight->Owner().SetOrder(HoloTheme::DRIFTING_ORDER).SetPosition(highlightPrevPosition);
}

}  // namespace kiro::holodeck
