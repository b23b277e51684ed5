/*
 * Sets up the Easter egg hunt: a manager on the overlay, with a counter and a final dialog, and
 * ten eggs to tap in the foreground. AddEggHunt gives the manager its season and its parts before
 * it adds the eggs. Each egg carries its own controller, which receives its taps.
 */
#include "app/frame/furniture.h"
#include "app/services/seasons.h"
#include "app/widgets/motions.h"
#include "world/easter/ostern_manager.h"
#include "world/scenes/regions.h"

namespace kiro::world {

using namespace engine;

namespace {

// An egg's id is its index here, so a change of order gives the places other ids and patterns. The
// places at y = -9.6 and -11.9 belong to the lower line, in the sea and the cave.
constexpr std::array<Vec2, 10> HIDING_PLACES{{
    {-11.2f, -0.6f},
    {13.4f, -3.2f},
    {39.9f, -1.2f},
    {52.6f, -3.2f},
    {66.9f, -0.9f},
    {100.4f, -0.7f},
    {133.4f, -9.6f},
    {171.6f, -11.9f},
    {176.8f, -3.5f},
    {207, -0.2f},
}};
// The pictures repeat after this many eggs: egg 7 shows egg_2.
constexpr int PATTERNS = 5;

void AddEgg(const WorldSet& set, int id) {
    Object& spot = set.foreground.Spot("OsternEggController", HIDING_PLACES[id]);
    Sway(AddArt(spot, fmt::format("easter/egg_{}", id % PATTERNS), {}, 0.85f), 7, 1.6f);
    auto& egg = spot.Add<OsternEggController>();
    egg.EggID = id;
    Tappable(spot, Rect::Around({}, {1.2f, 1.3f})).clicked += Bind(egg, &OsternEggController::EggFound);
}

void AddCounter(OsternManager& hunt) {
    Object& card = AddCard(hunt.Owner(), "Counter", anchor::TOP_LEFT, {215, -CORNER_INSET}, {350, 130});
    hunt.counterEgg = AddImage(card, Art("easter/egg_0"), anchor::LEFT, {65, 0});
    hunt.foundEggsLabel = AddText(card, "", {.size = 56, .color = palette::INK, .bold = true}, anchor::RIGHT,
                                  {-125, 0}, {230, 100});
    hunt.UItoDestroy = card;
}

void AddFinalDialog(OsternManager& hunt) {
    // The layer must exist before the card, which is added to its owner.
    hunt.cgAllEggsFound = AddDialogLayer(hunt.Owner(), "AllEggsFound");
    Object& card = AddCard(hunt.cgAllEggsFound->Owner(), "Card", anchor::CENTRE, {0, 30}, {1000, 760});
    AddText(card, "Frohe Ostern!", {.size = 84, .color = palette::BERRY_SHADE, .bold = true}, anchor::TOP,
            {0, -90}, {900, 120});
    AddText(card, "Du hast alle Eier gefunden.", {.size = 52, .color = palette::INK}, anchor::TOP, {0, -185},
            {900, 80});
    hunt.ObjectToHide = Sway(AddImage(card, Art("easter/basket"), anchor::CENTRE, {0, -65}, 1.15f), 2, 1.6f);
    AddRoundButton(card, "CloseFinalDialog", "check", tone::FOREST, anchor::BOTTOM, {0, 0}, 170).clicked +=
        Bind(hunt, &OsternManager::CloseFinalDialog);
}

}  // namespace

void AddEggHunt(const WorldSet& set) {
    Object& object = AddFill(set.overlay, "OsternManager");
    auto& hunt = object.Add<OsternManager>();
    // One reading of the local clock gives the year, the start and the end, so the three belong to
    // the same season.
    const Seasons::EggHunt season = Seasons::EggHuntAt(Clock::Get().LocalNow());
    hunt.year = season.year;
    hunt.osternStart = season.start;
    hunt.osternEnd = season.end;
    hunt.audioSource = object.Add<AudioSource>(GimmickSound("egg"));
    AddCounter(hunt);
    AddFinalDialog(hunt);
    // The table's size sets the number of eggs, so a new place needs no other change here.
    for (int id = 0; id < std::ssize(HIDING_PLACES); ++id) AddEgg(set, id);
}

}  // namespace kiro::world
