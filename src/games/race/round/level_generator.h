#pragma once

#include "games/race/round/card.h"
#include "games/race/round/picture_sets.h"

namespace kiro::race {

/// Runs one round: deals the same shuffled story to both players, times their rows, judges them and reloads
/// the scene. Cards and holders are its object's children.
class LevelGenerator : public Component, public PictureSets {
public:
    Template cardTemplate;
    Template holderTemplate;
    Template cardOriginTemplate;

    /// Counts one more placed card in that row, and gives the row's first free holder.
    Holder& GetNextHolderFor(Orientation player);
    void PushBackHolderFor(Orientation player) { --rows[player].placedCards; }
    /// Whether both rows are full.
    bool CheckHolder() const { return IsFull(BOTTOM) && IsFull(TOP); }
    /// A card has come to rest in its holder. A row in the right order wins at once; a full row in the
    /// wrong order shows its wrong cards.
    void CardLanded(Orientation player);
    /// Whether the round has its verdict, after which no card moves.
    bool IsDecided() const { return decided; }

private:
    struct Row {
        std::vector<Ref<Card>> cards;
        std::vector<Ref<Holder>> holders;
        int placedCards = 0;
        /// Seconds for which the row has not been full.
        float time = 0;
    };

    void OnStart() override;
    void OnFrame() override;

    void GenerateLevel();
    void DealSlot(Orientation player, int slot, int cardID, const std::string& imageSet);
    Card& CreateCard(const std::string& imagePath);
    Holder& CreateHolder();
    Routine FadeInElements(Ref<Graphic> sprite);
    void OnCountdownComplete();
    static Routine StartAnimationTop(Card& card) { return FlyIn(card, TOP); }
    static Routine StartAnimationBottom(Card& card) { return FlyIn(card, BOTTOM); }
    static Routine FlyIn(Card& card, Orientation from);

    bool IsFull(Orientation player) const { return rows[player].placedCards == cardsPerRow; }
    /// Whether every holder holds the card of its own number.
    bool JudgeRow(Orientation player) const;
    bool IsDone(Orientation player) const { return IsFull(player) && JudgeRow(player); }
    void MarkWrongCards(Orientation player);
    /// What the player who did not win is told, from what lies in their row.
    std::string LoserLine(Orientation player) const;
    Routine LevelFinishedValidation(std::optional<Orientation> winner, float delay);

    int cardsPerRow = 0;
    PerPlayer<Row> rows;
    bool decided = false;
};

}  // namespace kiro::race
