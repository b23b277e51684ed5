/*
 * Deals a round and judges it. Both players get the same pictures in the same order, and the cards
 * wait beside their slots until the countdown is over and they fly in. After that the cards drive
 * the round: each asks for a holder when tapped and reports when it has landed, and the report
 * checks the row. A decided round is scored and shown, and then the scene reloads, which deals the
 * next one.
 */
#include "games/race/round/level_generator.h"

#include <numeric>

#include "app/services/preference_keys.h"
#include "app/services/tween.h"
#include "app/services/utilities.h"
#include "engine/storage/preferences.h"
#include "games/race/game123_sound_manager.h"
#include "games/race/round/gui_menu.h"
#include "games/race/round/input_controller.h"
#include "games/race/round/progress_manager.h"

namespace kiro::race {
namespace {

/// Where things lie as the bottom player sees them: the step from slot to slot, and the row's height.
constexpr Vec2 CARD_ROW{2, -3.9f};
constexpr Vec2 HOLDER_ROW{2.5f, -1.6f};
/// From its slot to where a card waits for the countdown.
constexpr Vec3 WAITING_OFFSET{-5, -5, 0};

constexpr float FADE_SECONDS = 0.4f;
constexpr float JUDGEMENT_DELAY = 2;

Vec3 AsSeenBy(Orientation player, Vec3 position) {
    // Negating the position is a half turn about the middle: the bottom card row at y -3.9 becomes
    // 3.9 for the top player, whose first slot lies on the right of the screen.
    return player == TOP ? -position : position;
}

}  // namespace

void LevelGenerator::OnStart() {
    seed = static_cast<int>(Clock::Get().Time());
    // When the match is over nothing is dealt, and a touch starts the countdown to a new match
    // instead.
    if (!ProgressManager::IsGameOver()) GenerateLevel();
}

void LevelGenerator::OnFrame() {
    for (Orientation player : BOTH_PLAYERS) {
        // The time includes the countdown for both players alike. It stands still while the row is
        // full and runs on when a card is taken back.
        if (!IsFull(player)) rows[player].time += FrameTime();
    }
}

void LevelGenerator::GenerateLevel() {
    const bool easy = Preferences::Get().GetInt(PreferenceKeys::GAME_123_MODE) == 0;
    // Easy rounds have the fewest cards, while hard ones draw their number anew each time.
    cardsPerRow = easy ? FEWEST_CARDS : RandomInt(FEWEST_CARDS, MOST_CARDS + 1);
    const std::string imageSet = GetImageSet(cardsPerRow);
    std::vector<int> order(cardsPerRow);
    // The order holds card ids by slot. With {2, 0, 1} the first slot shows the last picture of
    // the story, which belongs in holder 2.
    std::iota(order.begin(), order.end(), 0);
    Utility::ShuffleArray(order, seed);

    for (Orientation player : {TOP, BOTTOM}) {
        for (int slot = 0; slot < cardsPerRow; ++slot) DealSlot(player, slot, order[slot], imageSet);
    }
    GUIMenu::Get().StartCountdown([this] { OnCountdownComplete(); });
}

void LevelGenerator::DealSlot(Orientation player, int slot, int cardID, const std::string& imageSet) {
    // Drawn once for the slot, so marker, holder and card share the same slight tilt. A move
    // changes only position and scale, not the angle.
    const float angle = Facing(player) + static_cast<float>(RandomInt(-3, 3));
    const auto putInRow = [&](Object& object, Vec2 row) {
        // Centres the row: three cards lie at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and 1.5.
        const float stepsFromMiddle = static_cast<float>(2 * slot - cardsPerRow + 1) / 2;
        object.SetAngle(angle).localPosition = AsSeenBy(player, {stepsFromMiddle * row.x, row.y, 0});
    };

    Object& marker = Stage::Get().Instantiate(cardOriginTemplate, &Owner());
    putInRow(marker, CARD_ROW);
    StartRoutine(FadeInElements(marker.FindBelow<Graphic>()));

    Holder& holder = CreateHolder();
    holder.SetID(slot);
    putInRow(holder.Owner(), HOLDER_ROW);
    StartRoutine(FadeInElements(holder.face));
    // Holders are added in slot order, which GetNextHolderFor relies on to find the first free
    // one.
    rows[player].holders.emplace_back(holder);

    // Ids count from 0 but picture names from 1, so id 0 takes the picture ending in "_1".
    Card& card = CreateCard(fmt::format("{}_{}", imageSet, cardID + 1));
    card.SetCardID(cardID);
    card.SetLevelGenerator(*this);
    card.orientation = player;
    // No taps during the countdown. The area comes on when the card has flown in.
    card.col->SetEnabled(false);
    putInRow(card.Owner(), CARD_ROW);
    card.Owner().localPosition += AsSeenBy(player, WAITING_OFFSET);
    InputController::Get().RegisterCard(card);
    rows[player].cards.emplace_back(card);
}

Card& LevelGenerator::CreateCard(const std::string& imagePath) {
    Card& card = Stage::Get().Instantiate(cardTemplate, &Owner()).Get<Card>();
    card.picture->sprite = Picture(imagePath);
    return card;
}

Holder& LevelGenerator::CreateHolder() {
    return Stage::Get().Instantiate(holderTemplate, &Owner()).Get<Holder>();
}

Routine LevelGenerator::FadeInElements(Ref<Graphic> sprite) {
    // Fades up to the alpha the element had, not to 1: one of 0.5 ends at 0.5.
    return Tween(FADE_SECONDS, Ease::LINEAR,
                 [sprite, alpha = sprite->color.a](float t) { sprite->color.a = alpha * t; });
}

void LevelGenerator::OnCountdownComplete() {
    Game123SoundManager::Get().PlayDreher();
    for (const auto& card : rows[TOP].cards) StartRoutine(StartAnimationTop(*card));
    for (const auto& card : rows[BOTTOM].cards) StartRoutine(StartAnimationBottom(*card));
}

Routine LevelGenerator::FlyIn(Card& card, Orientation from) {
    constexpr float FASTEST = 0.4f;
    constexpr float SLOWEST = 0.6f;
    // Takes off the offset that DealSlot added: a bottom card waiting at x -7 flies to its slot at
    // -2.
    const Vec3 slot = card.Owner().localPosition - AsSeenBy(from, WAITING_OFFSET);
    return card.AnimateMoveAndScale(slot, card.Owner().localScale, RandomFloat(FASTEST, SLOWEST));
}

Holder& LevelGenerator::GetNextHolderFor(Orientation player) {
    ++rows[player].placedCards;
    // There must be a free holder, as the result is used without a check. It holds because a row
    // has as many holders as cards, and a card that already lies in one is taken back instead.
    return **std::ranges::find_if(rows[player].holders,
                                  [](const auto& holder) { return !holder->GetCard(); });
}

void LevelGenerator::CardLanded(Orientation player) {
    const auto moving = [](const auto& card) { return !card->col->Enabled(); };
    // Cards count as placed when tapped, so a row can be full while some are still flying. Only
    // the report of the last to arrive gets past this line.
    if (decided || !IsFull(player) || std::ranges::any_of(rows[player].cards, moving)) return;
    const Orientation other = player == TOP ? BOTTOM : TOP;
    if (IsDone(player)) {
        // Both rows may have come right in the same frame: then the faster one wins, and the top one in a
        // tie.
        const bool otherWasFaster = IsDone(other) && (other == BOTTOM ? rows[BOTTOM].time < rows[TOP].time
                                                                      : rows[TOP].time <= rows[BOTTOM].time);
        StartRoutine(LevelFinishedValidation(otherWasFaster ? other : player, JUDGEMENT_DELAY));
        return;
    }
    Log("{}", player == TOP ? "Top loose" : "Bottom loose");
    MarkWrongCards(player);
    // A full but wrong row does not end the round by itself: its player can still swap cards. It
    // ends without a winner when the other row is full and wrong too.
    if (IsFull(other) && !IsDone(other)) StartRoutine(LevelFinishedValidation(std::nullopt, JUDGEMENT_DELAY));
}

bool LevelGenerator::JudgeRow(Orientation player) const {
    return std::ranges::all_of(rows[player].holders, [](const auto& holder) {
        // An empty holder fails the row.
        return holder->GetCard() && holder->GetCard()->GetCardID() == holder->GetID();
    });
}

void LevelGenerator::MarkWrongCards(Orientation player) {
    for (const auto& holder : rows[player].holders) {
        // This also clears the mark of a card that now lies right.
        if (Card* card = holder->GetCard()) card->MarkWrong(card->GetCardID() != holder->GetID());
    }
}

std::string LevelGenerator::LoserLine(Orientation player) const {
    const Row& row = rows[player];
    const bool mixedUp = std::ranges::any_of(row.holders, [](const auto& holder) {
        return holder->GetCard() && holder->GetCard()->GetCardID() != holder->GetID();
    });
    if (mixedUp) return "Nicht ganz!";
    // Reached when no placed card is wrong. Of four cards, three placed leave one missing and
    // count as close, while two placed do not.
    return cardsPerRow - row.placedCards <= 1 ? "Das war knapp!" : "Gleich nochmal!";
}

Routine LevelGenerator::LevelFinishedValidation(std::optional<Orientation> winner, float delay) {
    // Set before the cards are locked, because a card that arrives later asks IsDecided before it
    // takes taps again.
    decided = true;
    InputController::Get().LockCards();
    GUIMenu& gui = GUIMenu::Get();
    if (winner == BOTTOM) {
        ProgressManager::Get().BottomWin();
        gui.SetWinnerBottom();
    } else if (winner == TOP) {
        ProgressManager::Get().TopWin();
        gui.SetWinnerTop();
    } else {
        gui.SetBothLooser();
    }
    for (Orientation player : BOTH_PLAYERS) {
        if (player == winner) continue;
        MarkWrongCards(player);
        // Must follow the verdict above, which writes a standard line on both panels.
        gui.TellLoser(player, LoserLine(player));
    }
    // The score is already counted, so the reloaded scene can tell whether the match is over.
    co_await Seconds{delay};
    Stage::Get().Reload();
}

}  // namespace kiro::race
