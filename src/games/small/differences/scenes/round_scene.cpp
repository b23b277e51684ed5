/*
 * Builds the screen of a round: two pictures side by side, the counters, and the status, win and
 * help panels. The builders create the widgets and leave references to them in the public fields
 * of StDGameManager, which is the only link from the game to its screen. In the other direction,
 * the buttons and the back key call the game's methods through Bind. The order matters in one
 * place: the audio source must exist before the pictures are added.
 */
#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/services/addresses.h"
#include "app/widgets/backdrop.h"
#include "app/widgets/kiro_puppet.h"
#include "app/widgets/motions.h"
#include "engine/ui/layouts.h"
#include "games/small/differences/scenes/differences_scenes.h"
#include "games/small/differences/spot_the_difference_menu.h"
#include "games/small/differences/std_game_manager.h"
#include "games/small/start_button.h"

namespace kiro::small {

namespace {

// Made in advance for each side, so a round has 40 in all.
constexpr int MARKERS = 20;
constexpr float FRAME = 12;
/// The width beside the pictures, for the controls on the left and the counters on the right.
constexpr float SIDE_COLUMN = 250;

// One marker can serve as a hit or a miss: its animator shows either the ring or the cross,
// depending on the trigger. After a miss it switches the whole marker off at 0.9 seconds, while a
// ring stays.
Object& AddMarker(Object& picture) {
    Object& marker = picture.AddChild("Marker");
    Object& ring = AddImage(marker, "small/differences/found");
    Object& cross = AddImage(marker, "small/differences/missed");
    // Both start hidden, so an active marker shows nothing until a clip switches one of them on.
    ring.SetActive(false);
    cross.SetActive(false);
    auto& selection = marker.Add<StDSelection>();
    marker.Add<Animator>()
        .AddState("Blank")
        .AddTriggered("ShowAndStay",
                      Clip{0.4f}.Show(ring, {{0, true}}).Scale(ring, {{0, 0.3f}, {0.22f, 1.25f}, {0.4f, 1}}))
        .AddTriggered("ShowAndHide", Clip{0.9f}
                                         .Show(cross, {{0, true}})
                                         .Scale(cross, {{0, 0.4f}, {0.15f, 1}, {0.65f, 1}, {0.9f, 0}})
                                         .At(0.9f, Bind(selection, &StDSelection::DisableAfterAnimation)));
    marker.SetActive(false);
    return marker;
}

StDGameManager::Side AddSide(Object& table, Vec2 anchorPoint, AudioSource& audio) {
    Object& frame = AddCard(table, "Frame", anchorPoint, {}, PICTURE_SIZE + 2 * FRAME);
    // With the pivot at the anchor, the frame's outer edge lies on the table's edge instead of its
    // centre.
    frame.pivot = anchorPoint;
    frame.Get<Panel>().radius = 30;
    Object& picture = AddBox(frame, "StDImageTouchHandler", anchor::CENTRE, {}, PICTURE_SIZE);
    // Stretching gives any picture the size of PICTURE_SIZE, the units in which the mask is read.
    auto& image = picture.Add<Image>(Sprite{}, Image::Fit::STRETCH);
    // 30 - 12 = 18, so the picture's corners run parallel to those of the frame.
    image.radius = 30 - FRAME;

    auto& handler = picture.Add<StDImageTouchHandler>();
    handler._audioSource = audio;
    handler._hitSound = AudioClip{"small/differences/hit"};
    handler._noHitSound = AudioClip{"small/differences/miss"};
    for (int i = 0; i < MARKERS; ++i) handler._markerPool.emplace_back(AddMarker(picture));
    return {image, frame.Add<CanvasGroup>(), handler};
}

void AddPictures(Object& canvas, StDGameManager& game) {
    Object& room = AddFill(canvas, "Room", {SIDE_COLUMN, 176, SIDE_COLUMN, 30});
    // 2 * 600 + 6 * 12 = 1272 wide. Each frame takes 600 + 2 * 12 = 624, which leaves a gap of 24
    // between them.
    Object& table = AddBox(room, "Table", anchor::CENTRE, {},
                           {2 * PICTURE_SIZE.x + 6 * FRAME, PICTURE_SIZE.y + 2 * FRAME});
    table.Add<ScaleToFit>();
    game.sides = {AddSide(table, anchor::LEFT, *game._audioSource),
                  AddSide(table, anchor::RIGHT, *game._audioSource)};
}

// The card grows with its text: a size of 120 makes it 210 high, a size of 60 makes it 150. The x
// offset centres it in the side column.
Label& AddCounter(Object& canvas, float y, std::string icon, Color color, std::string text, float textSize) {
    Object& card = AddCard(canvas, "Counter", anchor::RIGHT, {-SIDE_COLUMN / 2, y}, {190, 90 + textSize});
    AddIcon(card, std::move(icon), color, 64, anchor::TOP, {0, -44});
    return AddText(card, std::move(text), {.size = textSize, .color = palette::INK, .bold = true},
                   anchor::BOTTOM, {0, 12 + textSize / 2}, {180, textSize * 1.4f});
}

// Shared by the skip button and the buttons on the status and win panels, so all three start a
// round in the same way.
void BindNewGame(Button& button, StDGameManager& game) {
    button.clicked += MenuSoundManager::PlayButtonPressed;
    button.clicked += Bind(game, &StDGameManager::StartNewRandomGame);
}

void AddStatusPanel(Object& canvas, StDGameManager& game) {
    Object& card = AddCard(canvas, "Status", anchor::CENTRE, {0, 0}, {1240, 500});
    card.Add<Blocker>();
    AddImage(card, "app/cast/kiro_sad", anchor::LEFT, {230, -140}, 1.05f);
    game._statusLabel = AddText(card, "", {.size = 46, .color = palette::INK, .alignment = anchor::LEFT},
                                anchor::RIGHT, {-420, 30}, {740, 340});
    BindNewGame(AddStartButton(card, "StartNewRandomGame", anchor::BOTTOM, {}, "replay"), game);
    // Starts switched off. The game gets the card itself here, whereas it gets a canvas group for
    // the win panel.
    card.SetActive(false);
    game._statusPanel = card;
}

void AddWinPanel(Object& canvas, StDGameManager& game) {
    game._winCG = AddDialogLayer(canvas, "Win");
    // Changes only the alpha and keeps the layer's own colour.
    game._winCG->Owner().Get<Panel>().color.a = 0.35f;
    Object& card = AddCard(game._winCG->Owner(), "Card", anchor::CENTRE, {0, 20}, {860, 660});
    AddText(card, "Alles gefunden!", {.size = 80, .color = palette::INK, .bold = true}, anchor::TOP, {0, -90},
            {800, 120});
    AddLivingKiro(card, {0, -200}, 100, &KiroPuppet::Cheering);
    // One star on each side of the card's middle, at -290 and 290.
    for (float side : {-1.f, 1.f}) {
        Sway(AddImage(card, "small/wakeboard/star", anchor::CENTRE, {side * 290, -30}, 0.9f), 12, 1.2f);
    }
    BindNewGame(AddStartButton(card, "StartNewRandomGame", anchor::BOTTOM, {0, -10}), game);
}

}  // namespace

void BuildDifferencesRound(Object& scene) {
    auto& menu = AddScreen<StDMainMenu>(scene, scene_name::DIFFERENCES);
    auto& game = scene.AddChild("GameManager").Add<StDGameManager>();
    game._globalXML = addresses->differencesList;
    // AddPictures dereferences this source for both touch handlers, so it must be set before that
    // call.
    game._audioSource = game.Owner().Add<AudioSource>();
    game._winSound = AudioClip{"small/differences/won"};

    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::MEADOW);
    game._themeLabel = AddHeading(canvas, "Fehlersuche", 820);
    AddImage(canvas, "small/differences/detective", anchor::BOTTOM_LEFT, {108, 90}, 0.56f);
    AddPictures(canvas, game);
    // The three cards are 210, 150 and 146 high, so these positions leave 24 between neighbours. A
    // change of text size means moving the cards.
    game._foundsLabel = AddCounter(canvas, 200, "search", palette::CORAL, "?", 120);
    game._trysLabel = AddCounter(canvas, -4, "touch_app", palette::BERRY, "0", 60);
    // The game's own formatter writes the first zero, so it looks like the times that follow.
    game._timerLabel =
        AddCounter(canvas, -176, "timer", palette::SEA, StDGameManager::ConvertTimeToString(0), 56);
    BindNewGame(AddRoundButton(canvas, "StartNewRandomGame", "skip_next", tone::FOREST, anchor::BOTTOM_RIGHT,
                               {-SIDE_COLUMN / 2, CORNER_INSET + 20}),
                game);

    game._loadingIndicator = AddLoadingIcon(canvas);
    AddStatusPanel(canvas, game);
    AddWinPanel(canvas, game);
    game._helpCG = AddDifferencesHelp(canvas, Bind(game, &StDGameManager::ShowHelpUI),
                                      Bind(game, &StDGameManager::HideHelpUI));

    Button& back = AddBackButton(canvas);
    back.clicked += MenuSoundManager::PlayButtonPressed;
    back.clicked += Bind(game, &StDGameManager::BackToThemeSelect);
    // The back key takes the same way as the button, but without the click sound.
    menu.backKeyPressed += Bind(game, &StDGameManager::BackToThemeSelect);
    game._backBtn = back.Owner();
}

}  // namespace kiro::small
