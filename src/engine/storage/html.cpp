/*
 * Turns a fragment of HTML into plain text in two stages. `Lines` parses it, walks the tree and
 * gathers one string in which '\n' ends a line; `Folded` then splits that string and folds the
 * blanks within each line. `OneLineText` and `ParagraphText` differ only in how they join the
 * folded lines: with single blanks, or with line ends and at most one empty line between two.
 */
#include "engine/storage/html.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gumbo.h>

#include "engine/core/text.h"

namespace engine {
namespace {

// Longer than any title or description: the rest of a field beyond it is not read, so that a host cannot make
// one field take long. Reading tags nested as deep as this allows takes 20 ms.
constexpr std::size_t LONGEST_FIELD = 16 << 10;
constexpr std::string_view BLANKS = " \t\n\v\f\r";

bool IsBlock(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_P:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_LI:
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL:
        case GUMBO_TAG_DL:
        case GUMBO_TAG_DT:
        case GUMBO_TAG_DD:
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6:
        case GUMBO_TAG_TABLE:
        case GUMBO_TAG_TR:
        case GUMBO_TAG_BLOCKQUOTE:
        case GUMBO_TAG_PRE:
        case GUMBO_TAG_SECTION:
        case GUMBO_TAG_ARTICLE:
        case GUMBO_TAG_HEADER:
        case GUMBO_TAG_FOOTER:
        case GUMBO_TAG_HR:
        case GUMBO_TAG_FIGURE:
        case GUMBO_TAG_FIGCAPTION:
        case GUMBO_TAG_ADDRESS: return true;
        default: return false;
    }
}

bool IsUnread(GumboTag tag) {
    return tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_TEMPLATE;
}

/// The texts of a fragment, with '\n' where a line ends, and with its own line ends where it has no tags.
class Lines {
public:
    explicit Lines(std::string_view html) {
        if (html.size() > LONGEST_FIELD) {
            // `end` is the first byte cut off. While that one continues a character, the cut moves
            // back, so that no character is split.
            std::size_t end = LONGEST_FIELD;
            while (end > 0 && IsUtf8Continuation(html[end])) --end;
            html = html.substr(0, end);
        }
        if (html.find_first_of("<&") == html.npos) {
            text = html;
            return;
        }
        GumboOptions options = kGumboDefaultOptions;
        options.fragment_context = GUMBO_TAG_BODY;
        options.max_errors = 0;
        // `options` differs from the defaults only in how it parses, not in how it allocates, so
        // the defaults can free the output.
        const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> parsed(
            gumbo_parse_with_options(&options, html.data(), html.size()),
            [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); });
        // Must come before `Walk`, since `AddText` asks for it. A text with an entity but no
        // element is parsed too, and its own line ends stay.
        hasTags = HasElements(parsed->root);
        Walk(parsed->root);
    }

    /// The text with each line folded and trimmed.
    std::vector<std::string> Folded() const {
        std::vector<std::string> folded;
        for (const std::string& line : Split(text, "\n")) {
            std::string kept;
            for (const char c : line) {
                const bool blank = BLANKS.find(c) != BLANKS.npos;
                // A blank is kept only after something else, so a line never begins with one, and
                // " a  b " becomes "a b" once the last blank is taken off.
                if (!blank)
                    kept += c;
                else if (!kept.empty() && kept.back() != ' ')
                    kept += ' ';
            }
            if (kept.ends_with(' ')) kept.pop_back();
            folded.push_back(std::move(kept));
        }
        return folded;
    }

private:
    static bool HasElements(const GumboNode* root) {
        const GumboVector& children = root->v.element.children;
        return std::any_of(children.data, children.data + children.length, [](void* child) {
            return static_cast<GumboNode*>(child)->type == GUMBO_NODE_ELEMENT;
        });
    }

    void Walk(const GumboNode* root) {
        // Without recursion, however deep the tags nest. An element is visited again, as null, when it ends.
        std::vector<const GumboNode*> open{root};
        std::vector<GumboTag> ended;
        while (!open.empty()) {
            const GumboNode* node = open.back();
            open.pop_back();
            if (!node) {
                EndLineIf(IsBlock(ended.back()));
                ended.pop_back();
                continue;
            }
            switch (node->type) {
                case GUMBO_NODE_TEXT:
                case GUMBO_NODE_CDATA:
                case GUMBO_NODE_WHITESPACE: AddText(node->v.text.text); break;
                case GUMBO_NODE_ELEMENT:
                case GUMBO_NODE_TEMPLATE: {
                    const GumboElement& element = node->v.element;
                    if (IsUnread(element.tag)) break;
                    // A break adds its line end unasked, so two in a row make an empty line;
                    // blocks that follow each other do not.
                    if (element.tag == GUMBO_TAG_BR) {
                        text += '\n';
                        break;
                    }
                    EndLineIf(IsBlock(element.tag));
                    ended.push_back(element.tag);
                    // The null goes in below the children, so it comes out after the last of them
                    // and matches the newest tag in `ended`. The children go in last to first, to
                    // be read in their order.
                    open.push_back(nullptr);
                    for (unsigned i = element.children.length; i > 0; --i)
                        open.push_back(static_cast<const GumboNode*>(element.children.data[i - 1]));
                    break;
                }
                default: break;
            }
        }
    }

    void AddText(std::string_view piece) {
        if (hasTags) {
            for (const char c : piece) text += c == '\n' || c == '\r' ? ' ' : c;
        } else {
            text += piece;
        }
    }

    void EndLineIf(bool block) {
        // Blanks between two blocks would otherwise count as a line: when the text is "a\n ",
        // taking off the blank shows that the line has already ended, and no second '\n' is added.
        if (!block) return;
        while (text.ends_with(' ')) text.pop_back();
        if (!text.empty() && !text.ends_with('\n')) text += '\n';
    }

    std::string text;
    bool hasTags = false;
};

}  // namespace

std::string OneLineText(std::string_view html) {
    std::string line;
    for (const std::string& piece : Lines(html).Folded()) {
        if (piece.empty()) continue;
        if (!line.empty()) line += ' ';
        line += piece;
    }
    return line;
}

std::string ParagraphText(std::string_view html) {
    std::string paragraphs;
    bool gap = false;
    for (const std::string& line : Lines(html).Folded()) {
        if (line.empty()) {
            // A gap is written only once a further line follows, so empty lines at the start and
            // the end vanish, and three in a row count as one.
            gap = !paragraphs.empty();
            continue;
        }
        if (!paragraphs.empty()) paragraphs += gap ? "\n\n" : "\n";
        paragraphs += line;
        gap = false;
    }
    return paragraphs;
}

}  // namespace engine
