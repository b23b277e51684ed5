/*
 * Builds the two gates and the mail screen from one layout; they differ in their GateLook and
 * their screen type. Each builder adds its screen first, because Furnish passes it on to the
 * number pad, which stores the text, card and marks in it and binds the keys to it. Where a solved
 * gate leads is not decided here: ParentalGate loads the scene in SceneLink, and MailMenu opens a
 * mail.
 */
#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/parents/number_gate.h"
#include "app/parents/scenes/scenes.h"
#include "app/widgets/backdrop.h"
#include "app/widgets/motions.h"
#include "engine/animation/animator.h"
#include "engine/ui/layouts.h"

namespace kiro::parents {
namespace {

// What sets one gate apart from the next. The builders pass string literals, so the plain pointers
// stay valid.
struct GateLook {
    Backdrop backdrop;
    const char* picture;
    const char* heading;
    const char* explanation;
};

// Fills the gate's public references, which GenerateRandomCode and EnterCode go through, so it
// must have run before the gate's StartScreen.
void AddNumberPad(Object& canvas, NumberGate& gate) {
    constexpr float KEY = 170;
    Object& card = AddCard(canvas, "Pad", anchor::CENTRE, {440, -10}, {760, 940});
    gate.pad = card;
    AddImage(card, "app/parents/lock", anchor::TOP_LEFT, {92, -92}, 0.5f);
    AddText(card, "Bitte diese Zahlen der Reihe nach antippen:",
            {.size = 42, .color = palette::INK, .alignment = anchor::LEFT}, anchor::TOP, {60, -92},
            {540, 120});

    Object& strip = AddBox(card, "Code", anchor::TOP, {0, -206}, {680, 110});
    strip.Add<Panel>(palette::SUN_TINT, Panel::ROUND);
    // The words begin with blanks, for which the right margin makes up.
    gate.codeText = AddFill(strip, "Text", {.right = 30})
                        .Add<Label>("", TextStyle{.size = 58, .color = palette::INK, .bold = true});

    // A place for each number, which a right tap fills.
    constexpr float MARK = 44;
    // The places are set out around the middle of a row without size: at -88, 0 and 88 for a MARK
    // of 44. Their number has to match the gate's private codeStrength; with fewer, EnterCode
    // would accept the last right tap without showing a mark.
    Object& row = AddBox(card, "Marks", anchor::TOP, {0, -300}, {0, 0});
    for (int place = 0; place < 3; ++place) {
        Object& slot = AddBox(row, "Place", anchor::CENTRE, {(place - 1) * 2.f * MARK, 0}, Vec2{MARK});
        slot.Add<Panel>(palette::PAPER_SHADE, Panel::ROUND);
        // The gate switches just this inner part, so the empty place stays visible when the marks
        // are cleared.
        Object& mark = AddFill(slot, "Mark");
        mark.Add<Panel>(palette::FOREST, Panel::ROUND);
        AddIcon(mark, "check", palette::PAPER, MARK * 0.8f);
        gate.marks.emplace_back(mark);
    }

    Object& keys = AddBox(card, "Keys", anchor::BOTTOM, {0, 330}, {0, 0});
    // Three keys of 170 and two gaps of 40 make 590, within the card's 760.
    keys.Add<Grid>(3, Vec2{KEY}, Vec2{40, 28});
    // EnterCode counts from 0 and the digits from 1: the first key shows 1 and sends 0.
    for (int number = 0; number < 9; ++number) {
        Button& key = AddBlankButton(keys, fmt::format("EnterCode:{}", number), tone::SEA, anchor::CENTRE, {},
                                     Vec2{KEY});
        AddFill(FaceOf(key), "Digit")
            .Add<Label>(std::to_string(number + 1),
                        TextStyle{.size = 100, .color = palette::PAPER, .bold = true});
        key.clicked += Bind(gate, &NumberGate::EnterCode, number);
    }
}

void Furnish(Object& scene, NumberGate& gate, const GateLook& look) {
    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, look.backdrop);

    Object& note = AddCard(canvas, "Note", anchor::CENTRE, {-370, 240}, {720, 380});
    AddText(note, look.heading, {.size = 64, .color = palette::INK, .bold = true}, anchor::TOP, {0, -76},
            {660, 90});
    AddText(note, look.explanation, {.size = 40, .color = palette::INK}, anchor::BOTTOM, {0, 140},
            {640, 230});

    Object& picture = AddBox(canvas, "Picture", anchor::BOTTOM, {-370, 60}, {620, 480});
    // With the pivot at its foot the picture stands still while the clip stretches it upwards: at
    // 1.025 its height of 480 becomes 492. The last key of the clip equals the first, so the loop
    // runs on without a jump.
    picture.pivot = anchor::BOTTOM;
    picture.Add<Image>(look.picture);
    InPixelSteps(picture).Add<Animator>(
        Clip{3}.Loop().Squash(picture, {{0, {1, 1}}, {1.5f, {0.99f, 1.025f}}, {3, {1, 1}}}));

    AddNumberPad(canvas, gate);
    AddBackButton(canvas, gate);
}

}  // namespace

void BuildParentalGate(Object& scene) {
    Furnish(scene, AddScreen<ParentalGate>(scene, scene_name::WORLD),
            {Backdrop::MEADOW, "app/parents/grown_up_and_child", "Für Erwachsene",
             "Hier geht es zu den Einstellungen und zu Infos für Eltern. Hol dir einen Erwachsenen dazu!"});
}

void BuildCinemaGate(Object& scene) {
    Furnish(scene, AddScreen<ParentalGate>(scene, scene_name::MEDIA_HUB),
            {Backdrop::LOUNGE, "app/parents/cinema_kiro", "Das Rundum-Kino",
             "Schau die Filme zusammen mit einem Erwachsenen an. Setz dich dabei hin und mach eine Pause, "
             "wenn dir schwindelig wird."});
}

void BuildMailScene(Object& scene) {
    Furnish(scene, AddScreen<MailMenu>(scene, scene_name::WORLD),
            {Backdrop::BEACH, "app/parents/bottle_post", "Schreib der Kiro",
             "Hast du eine Frage oder eine Idee? Schick uns mit einem Erwachsenen eine Flaschenpost. Dafür "
             "öffnet sich euer E-Mail-Programm."});
}

}  // namespace kiro::parents
