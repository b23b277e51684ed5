/*
 * Builds the inside of the cockpit, from the pilots and the desk to the lever and the title plate.
 * AddCabin calls the helpers in drawing order, so what is added later lies in front, as the desk
 * does before the pilots. Positions count from the cockpit's centre, and parts that the controller
 * needs later are stored in its fields. The code runs once to set the scene up; movement comes
 * from the animators and components that it adds.
 */
#include "timemachine/scenes/staging.h"

namespace kiro::timemachine {
namespace {

constexpr float DESK_TOP = -120;
/// The middle of the panels to the left and to the right on the desk.
constexpr float SIDE = 765;
// The year boxes and the slider both take their ends from this, -500 and 500, so that they agree.
constexpr float HALF_SCALE = 500;

Object& AddPart(Object& parent, std::string_view part, Vec2 position, float scale = 1, Color tint = WHITE) {
    Object& object =
        AddImage(parent, fmt::format("timemachine/cockpit/{}", part), anchor::CENTRE, position, scale);
    object.Get<Image>().color = tint;
    return object;
}

/// A head behind the desk, facing the screen. It nods along, and now and then looks out of the window.
Animator& AddPilot(Object& cockpit, std::string_view face, std::string_view amazedFace, float side) {
    Object& seat = cockpit.AddChild("Pilot", Vec2{side * 770, DESK_TOP});
    // The art is made for the left seat: side -1 gives a scale of 1, and side 1 mirrors the pilot
    // to face the middle too.
    seat.localScale.x = -side;
    AddPart(seat, "seat", {0, -30}, 0.9f);
    Object& head = AddPart(seat, face, {0, 0});
    head.Add<PixelSteps>().inPlace = true;

    Clip look{3};
    look.Move(head, {{0, {0, 0}}, {0.4f, {-14, 16}}, {2.5f, {-14, 16}}, {3, {0, 0}}})
        .Turn(head, {{0, 0}, {0.4f, 12}, {1.3f, 12}, {1.7f, -9}, {2.5f, -9}, {3, 0}})
        .Frames(head, {{0, fmt::format("timemachine/cockpit/{}", amazedFace)}});
    auto& animator = seat.Add<Animator>(Clip{4}.Loop().Turn(head, {{0, -2}, {2, 2}, {4, -2}}));
    // Starts the left pilot at 0 and the right one at 2 seconds, half of the 4-second loop, so
    // that one leans to -2 degrees while the other is at 2.
    animator.startTime = 1 + side;
    return animator.AddOneShot("gucken", std::move(look));
}

void AddLamps(Object& cockpit, ZQ_MainController& controller) {
    constexpr Color COLORS[]{palette::CORAL, palette::SUN, palette::MEADOW, palette::LAGOON_TINT,
                             palette::BERRY_TINT};
    auto& lamps = cockpit.Add<ZQ_CockpitLampen>();
    for (const float side : {-1, 1}) {
        for (int i = 0; const Color color : COLORS) {
            // The row runs from 641 to 889 on each side and is mirrored, so the first colour is
            // nearest the middle on both.
            const Vec2 place{side * (SIDE + 62 * (i++ - 2)), -198};
            // The dark lamp stays behind the lit one, and only the lit one joins Lampen.
            AddPart(cockpit, "lamp", place, 1, Lerp(color, palette::DEEP_SHADE, 0.7f));
            lamps.Lampen.emplace_back(AddPart(cockpit, "lamp_lit", place, 1, color));
        }
    }

    const std::pair<const char*, float> dials[]{
        {"dial_wave", -660}, {"dial_speed", -520}, {"dial_clock", 520}, {"dial_star", 660}};
    for (const auto& [face, x] : dials) {
        // The plain dial lies beneath; only the face goes into Instrumente.
        AddPart(cockpit, "dial", {x, 468}, 0.9f);
        lamps.Instrumente.emplace_back(AddPart(cockpit, face, {x, 468}, 0.9f));
    }
    controller.lamps = lamps;
}

void AddYearDisplay(Object& cockpit, ZQ_MainController& controller) {
    using Display = ZQ_JahresAnzeigeController;
    Object& scale = cockpit.AddChild("Scale", Vec2{0, -204});
    AddPart(scale, "scale", {0, 0});
    for (const int year : {1971, 1980, 1990, 2000, 2010, 2021}) {
        // A year midway between MinJahr and MaxJahr lands at 0, and the two limits land at -500
        // and 500.
        const float x = Lerp(-HALF_SCALE, HALF_SCALE, InverseLerp(Display::MinJahr, Display::MaxJahr, year));
        AddBox(scale, fmt::format("TravelToYear:{}", year), anchor::CENTRE, {x, -24}, {150, 120})
            .Add<TouchArea>()
            .clicked += Bind(controller, &ZQ_MainController::TravelToYear, year);
    }

    Object& slider = scale.AddChild("Slider", Vec2{-HALF_SCALE, 6});
    Object& knob = AddPart(slider, "slider", {0, 0});
    auto& display = slider.Add<Display>();
    display.minPos = -HALF_SCALE;
    display.maxPos = HALF_SCALE;
    display.speed = 110;
    display.text =
        AddText(knob, std::to_string(Display::MinJahr), {.size = 54, .color = palette::INK, .bold = true},
                anchor::CENTRE, {0, 13}, {150, 72});
    // The knob swells twice and is back at its size after 0.8 seconds, while the text takes until
    // 1.2 to regain its colour.
    Clip blink{1.2f};
    blink.Scale(knob, {{0, 1}, {0.2f, 1.25f}, {0.4f, 1}, {0.6f, 1.25f}, {0.8f, 1}})
        .Tint(*display.text, {{0, palette::INK},
                              {0.2f, palette::CORAL_SHADE},
                              {0.8f, palette::CORAL_SHADE},
                              {1.2f, palette::INK}});
    display.JahreszahlAnim = slider.Add<Animator>(Clip{}).AddOneShot("blink", std::move(blink));
    // The number beside each gear is 120 divided by its scale, as 120 / 0.66 is about 182, and the
    // two small ones have the opposite sign, so that they turn as meshing gears would.
    display.gears = {{{AddPart(cockpit, "gear", {-SIDE - 58, -404}, 1, palette::SUN), 120},
                      {AddPart(cockpit, "gear", {-SIDE + 78, -334}, 0.66f, palette::CORAL), -182},
                      {AddPart(cockpit, "gear", {-SIDE + 74, -460}, 0.54f, palette::LAGOON_TINT), -222}}};
    controller.yearDisplay = display;
    controller.yearLabel = display.text;
}

void AddLever(Object& cockpit, ZQ_MainController& controller) {
    const Vec2 joint{SIDE, -488};
    // Three copies at the same joint, of which ShowLever keeps one active.
    controller.HebelVergangenheit = AddPart(cockpit, "lever", joint).SetAngle(38);
    controller.HebelMitte = AddPart(cockpit, "lever", joint);
    controller.HebelZukunft = AddPart(cockpit, "lever", joint).SetAngle(-38);
    controller.HebelVergangenheit->SetActive(false);
    controller.HebelZukunft->SetActive(false);
    AddPart(cockpit, "socket", joint, 0.72f);

    // It looks like a button, so a tap shows how it moves.
    auto& tap =
        AddBox(cockpit, "HintLever", anchor::CENTRE, joint + Vec2{0, 100}, {200, 250}).Add<TouchArea>();
    tap.clicked += Bind(controller, &ZQ_MainController::HintLever);
    LeaveDragsToLever(tap);
}

}  // namespace

void AddCabin(Object& cockpit, ZQ_MainController& controller) {
    cockpit.Add<ZQ_PilotenController>().Piloten = {AddPilot(cockpit, "pilot_kiro", "pilot_kiro_laughing", -1),
                                                   AddPilot(cockpit, "pilot_elephant", "pilot_elephant", 1)};
    AddPart(cockpit, "roof", {0, 392});
    AddPart(cockpit, "desk", {0, DESK_TOP});
    AddLamps(cockpit, controller);
    AddYearDisplay(cockpit, controller);
    AddLever(cockpit, controller);

    for (int link = 0; link < ZQ_ContentData::NEIGHBORS; ++link) {
        // Links 0, 1 and 2 lie at -388, 0 and 388; at a width of 364 that leaves 24 between them.
        Button& button =
            AddTagButton(cockpit, controller, link, anchor::CENTRE, {(link - 1) * 388, -416}, {364, 196});
        controller.Cockpit.LinkButtons[link] = button;
        controller.Cockpit.LinkTagLabels[link] = button.Owner().FindBelow<Label>();
    }

    Object& plate = AddCard(cockpit, "Title", anchor::CENTRE, {0, 470}, {860, 96});
    controller.CurrentTitleLabelCockpitSolo =
        AddFill(plate, "Text", {.left = 30, .right = 30})
            .Add<Label>("Zeitmaschine", TextStyle{.size = 56, .color = palette::INK, .bold = true});
}

}  // namespace kiro::timemachine
