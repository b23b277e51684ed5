#include "layout.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

namespace levels {
namespace {

using kiro::pipe::COLUMNS;
using kiro::pipe::ROWS;
using kiro::pipe::SIDES;
using kiro::pipe::TurnedClockwise;

constexpr int COLOUR_COUNT = 5;
constexpr int LONGEST_BRANCH = 2;

/// One try at a recipe. It gives up at the first dead end; trying again is cheaper than going back.
class Attempt {
public:
    Attempt(const Recipe& wanted, std::mt19937& chance) : recipe(wanted), random(chance) {}

    std::optional<Layout> Run() {
        const int firstColour = Below(COLOUR_COUNT);
        for (int i = 0; i < recipe.colours; ++i) {
            if (!LayColour((firstColour + i) % COLOUR_COUNT + 1)) return {};
        }
        for (int i = 0; i < recipe.crossings + recipe.junctions; ++i) {
            if (!Branch(i < recipe.crossings ? 2 : 1)) return {};
        }
        if (bridges < recipe.bridges) return {};
        Centre();
        if (!DropRocks() || !ChooseGaps()) return {};
        return layout;
    }

private:
    // The standard's distributions and its shuffle differ between libraries; its generator does not.
    int Below(std::size_t count) { return static_cast<int>(random() % count); }
    template <class T>
    T OneOf(const std::vector<T>& options) {
        return options[Below(options.size())];
    }

    bool IsFree(Place place) const {
        return place.x >= 1 && place.x <= COLUMNS && place.y >= 1 && place.y <= ROWS &&
               !layout.contains(place);
    }

    std::vector<Place> PlacesWhere(auto&& matches) const {
        std::vector<Place> places;
        for (int x = 1; x <= COLUMNS; ++x) {
            for (int y = 1; y <= ROWS; ++y) {
                if (matches(Place{x, y})) places.push_back({x, y});
            }
        }
        return places;
    }

    bool IsPipe(Place place) const { return layout.contains(place) && layout.at(place).kind == Piece::PIPE; }

    /// Whether the next cell that way holds a straight pipe of another colour, lying across, with room
    /// behind.
    bool CanBridge(Place from, Sides side) const {
        const Place next = from.Towards(side);
        if (bridges == recipe.bridges || !IsPipe(next) || !IsFree(next.Towards(side))) return false;
        const Sides across = TurnedClockwise(side, 1) | TurnedClockwise(side, -1);
        return layout.at(next).openings == across && layout.at(next).colour != layout.at(from).colour;
    }

    /// Where to go on: over a bridge if one is wanted, else anywhere, with a liking for straight ahead.
    std::optional<Sides> ChooseSide(Place from, Sides ahead) {
        std::vector<Sides> options;
        for (Sides side : SIDES) {
            if (CanBridge(from, side)) return side;
            if (!IsFree(from.Towards(side)) || (!recipe.bends && ahead != 0 && side != ahead)) continue;
            options.insert(options.end(), side == ahead ? 2 : 1, side);
        }
        if (options.empty()) return {};
        return OneOf(options);
    }

    /// Leads that many pipes away from a piece, and ends them in a target.
    bool Lead(Place place, int length) {
        const int colour = layout.at(place).colour;
        Sides ahead = 0;
        for (int laid = 0; laid <= length; ++laid) {
            const std::optional<Sides> side = ChooseSide(place, ahead);
            if (!side) return false;
            ahead = *side;
            layout.at(place).openings |= ahead;
            place = place.Towards(ahead);
            if (!IsFree(place)) {
                layout.at(place).kind = Piece::BRIDGE;
                ++bridges;
                place = place.Towards(ahead);
            }
            layout[place] = {laid < length ? Piece::PIPE : Piece::TARGET, colour, TurnedClockwise(ahead, 2)};
        }
        return true;
    }

    bool LayColour(int colour) {
        const Place source = OneOf(PlacesWhere([&](Place place) { return IsFree(place); }));
        layout[source] = {Piece::SOURCE, colour};
        return Lead(source, recipe.length);
    }

    /// Turns a plain pipe into a junction (one new arm) or a crossing (two).
    bool Branch(int arms) {
        const auto forks = PlacesWhere([&](Place place) {
            const auto room =
                std::ranges::count_if(SIDES, [&](Sides side) { return IsFree(place.Towards(side)); });
            return IsPipe(place) && std::popcount(layout.at(place).openings) == 2 && room >= arms;
        });
        if (forks.empty()) return false;
        const Place fork = OneOf(forks);
        for (int arm = 0; arm < arms; ++arm) {
            if (!Lead(fork, Below(LONGEST_BRANCH + 1))) return false;
        }
        return true;
    }

    void Centre() {
        Place low{COLUMNS, ROWS};
        Place high{1, 1};
        for (const auto& [place, piece] : layout) {
            low = {std::min(low.x, place.x), std::min(low.y, place.y)};
            high = {std::max(high.x, place.x), std::max(high.y, place.y)};
        }
        const Place shift{(COLUMNS + 1 - low.x - high.x) / 2, (ROWS + 1 - low.y - high.y) / 2};
        Layout centred;
        for (const auto& [place, piece] : layout) centred[{place.x + shift.x, place.y + shift.y}] = piece;
        layout = std::move(centred);
    }

    /// Rocks lie beside the pipes, where they rule out other ways.
    bool DropRocks() {
        for (int i = 0; i < recipe.rocks; ++i) {
            const auto places = PlacesWhere([&](Place place) {
                return IsFree(place) &&
                       std::ranges::any_of(SIDES, [&](Sides side) { return IsPipe(place.Towards(side)); });
            });
            if (places.empty()) return false;
            layout[OneOf(places)] = {Piece::ROCK};
        }
        return true;
    }

    /// Makes one fixed piece of those that match movable; says whether there was one.
    bool TakeOut(auto&& matches) {
        const auto places = PlacesWhere([&](Place place) {
            return layout.contains(place) && !layout.at(place).movable && matches(layout.at(place));
        });
        if (!places.empty()) layout.at(OneOf(places)).movable = true;
        return !places.empty();
    }

    /// One of each special shape comes out first, so that the child gets to use what a level shows.
    bool ChooseGaps() {
        int gaps = TakeOut([](const Piece& piece) { return piece.kind == Piece::BRIDGE; });
        for (int ends : {4, 3})
            gaps += TakeOut([&](const Piece& piece) { return std::popcount(piece.openings) == ends; });
        for (; gaps < recipe.gaps; ++gaps) {
            const bool found = TakeOut(
                [](const Piece& piece) { return piece.kind == Piece::PIPE || piece.kind == Piece::BRIDGE; });
            if (!found) return false;
        }
        return true;
    }

    const Recipe& recipe;
    std::mt19937& random;
    Layout layout;
    int bridges = 0;
};

}  // namespace

Layout MakeLayout(const Recipe& recipe, std::mt19937& random) {
    while (true) {
        if (std::optional<Layout> layout = Attempt(recipe, random).Run()) return *layout;
    }
}

}  // namespace levels
