/*
 * Moves the cards between their slots and the holders. A card and its holder refer to each other,
 * and both links are set and cleared together, since a holder without a card counts as free. A tap
 * places or takes back, and the generator hears when a placed card has arrived.
 */
#include "games/race/round/card.h"

#include "app/services/tween.h"
#include "games/race/round/level_generator.h"

namespace kiro::race {
namespace {

constexpr float MOVE_SECONDS = 0.25f;
/// Of the holder's scale.
constexpr float PLACED_SCALE = 0.4f;

}  // namespace

void Holder::SetID(int id) {
    holderID = id;
    face->sprite = faces.at(id);
}

void Holder::SetCard(Card& placed) {
    card = placed;
    // SetCard and SetHolder call each other. Each sets its own link before it looks at the
    // other's, which ends the exchange after one round.
    if (!placed.GetHolder()) placed.SetHolder(*this);
}

void Card::SetLevelGenerator(LevelGenerator& generator) {
    lg = generator;
}

void Card::SetHolder(Holder& place) {
    holder = place;
    if (!place.GetCard()) place.SetCard(*this);
}

void Card::ResetHolder() {
    holder->ResetCard();
    holder = nullptr;
}

void Card::Activate() {
    TRACKING.Action("Level", "Karte");
    holder ? Deactivate() : Place();
}

void Card::Place() {
    // The card takes taps only at rest, so this is its slot in the row and not a point on the way.
    startPos = Owner().localPosition;
    startScale = Owner().localScale;
    // The holder is taken before the move starts, so a second card tapped meanwhile gets the next
    // one.
    SetHolder(lg->GetNextHolderFor(orientation));
    StartRoutine(MoveIntoHolder());
}

Routine Card::MoveIntoHolder() {
    const Object& place = holder->Owner();
    Routine move = AnimateMoveAndScale(place.localPosition, place.localScale * PLACED_SCALE, MOVE_SECONDS);
    co_await move;
    lg->CardLanded(orientation);
}

void Card::Deactivate() {
    lg->PushBackHolderFor(orientation);
    ResetHolder();
    MarkWrong(false);
    StartRoutine(AnimateMoveAndScale(startPos, startScale, MOVE_SECONDS));
}

Routine Card::AnimateMoveAndScale(Vec3 to, Vec3 toScale, float duration) {
    col->SetEnabled(false);
    Owner().MoveToFront();
    Routine move = TweenAfter(
        0, duration, Ease::LINEAR,
        [this, from = Owner().localPosition, fromScale = Owner().localScale, to, toScale](float t) {
            Owner().localPosition = Lerp(from, to, t);
            Owner().localScale = Lerp(fromScale, toScale, t);
        });
    co_await move;
    // A card that is still moving when the round is decided must stay off on arrival, or it would
    // undo LockCards.
    col->SetEnabled(!lg->IsDecided());
}

}  // namespace kiro::race
