#pragma once

#include "app/frame/basics.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/touch_area.h"
#include "engine/ui/image.h"
#include "games/race/players.h"

namespace kiro::race {

class Card;
class LevelGenerator;

/// One place of a row. It wants the card whose id is its own.
class Holder : public Component {
public:
    Ref<SpriteRenderer> face;
    /// The numbered faces, by id.
    std::vector<Sprite> faces;

    void SetID(int id);
    int GetID() const { return holderID; }
    void SetCard(Card& placed);
    void ResetCard() { card = nullptr; }
    Card* GetCard() const { return card.Get(); }

private:
    Ref<Card> card;
    int holderID = 0;
};

/// A picture card. A tap puts it into its row's first free holder, or takes it back.
class Card : public Component {
public:
    Orientation orientation = BOTTOM;
    Ref<Image> picture;
    /// Off while the card cannot be tapped.
    Ref<TouchArea> col;
    /// Shown while the card lies in a holder that wants another.
    Ref<Object> wrongMark;

    void Activate();
    void Deactivate();
    void SetHolder(Holder& place);
    void ResetHolder();
    Holder* GetHolder() const { return holder.Get(); }
    /// The place of its picture in the story, from 0.
    int GetCardID() const { return cardID; }
    void SetCardID(int id) { cardID = id; }
    void SetLevelGenerator(LevelGenerator& generator);
    void MarkWrong(bool wrong) { wrongMark->SetActive(wrong); }

    /// Moves it within its parent; until it has arrived it takes no taps.
    Routine AnimateMoveAndScale(Vec3 to, Vec3 toScale, float duration);

private:
    void Place();
    Routine MoveIntoHolder();

    int cardID = 0;
    Ref<Holder> holder;
    Ref<LevelGenerator> lg;
    Vec3 startPos;
    Vec3 startScale;
};

}  // namespace kiro::race
