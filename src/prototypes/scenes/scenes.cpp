/*
 * Registers the prototype scenes by name and gives them shared parts: a titled screen with a way
 * back, a button that clicks and acts, and a refresh in every frame. AddPrototypeScreen returns
 * its canvas, so further controls can be placed on it.
 */
#include "prototypes/scenes/scenes.h"

#include "app/navigation/scene_names.h"

namespace kiro::prototypes {
namespace {

class Refresher : public Component {
public:
    Action refresh;

private:
    void OnLateFrame() override { refresh(); }
};

}  // namespace

void AddScenes(SceneCatalogue& scenes) {
    scenes.Add({"QuestPrototype", BuildQuest});
    scenes.Add({"EconomyPrototype", BuildEconomy});
    scenes.Add({"DodgingPrototype", BuildDodging});
    scenes.Add({"MotorTest", BuildMotorTest});
}

Object& AddPrototypeScreen(Object& scene, std::string title, std::optional<Backdrop> place) {
    Object& canvas = AddCanvas(scene);
    // The backdrop goes in before the heading and the button, so that they lie in front of it.
    if (place) AddBackdrop(canvas, *place);
    AddHeading(canvas, std::move(title));
    AddBackButton(canvas, AddScreen(scene, scene_name::WORLD));
    return canvas;
}

Button& AddActionButton(Object& parent, std::string name, std::string icon, std::string text, Tone tone,
                        Vec2 position, float width, Action action) {
    constexpr float HEIGHT = 116;
    Button& button = AddPillButton(parent, std::move(name), std::move(icon), std::move(text), tone,
                                   anchor::CENTRE, position, {width, HEIGHT});
    button.clicked += MenuSoundManager::PlayButtonPressed;
    button.clicked += std::move(action);
    return button;
}

void KeepUpToDate(Object& object, Action refresh) {
    // The component keeps `refresh`, so whatever that captures by reference must live as long as
    // the component.
    object.Add<Refresher>().refresh = std::move(refresh);
}

}  // namespace kiro::prototypes
