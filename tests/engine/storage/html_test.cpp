/*
 * Turns snippets of HTML into plain text in two ways and compares the results. OneLineText folds
 * all breaks and runs of spaces into single spaces, while ParagraphText keeps paragraphs, list
 * items and breaks as lines.
 */
#include "engine/storage/html.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Html, AOneLineFieldReadsAsWritten) {
    for (const auto& [html, line] : std::map<std::string, std::string>{
             {"B&auml;r &ndash; Wolf", "Bär – Wolf"},
             {"<b>Bär</b> &amp; Wolf", "Bär & Wolf"},
             {"\n      Der Bär\n      und der   Wolf\n   ", "Der Bär und der Wolf"},
             {"Bär<br>Wolf<p>Igel</p>Ende", "Bär Wolf Igel Ende"},
             {"&bdquo;Ha&rdquo; &#x1F43B; &#8222; &hearts; &frac12; &Scaron;", "„Ha” 🐻 „ ♥ ½ Š"},
             {"a<script>alert(1)</script><style>p{}</style>b", "ab"},
             {"1 < 2 & 3 > 2; &nichts; &#; <", "1 < 2 & 3 > 2; &nichts; &#; <"},
             {"&lt;b&gt;", "<b>"},
             {"", ""},
         }) {
        EXPECT_EQ(OneLineText(html), line) << html;
    }
}

TEST(Html, ADescriptionKeepsItsParagraphs) {
    EXPECT_EQ(ParagraphText("<p>B&auml;r &amp; <a href=\"x\">Igel</a></p><p>&#8222;Ha&#x21;<br/>Ho</p>"),
              "Bär & Igel\n„Ha!\nHo");
    EXPECT_EQ(
        ParagraphText("\n  <p>Eins,\n  zwei</p>\n\n  <ul><li>drei</li><li>vier</li></ul>Ende<br><br>neu"),
        "Eins, zwei\ndrei\nvier\nEnde\n\nneu");
    // Without tags, the line breaks of the text itself count, and a run of empty lines shrinks to
    // one.
    EXPECT_EQ(ParagraphText("Ohne Tags:\n  erste Zeile  \n\n\n\nzweite &amp; letzte\n"),
              "Ohne Tags:\nerste Zeile\n\nzweite & letzte");
}

TEST(Html, ANestingWithoutEndEndsInTime) {
    std::string deep;
    // 2,000 times 8 bytes make 16,000, so the word behind them still lies within the 16,384 that
    // are read.
    for (int i = 0; i < 2'000; ++i) deep += "<div><b>";
    EXPECT_EQ(OneLineText(deep + "Bär"), "Bär");
    // A field is read only so far, and never up to half a letter.
    const std::string endless = std::string((16 << 10) - 1, 'a') + "ä";
    // The two-byte letter would end at byte 16,385, so it is dropped whole.
    EXPECT_EQ(ParagraphText(endless + "<b>"), endless.substr(0, endless.size() - 2));
}

}  // namespace
}  // namespace engine
