/*
 * Lays the chosen symbols out in a grid on one page of fixed width, each with its id above it. The
 * column count gives the cell width, that gives each symbol's zoom, and the tallest zoomed symbol
 * gives the height of all rows, so these steps depend on their order.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "fail.h"

namespace art {
namespace {

constexpr int PAGE_WIDTH = 1920;
constexpr int MARGIN = 8;
constexpr int LABEL_HEIGHT = 20;
constexpr double LABEL_SIZE = 15;
constexpr double LARGEST_ZOOM = 2;

std::vector<Symbol> Matching(const Sheet& sheet, const std::vector<std::string>& prefixes) {
    std::vector<Symbol> symbols = sheet.Symbols();
    if (prefixes.empty()) return symbols;
    std::erase_if(symbols, [&](const Symbol& symbol) {
        return std::ranges::none_of(prefixes,
                                    [&](const auto& prefix) { return symbol.id.starts_with(prefix); });
    });
    return symbols;
}

}  // namespace

Image ContactSheet(Library& library, const Sheet& sheet, const std::vector<std::string>& prefixes) {
    std::vector<Symbol> symbols = Matching(sheet, prefixes);
    if (symbols.empty()) Fail("{}: there are no such symbols", sheet.File().string());

    int count = std::ssize(symbols);
    // Ten symbols give ceil(sqrt(14)) = 4 columns and (10 + 3) / 4 = 3 rows. The minimum matters
    // for small counts: two symbols would round up to 2, one symbol to 2 as well, which is cut to
    // 1.
    int columns = std::min<int>(count, std::ceil(std::sqrt(count * 1.4)));
    int rows = (count + columns - 1) / columns;
    int cellWidth = PAGE_WIDTH / columns;
    auto zoom = [&](const Symbol& symbol) {
        // The longer side decides, so a tall symbol is bounded by the cell's width too. With 4
        // columns there are 480 - 16 = 464 pixels, so sides up to 232 are doubled.
        return std::min(LARGEST_ZOOM, (cellWidth - 2 * MARGIN) / std::max(symbol.width, symbol.height));
    };
    int tallest = 0;
    for (const Symbol& symbol : symbols) tallest = std::max<int>(tallest, symbol.height * zoom(symbol));
    int cellHeight = tallest + 2 * MARGIN + LABEL_HEIGHT;

    Image page(PAGE_WIDTH, rows * cellHeight);
    Painter painter = page.Paint();
    cairo_t* cairo = painter.get();
    cairo_set_source_rgb(cairo, 0.70, 0.72, 0.76);
    cairo_paint(cairo);
    cairo_set_font_size(cairo, LABEL_SIZE);
    for (int i = 0; i < count; ++i) {
        const Symbol& symbol = symbols[i];
        int x = i % columns * cellWidth + MARGIN;
        int y = i / columns * cellHeight + MARGIN + LABEL_HEIGHT;
        // A very thin symbol could round down to 0 pixels, which Image refuses.
        int width = std::max<int>(1, symbol.width * zoom(symbol));
        int height = std::max<int>(1, symbol.height * zoom(symbol));

        // A lighter ground shows the extent of the viewBox.
        cairo_set_source_rgb(cairo, 0.80, 0.82, 0.85);
        cairo_rectangle(cairo, x, y, width, height);
        cairo_fill(cairo);
        page.Place(library.Draw(sheet, symbol, {.width = width, .height = height}), x, y);
        // The painter still holds the ground's colour, as Place uses a painter of its own.
        cairo_set_source_rgb(cairo, 0, 0, 0);
        cairo_move_to(cairo, x, y - MARGIN);
        cairo_show_text(cairo, symbol.id.c_str());
    }
    return page;
}

}  // namespace art
