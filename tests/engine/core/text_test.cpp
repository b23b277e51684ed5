/*
 * Pins down the text helpers at their edges: empty input, numbers that do not fit, broken UTF-8
 * and German umlauts.
 */
#include "engine/core/text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsTrimsAndReplaces) {
    EXPECT_THAT(Split(";a;;b", ";"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("", ";"), ElementsAre(""));
    EXPECT_EQ(Trim("\t a b\r\n"), "a b");
    // Inserted text is not searched again: each of the four a's doubles once, although the
    // replacement contains the search text.
    EXPECT_EQ(Replace("aaa-a", "a", "aa"), "aaaaaa-aa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.f);
    for (const char* bad : {"", "+", "+-1", "12a", "1 2", "1.5", "2147483648"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
    // 1e99 is a well-formed number but lies beyond the largest float, about 3.4e38.
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Text, ConvertsEncodingsAndCase) {
    EXPECT_EQ(ToUtf16("ä🦆"), u"ä🦆");
    EXPECT_EQ(ToUtf8(u"ä🦆"), "ä🦆");
    EXPECT_EQ(ToUtf32("\xFF🦆"), U"\uFFFD🦆");
    EXPECT_EQ(ToUpper("Füße"), "FÜßE");
    EXPECT_EQ(ToLower("ÄPFEL"), "äpfel");
}

TEST(Text, OrdersLikeAGermanDictionary) {
    // The list must stay in ascending order, since only neighbours are compared. Äpfel after Affe
    // shows that Ä counts as a: spelled "ae" it would come first.
    const std::vector<std::string> words{"", "Affe", "Äpfel", "apfelsine", "Bär", "Baum", "Öl", "Zug"};
    for (std::size_t i = 1; i < words.size(); ++i) {
        EXPECT_LT(CompareGerman(words[i - 1], words[i]), 0) << words[i];
        EXPECT_LT(GermanSortKey(words[i - 1]), GermanSortKey(words[i])) << words[i];
    }
}

}  // namespace
}  // namespace engine
