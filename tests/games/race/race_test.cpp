/*
 * Plays the card race for two players on one screen and checks verdicts, wrong marks, card
 * movement, animal choice and the dealing of picture stories. Helpers look up cards by player and
 * id and turn their positions into touches, and TapBoth() lets both players act in the same frame
 * or one frame apart. PlayRound() strings these together from the deal to the verdict. Shares of
 * the progress bar carry over from round to round, so the order of rounds in the match test
 * matters.
 */
#include <set>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "games/race/round/gui_menu.h"
#include "games/race/round/level_generator.h"
#include "games/race/round/progress_manager.h"
#include "support/app_test.h"

namespace kiro::race {
namespace {

using Order = std::vector<int>;
// Orders list card ids in the sequence in which they are tapped. The wrong one swaps the first
// two, so card 2 still lands in its place and gets no mark.
const Order RIGHT_ORDER{0, 1, 2};
const Order WRONG_ORDER{1, 0, 2};

class Race : public AppTest {
protected:
    // Both players hold cards with the same ids, so an id identifies a card only together with its
    // side.
    static Card& CardOf(Orientation player, int id) {
        for (Card* card : Stage::Get().Scene().FindAllBelow<Card>()) {
            if (card->orientation == player && card->GetCardID() == id) return *card;
        }
        throw std::runtime_error("no such card");
    }
    // The position is read anew at each call, because cards move between their place in the row
    // and a holder.
    static Vec2 On(Orientation player, int id) {
        return drive::Driver::Flipped(Canvas::ToPixel(CardOf(player, id).Owner().Position()));
    }
    static std::string Verdict(Orientation player) { return GUIMenu::Get().halves[player].text->text; }

    void AwaitCards() {
        driver->UntilTarget("Card");
        driver->Wait(0.3f);
    }

    /// The two fingers land in the same frame, unless the top one is late.
    void TapBoth(Vec2 bottom, Vec2 top, bool topIsLate = false) {
        // This touch is fed straight into the input without running a frame, so the top finger's
        // Down() can share its frame. Input counts y the other way round from the driver, hence
        // the flip.
        Input::Get().FeedTouch(BOTTOM, TouchPhase::BEGAN, drive::Driver::Flipped(bottom));
        if (topIsLate) driver->Frames();
        driver->Down(TOP, top);
        driver->Up(BOTTOM);
        driver->Up(TOP);
    }

    // Both orders must have the same length, since the index of the bottom one also picks from the
    // top one.
    void PlayRound(const Order& bottom, const Order& top, bool topIsLate = false) {
        AwaitCards();
        for (std::size_t i = 0; i < bottom.size(); ++i)
            TapBoth(On(BOTTOM, bottom[i]), On(TOP, top[i]), topIsLate);
        AwaitVerdict();
    }

    void AwaitVerdict() {
        // The text stays empty until a round is decided.
        driver->Until("a verdict", [] { return !Verdict(BOTTOM).empty(); });
    }

    static bool IsMarked(Orientation player, int id) {
        return CardOf(player, id).wrongMark->ActiveInHierarchy();
    }
};

TEST_F(Race, AWholeMatchEndsWithTheWinnerOnTheStartScreen) {
    Start("123GameSelectScene");
    Play(R"(until target Start123Game
            tap Start123Game
            until target SelectEnte:false
            wait 0.5)");
    // The suffix names the side: true is the bottom player, false the top one.
    TapBoth(driver->Find("SelectKiro:true").centre, driver->Find("SelectEnte:false").centre);

    struct Round {
        Order bottom, top;
        bool topIsLate;
        std::optional<Orientation> winner;
        float topShare;
    };
    // The top share starts at 0.5 and moves by 0.17 with each win: the bottom's win gives 0.33,
    // the undecided round leaves it there, and the top's next win restores 0.5. The last three
    // wins lead over 0.67 and 0.84 to 1.01, which ends the match. When both rows are right, the
    // bottom wins if the top finger is a frame late, and the top wins if both land together.
    const Round rounds[] = {
        {RIGHT_ORDER, RIGHT_ORDER, true, BOTTOM, 0.33f}, {WRONG_ORDER, WRONG_ORDER, false, {}, 0.33f},
        {RIGHT_ORDER, RIGHT_ORDER, false, TOP, 0.5f},    {WRONG_ORDER, RIGHT_ORDER, true, TOP, 0.67f},
        {RIGHT_ORDER, WRONG_ORDER, false, BOTTOM, 0.5f}, {WRONG_ORDER, RIGHT_ORDER, false, TOP, 0.67f},
        {WRONG_ORDER, RIGHT_ORDER, false, TOP, 0.84f},   {RIGHT_ORDER, RIGHT_ORDER, false, TOP, 1.01f}};
    for (const Round& round : rounds) {
        PlayRound(round.bottom, round.top, round.topIsLate);
        for (Orientation player : BOTH_PLAYERS) {
            const Order& order = player == BOTTOM ? round.bottom : round.top;
            // A row in the right order that came second reads differently from a row in the wrong
            // order.
            const char* loser = order == RIGHT_ORDER ? "Das war knapp!" : "Nicht ganz!";
            // An empty winner equals neither player, so in the undecided round both get a loser's
            // text.
            EXPECT_EQ(Verdict(player), player == round.winner ? "Geschafft!" : loser);
            EXPECT_EQ(IsMarked(player, 0), order == WRONG_ORDER);
        }
        driver->Tap(On(TOP, 0));
        driver->Wait(1.2f);
        EXPECT_NEAR(ProgressManager::Get().bars[TOP]->localScale.y, round.topShare, 0.001f);
    }

    driver->UntilText("Die Ente gewinnt!");
    EXPECT_EQ(driver->Scene(), "123GameSelectScene");
    // The finished match has put the share back to the middle, so the next one starts even.
    EXPECT_EQ(*ProgressManager::ProgressTop, 0.5f);
    Play(R"(until target ShowInfoScreen
            tap ShowInfoScreen
            until text "So geht das 123-Spiel"
            back
            until text "Die Ente gewinnt!")");
}

TEST_F(Race, TheFirstRowInOrderWinsAtOnceAndAMixedUpRowShowsItsWrongCards) {
    Start("123GameScene");
    AwaitCards();
    // The bottom row is now full but wrong, and the top row has one card. Marks appear without a
    // verdict, because the round is still open.
    for (int id : WRONG_ORDER) driver->Tap(On(BOTTOM, id));
    driver->Tap(On(TOP, 0));
    driver->Wait(0.5f);
    EXPECT_TRUE(IsMarked(BOTTOM, 0) && IsMarked(BOTTOM, 1));
    EXPECT_FALSE(IsMarked(BOTTOM, 2));
    EXPECT_EQ(Verdict(BOTTOM), "");

    // Taken back, a card loses its mark; in order, the row wins while the other row is still unfinished.
    driver->Tap(On(BOTTOM, 1));
    driver->Wait(0.4f);
    EXPECT_FALSE(IsMarked(BOTTOM, 1));
    // With 0 and 1 both taken back, tapping 0 and then 1 fills the two free holders in the right
    // order. Card 2 has kept its holder all along.
    driver->Tap(On(BOTTOM, 0));
    driver->Wait(0.4f);
    for (int id : {0, 1}) driver->Tap(On(BOTTOM, id));
    AwaitVerdict();
    EXPECT_EQ(Verdict(BOTTOM), "Geschafft!");
    // A row that was still unfinished gets a third text, neither the one for a close second nor
    // the one for a wrong order.
    EXPECT_EQ(Verdict(TOP), "Gleich nochmal!");
    // One win from the even start: 0.5 + 0.17 = 0.67.
    EXPECT_NEAR(*ProgressManager::ProgressBottom, 0.67f, 0.001f);
    // The verdict stands: the other row cannot win it back.
    for (int id : {1, 2}) driver->Tap(On(TOP, id));
    EXPECT_FALSE(CardOf(TOP, 1).GetHolder());
}

TEST_F(Race, ACardComesBackAndTheNextTakesTheLowestFreeHolder) {
    Start("123GameScene");
    AwaitCards();
    const Vec2 slot = On(BOTTOM, 1);
    // Card 1 goes to holder 0 and card 2 to holder 1. The second tap on 1 brings it back, and 0
    // then takes the freed holder 0 rather than holder 2. Each wait lets the card land, since a
    // card in flight takes no taps.
    for (int id : {1, 2, 1, 0}) {
        driver->Tap(On(BOTTOM, id));
        driver->Wait(0.4f);
    }
    EXPECT_EQ(On(BOTTOM, 1), slot);
    EXPECT_EQ(CardOf(BOTTOM, 0).GetHolder()->GetID(), 0);
    EXPECT_EQ(CardOf(BOTTOM, 2).GetHolder()->GetID(), 1);

    // Two fingers on one card are one tap.
    TapBoth(slot, slot);
    // Counted as two taps, the touches would have laid the card and taken it straight back.
    EXPECT_TRUE(CardOf(BOTTOM, 1).GetHolder());
}

TEST_F(Race, CardsTakeNoTapsInFlightNorOnceBothRowsAreFull) {
    Start("123GameScene");
    // AwaitCards() would wait too long here: the tap has to come while the cards are still flying
    // in.
    driver->Until("a card is in sight",
                  [] { return Stage::Get().Scene().FindBelow<Card>() && On(BOTTOM, 0).y < 700; });
    driver->Down(0, On(BOTTOM, 0));
    driver->Up(0);
    EXPECT_FALSE(CardOf(BOTTOM, 0).GetHolder());

    AwaitCards();
    for (int id : RIGHT_ORDER) TapBoth(On(BOTTOM, id), On(TOP, id));
    // After this wait the cards have landed, so the next taps are refused because the rows are
    // full and not because of the flight.
    driver->Wait(0.4f);
    TapBoth(On(BOTTOM, 0), On(TOP, 2));
    EXPECT_TRUE(CardOf(BOTTOM, 0).GetHolder() && CardOf(TOP, 2).GetHolder());
}

TEST_F(Race, TwoPlayersNeverGetTheSameAnimal) {
    Start("123GameColorSelectScene");
    driver->Wait(0.5f);
    // Both reach for the same animal in one frame. The bottom player keeps it, and the top one has
    // to choose again.
    TapBoth(driver->Find("SelectKiro:true").centre, driver->Find("SelectKiro:false").centre);
    driver->Wait(2);
    driver->Tap("SelectElefant:false");
    driver->UntilScene("123GameScene");
    EXPECT_EQ(ProgressManager::GetColorBottom(), KIRO);
    EXPECT_EQ(ProgressManager::GetColorTop(), ELEFANT);
}

TEST_F(Race, TheHardModeOutlastsARestartAndDealsAllLengths) {
    Start("123GameSelectScene");
    Play("until target ToggleMode\nwait 0.5\ntap ToggleMode\nuntil text schwierig");
    Start("123GameScene");
    std::set<std::size_t> cardCounts;
    for (int round = 0; round < 20; ++round) {
        driver->Frames(2);
        // Both players get equally many cards, so half of all cards is the length of the row.
        cardCounts.insert(Stage::Get().Scene().FindAllBelow<Card>().size() / 2);
        Stage::Get().Reload();
    }
    EXPECT_THAT(cardCounts, testing::ElementsAre(3, 4, 5));
}

TEST_F(Race, EveryStoryIsDealtOnceInAPassAndHasAllItsPictures) {
    Start("123GameSelectScene");
    int pictures = 0;
    // Each pair is a story length and the number of stories of that length.
    for (const auto& [length, stories] : {std::pair{3, 18}, {4, 10}, {5, 12}}) {
        std::set<std::string> dealt;
        for (int i = 0; i < stories; ++i) dealt.insert(PictureSets::GetImageSet(length));
        // One more request starts the next pass and must bring a story already seen.
        EXPECT_TRUE(dealt.contains(PictureSets::GetImageSet(length)));
        for (const std::string& story : dealt) {
            for (int k = 1; k <= length; ++k)
                pictures += PictureSets::Picture(fmt::format("{}_{}", story, k)) ? 1 : 0;
        }
    }
    // 18 stories of 3 pictures, 10 of 4 and 12 of 5 make 54 + 40 + 60 = 154. A story dealt twice
    // in a pass would shrink the set and a missing picture would not be counted, so either lowers
    // the sum.
    EXPECT_EQ(pictures, 154);
    EXPECT_EQ(PictureSets::GetImageSet(6), "");
    EXPECT_FALSE(PictureSets::Picture("apfel_4"));
}

}  // namespace
}  // namespace kiro::race
