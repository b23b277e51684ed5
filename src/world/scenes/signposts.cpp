/*
 * Sets up one signpost for each destination, with a board for each of the others that jumps there
 * through the main menu. Posts and boards come from the same table.
 */
#include "app/navigation/main_menu.h"
#include "app/widgets/motions.h"
#include "world/entries/wegweiser.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

struct Destination {
    const char* name;
    const char* art;
    void (MainMenu::*jump)();
    /// Where its own signpost stands.
    float postX;
};

// A new entry adds a post and a further board on every other post.
constexpr std::array<Destination, 4> DESTINATIONS{{
    {"WegweiserHuette", "marks/to_hut", &MainMenu::WegweiserHuette, 18.4f},
    {"WegweiserHaltestelle", "marks/to_bus_stop", &MainMenu::WegweiserHaltestelle, 91.5f},
    {"WegweiserStrand", "marks/to_beach", &MainMenu::WegweiserStrand, 167.4f},
    {"WegweiserLeuchtturm", "marks/to_lighthouse", &MainMenu::WegweiserLeuchtturm, 183.5f},
}};

}  // namespace

void AddSignposts(const WorldSet& set) {
    constexpr float TOP_BOARD_Y = 3;
    constexpr float BOARD_HEIGHT = 0.96f;
    for (const Destination& here : DESTINATIONS) {
        Object& post = set.touchable.Spot("Wegweiser", {here.postX, WAYSIDE_Y}, 2);
        post.Add<Wegweiser>();
        AddShadow(post, 1.2f);
        AddArt(post, "marks/signpost");
        float y = TOP_BOARD_Y;
        for (const Destination& there : DESTINATIONS) {
            // Compared by address, so both loops must go over the table by reference.
            if (&there == &here) continue;
            // It points the shorter way round the world.
            const bool east = std::remainder(there.postX - here.postX, layout::WORLD.Length()) > 0;
            // In a world 200 long, going from 18.4 to 183.5 would give -34.9, not 165.1, and so
            // point west.
            Object& board = post.AddChild(there.name, Vec2{east ? 0.12f : -0.12f, y});
            Sway(AddArt(board, there.art, {}, east ? 1 : -1), 2, 3 + y);
            set.Opens(board, Rect::Around({}, {1.8f, BOARD_HEIGHT}), there.jump);
            // Skipped for the post's own destination, so the boards hang without a gap at 3, 2.04
            // and 1.08.
            y -= BOARD_HEIGHT;
        }
    }
}

}  // namespace kiro::world
