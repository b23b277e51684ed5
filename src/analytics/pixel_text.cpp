/*
 * Encodes outside text for a pixel's address, either throughout or only where a byte could alter
 * the query.
 */
#include "analytics/pixel_text.h"

#include "engine/core/text.h"
#include "engine/net/url.h"

namespace kiro {

using namespace engine;

std::string PixelForm(std::string_view name) {
    // Replacing first lets EscapeUrl encode the percent sign as well: "A B" becomes A%20B, then
    // A%2520B.
    return EscapeUrl(Replace(name, " ", "%20"));
}

std::string TagForm(std::string_view tag) {
    return PixelForm(Replace(Replace(tag, "!", ""), "?", ""));
}

std::string QuerySafe(std::string_view text) {
    std::string safe;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Blanks stay, since SendCompletePixel encodes them later. An umlaut's bytes are escaped
        // one by one.
        const bool harmless = byte >= ' ' && byte <= '~' && c != '&' && c != '#' && c != '%';
        safe += harmless ? std::string{c} : EscapeUrl({&c, 1});
    }
    return safe;
}

}  // namespace kiro
