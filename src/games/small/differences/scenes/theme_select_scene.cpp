/*
 * Builds the screen on which a theme is chosen. The theme buttons are not made here: the
 * controller gets AddThemeButton as a function, together with the holder to fill, because the
 * themes come from the games list. Help and the button for all pictures also go to the controller,
 * while the back button and the curtain belong to the menu.
 */
#include "app/frame/furniture.h"
#include "app/navigation/scene_names.h"
#include "app/services/addresses.h"
#include "app/widgets/backdrop.h"
#include "app/widgets/motions.h"
#include "engine/core/text.h"
#include "engine/ui/layouts.h"
#include "games/small/differences/scenes/differences_scenes.h"
#include "games/small/differences/spot_the_difference_menu.h"
#include "games/small/differences/std_parameter_controller.h"

namespace kiro::small {

namespace {

constexpr Vec2 THEME_CARD{480, 450};

/// The list has no pictures for its themes, and children cannot read their names: a word in the name picks
/// one.
Sprite PictureOfTheme(const std::string& theme) {
    constexpr std::pair<const char*, const char*> BY_WORD[]{
        {"land", "country"}, {"tier", "country"}, {"natur", "country"},  {"meer", "sea"},
        {"wasser", "sea"},   {"reise", "travel"}, {"weltall", "travel"},
    };
    // The first match in table order wins: "Meerestiere" contains both "tier" and "meer" and gets
    // the country picture. The words must be in lower case, as the theme is lowered before the
    // search.
    for (const auto& [word, picture] : BY_WORD) {
        if (Contains(ToLower(theme), word)) return std::string{"small/differences/theme_"} + picture;
    }
    return "small/differences/theme_any";
}

// Can be called once for each theme in turn, since every call sets the number of columns anew for
// the buttons present so far.
Object& AddThemeButton(Object& holder, const std::string& theme) {
    Button& button =
        AddPictureButton(holder, "StartGame", PictureOfTheme(theme), theme, anchor::CENTRE, {}, THEME_CARD);
    auto& choice = button.Owner().Add<StDSelectThemeBtn>();
    // The label is looked up below the new button, which spares the choice a name of its own.
    choice._label = button.Owner().FindBelow<Label>();
    button.clicked += MenuSoundManager::PlayButtonPressed;
    button.clicked += Bind(choice, &StDSelectThemeBtn::StartGame);

    // However many there are, the grid stays about three times as wide as high.
    const int count = holder.ChildCount();
    // The new button is already counted. Four buttons give ceil(3.46) = 4 columns and one row;
    // eight give ceil(4.9) = 5 columns and two rows. The minimum matters for a single button,
    // where the root alone would give 2.
    holder.Get<Grid>().columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(3.f * count))));
    return button.Owner();
}

void AddThemes(Object& canvas, StDParameterController& controller) {
    Object& themes = AddFill(canvas, "Themes");
    controller._themesCG = themes.Add<CanvasGroup>();
    Object& holder = AddBox(themes, "Room", anchor::CENTRE, {0, 70}, {1620, 500}).AddChild("Holder");
    // Starts at the size of a single card with one column, before there are any buttons.
    holder.size = THEME_CARD;
    holder.Add<Grid>(1, THEME_CARD, Vec2{56, 44}).centresLastRow = true;
    holder.Add<ScaleToFit>();
    controller._themesHolder = holder;
    controller.addThemeButton = AddThemeButton;

    Button& all = AddPillButton(themes, "StartGame", "shuffle", "Alle Bilder", tone::BERRY, anchor::CENTRE,
                                {0, -340}, {520, MAIN_CONTROL});
    all.clicked += MenuSoundManager::PlayButtonPressed;
    // Goes straight to the controller, unlike the theme cards, which start the game through their
    // own StDSelectThemeBtn.
    all.clicked += Bind(controller, &StDParameterController::StartGame);
}

}  // namespace

void BuildThemeSelect(Object& scene) {
    using Controller = StDParameterController;
    auto& menu = AddScreen<SpotTheDifferenceMenu>(scene, scene_name::GAMES_HUB);
    auto& controller = scene.AddChild("Controller").Add<Controller>();
    controller.Owner().Add<StDThemeReceiver>();
    // The same address as in the round, so both screens work from one list.
    controller._globalXML = addresses->differencesList;

    Object& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::MEADOW);
    AddHeading(canvas, "Fehlersuche", 560);
    Sway(AddImage(canvas, "small/differences/detective", anchor::BOTTOM, {-640, 24}, 0.9f));

    AddThemes(canvas, controller);
    controller._loadingCG = AddLoadingIcon(canvas).Add<CanvasGroup>();
    controller._helpCG = AddDifferencesHelp(canvas, Bind(controller, &Controller::ShowHelpUI),
                                            Bind(controller, &Controller::HideHelpUI));

    Button& back = AddBackButton(canvas);
    back.clicked += MenuSoundManager::PlayButtonPressed;
    back.clicked += Bind(menu, &SpotTheDifferenceMenu::MyBack);

    menu._blende = AddDialogLayer(canvas, "Blende");
    // Turns an ordinary dialog layer into the curtain by replacing its whole colour, alpha
    // included.
    menu._blende->Owner().Get<Panel>().color = CURTAIN_COLOR;
}

}  // namespace kiro::small
