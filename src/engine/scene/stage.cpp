/*
 * Drives the components, routines and scene changes of the running app. Components are kept in
 * flat lists in the order in which they were added, beside the object trees that own them. Hooks
 * may add, destroy or load at almost any point, so additions go to the ends of lists, while
 * removals and scene changes wait for FinishFrame. Within it, removals come before the scene
 * change, which empties the old scene, builds or swaps in the new one, and then wakes, lays out
 * and starts it.
 */
#include "engine/scene/stage.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/routine_run.h"

namespace engine {

Stage::Stage(SceneCatalogue scenes)
    : catalogue(std::move(scenes)),
      scene(std::make_unique<Object>("")),
      lasting(std::make_unique<Object>("")) {}

Stage::~Stage() {
    // Done in the body, while the members still exist for the last steps of the components.
    Clear();
}

void Stage::Load(std::string_view name) {
    Ask(catalogue.Find(name), name);
}

void Stage::Load(int index) {
    Ask(catalogue.Find(index), std::to_string(index));
}

std::shared_ptr<SceneLoad> Stage::LoadInBackground(std::string_view name) {
    return Ask(catalogue.Find(name), name);
}

// A new request replaces a pending one and discards what was built for it. An unknown scene leaves
// the pending one alone, and the load returned for it is never carried out.
std::shared_ptr<SceneLoad> Stage::Ask(const SceneEntry* entry, std::string_view name) {
    const auto load = std::make_shared<SceneLoad>();
    if (entry) {
        Discard(std::exchange(request, {entry, load}).built);
    } else {
        LogError("There is no scene \"{}\"", name);
    }
    return load;
}

Object& Stage::Instantiate(const Template& build, Object* parent) {
    Object& object = (parent ? *parent : *scene).AddChild("");
    const std::size_t first = components.size();
    Build(build, object);
    // Attach refreshed these while buildDepth was raised; now that the object is complete they are
    // refreshed again.
    for (std::size_t i = first; i < components.size(); ++i) components[i]->Refresh();
    return object;
}

void Stage::Build(const Template& build, Object& object) {
    // A count and not a flag, since a template may instantiate another.
    ++buildDepth;
    Guarded([&] { build(object); });
    --buildDepth;
}

void Stage::KeepAcrossScenes(Object& object) {
    // A scene change empties only the scene's own root, so what lies below this one stays.
    object.SetParent(*lasting);
}

Object* Stage::FindWithTag(std::string_view tag) const {
    const auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Stage::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> all;
    for (Object* root : Roots()) {
        for (Object* object : root->Subtree()) {
            if (object->tag == tag && object->ActiveInHierarchy()) all.push_back(object);
        }
    }
    return all;
}

std::size_t Stage::PhaseOf(Component::Step step) {
    return step == Component::FIXED_STEP ? 0 : step == Component::FRAME ? 1 : 2;
}

void Stage::Add(Component& component) {
    component.serial = added++;
    components.push_back(&component);
    // Entered for every step at first; StepAll drops it from the lists of steps that it turns out
    // to lack.
    for (auto& list : steppers) list.push_back(&component);
}

void Stage::FoundWithout(Component::Step step) {
    ++foundWithout[PhaseOf(step)];
}

// Steps add to the lists that are being walked, hence the indices here and below.
void Stage::StartNewComponents() {
    // In the order in which they were added: one that a start makes active starts now if it came later.
    const auto bySerial = [](const Component* a, const Component* b) { return a->serial < b->serial; };
    std::ranges::sort(unstarted, bySerial);
    std::uint64_t reached = 0;
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component& component = *unstarted[i];
        // If the start of number 5 activates 3 and 8, then 8 still starts in this pass, while 3 is
        // below the mark and waits for the next.
        if (component.started || component.serial < reached || !component.IsStepping()) continue;
        reached = component.serial;
        component.started = true;
        const std::size_t before = unstarted.size();
        Guarded([&] { component.OnStart(); });
        // Only the part not yet walked is sorted, so the index stays right.
        if (unstarted.size() > before) std::sort(unstarted.begin() + i + 1, unstarted.end(), bySerial);
    }
    std::erase_if(unstarted, [](Component* component) {
        const bool waits = !component->started && component->active;
        component->waitsToStart = waits;
        return !waits;
    });
}

void Stage::StepAll(void (Component::*step)(), Component::Step kind) {
    std::vector<Component*>& list = steppers[PhaseOf(kind)];
    // Erased before the walk, since erasing during it would shift entries under the index.
    if (std::exchange(foundWithout[PhaseOf(kind)], 0) > 0)
        std::erase_if(list, [kind](const Component* component) { return component->lacks & kind; });
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        if (component.lacks & kind || !component.started || !component.active || Holds(*component.owner))
            continue;
        Guarded([&] { (component.*step)(); });
    }
}

void Stage::AdvanceRoutines() {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i];
        if (!run.ended && !Holds(run.owner->Owner())) run.Advance();
    }
}

void Stage::LateStep() {
    // Layouts follow the late steps, so they see what those have changed.
    StepAll(&Component::OnLateFrame, Component::LATE_FRAME);
    for (Object* root : Roots()) root->LayOut();
}

void Stage::FinishFrame() {
    // Routines that these start wait for the end of the next frame.
    for (std::size_t i = 0, waiting = runs.size(); i < std::min(waiting, runs.size()); ++i) {
        // The copy keeps the run alive while it executes, whatever happens to the list.
        const std::shared_ptr<RoutineRun> run = runs[i];
        if (!run->ended && run->waitsForEndOfFrame && !Holds(run->owner->Owner())) run->Resume();
    }
    CarryOutRemovals();
    if (request.entry && !modal) AdvanceSceneChange();
}

void Stage::Discard(std::unique_ptr<Object> root) {
    if (!root) return;
    root->Destroy();
    // Destroy hands over only objects that have a parent, so a root is handed over here.
    destroyedObjects.push_back(std::move(root));
}

void Stage::CarryOutRemovals() {
    std::erase_if(runs, [](const auto& run) { return run->ended; });
    const auto leaves = [](const Component* component) {
        return component->removed || component->owner->destroyed;
    };
    if (destroyedObjects.empty() && removedComponents.empty()) return;

    // A last step may destroy more.
    for (bool again = true; again;) {
        again = false;
        // Repeated until a pass finds no leaving component awake, which relies on Retire to clear
        // that flag.
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (!leaves(components[i]) || !components[i]->awake) continue;
            components[i]->Retire();
            again = true;
        }
    }
    // The flat lists hold plain pointers, so they are cleared before the components and objects
    // are freed below.
    std::erase_if(components, leaves);
    for (auto& list : steppers) std::erase_if(list, leaves);
    std::erase_if(unstarted, leaves);
    for (const Ref<Component>& component : std::exchange(removedComponents, {})) {
        Object& owner = *component->owner;
        // Takes back the one that Attach counted.
        if (!(component->lacks & Component::LAYOUT) && !owner.destroyed) owner.CountLayouts(-1);
        std::erase_if(component->owner->components,
                      [&](const auto& each) { return each.get() == component.Get(); });
    }
    // The list is emptied first, so a destructor that adds to it does not touch the one being
    // cleared.
    std::exchange(destroyedObjects, {}).clear();
}

void Stage::AdvanceSceneChange() {
    const auto buildRequested = [this](bool active) {
        // While it is built, the new scene is the one in which objects are made and looked for.
        auto running = std::exchange(scene, std::make_unique<Object>(request.entry->name));
        scene->SetActive(active);
        Build(request.entry->build, *scene);
        return running;
    };

    if (!request.load->allowActivation) {
        if (!request.built) {
            request.built = buildRequested(false);
            // The running scene goes back in place, and the new one waits, inactive, in the
            // request until activation is allowed.
            std::swap(scene, request.built);
        }
        request.load->progress = SceneLoad::READY;
        return;
    }

    // The old components retire while their scene is still the current one.
    Empty(*scene);
    buildIndex = request.entry->buildIndex;
    Discard(request.built ? std::exchange(scene, std::move(request.built)) : buildRequested(true));
    *std::exchange(request, {}).load = {.progress = 1, .done = true};

    // The request is already cleared, so a scene that a waking component asks for stays pending
    // until the next FinishFrame.
    ++buildDepth;
    scene->SetActive(true);
    --buildDepth;
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    // Laid out before the starts, so that they find finished boxes, and again afterwards for what
    // they change.
    scene->LayOut();
    StartNewComponents();
    scene->LayOut();
    sceneChanged();
}

void Stage::Clear() {
    Discard(std::exchange(request, {}).built);
    for (Object* root : Roots()) Empty(*root);
}

// The root itself stays, without children or components.
void Stage::Empty(Object& root) {
    root.DestroyChildren();
    for (std::size_t i = 0; i < root.components.size(); ++i) root.components[i]->Remove();
    CarryOutRemovals();
}

}  // namespace engine
