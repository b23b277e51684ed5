#pragma once

#include <array>

#include "engine/core/service.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_catalogue.h"

namespace engine {

/// A scene that is built ahead and takes over when it is allowed to.
struct SceneLoad {
    /// The progress of a scene that is ready and held back.
    static constexpr float READY = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// Holds the running scene and the objects that outlive it, and steps their components.
class Stage : public Service<Stage> {
public:
    explicit Stage(SceneCatalogue scenes = {});
    ~Stage();

    /// After the old scene is gone and the new one is built.
    Event<> sceneChanged;

    /// The running scene's top object.
    Object& Scene() const { return *scene; }
    const std::string& SceneName() const { return scene->name; }
    int BuildIndex() const { return buildIndex; }
    const SceneCatalogue& Catalogue() const { return catalogue; }
    /// The scene, and the parent of the objects that outlive it.
    std::array<Object*, 2> Roots() const { return {scene.get(), lasting.get()}; }

    /// Changes the scene at the end of the frame. One that the app does not have loads nothing.
    void Load(std::string_view name);
    void Load(int index);
    void Reload() { Load(buildIndex); }
    std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

    /// A new child of `parent` (or of the scene) whose components wake only when `build` has finished.
    Object& Instantiate(const Template& build, Object* parent = nullptr);
    void KeepAcrossScenes(Object& object);
    /// The first active object with that tag, or null.
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;

    /// Until `object` is gone, nothing outside it steps, is drawn or takes touches, and the clock stands
    /// still.
    void ShowModal(Object& object) { modal = object; }
    Object* Modal() const { return modal.Get(); }
    bool Holds(const Object& object) const { return modal && !object.IsWithin(*modal); }

    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Whether a scene is being built behind the running one, which it replaces when it is allowed to.
    bool BuildingBehind() const { return Building() && !scene->Active(); }

    // The phases of a frame, for the engine.
    void StartNewComponents();
    void FixedStep() { StepAll(&Component::OnFixedStep, Component::FIXED_STEP); }
    void FrameStep() { StepAll(&Component::OnFrame, Component::FRAME); }
    void AdvanceRoutines();
    void LateStep();
    void FinishFrame();
    /// Removes every object.
    void Clear();

private:
    friend class Component;
    friend class Object;

    struct Request {
        const SceneEntry* entry = nullptr;
        std::shared_ptr<SceneLoad> load;
        std::unique_ptr<Object> built;
    };

    bool Building() const { return buildDepth > 0; }
    void Add(Component& component);
    void FoundWithout(Component::Step step);
    static std::size_t PhaseOf(Component::Step step);
    std::shared_ptr<SceneLoad> Ask(const SceneEntry* entry, std::string_view name);
    void StepAll(void (Component::*step)(), Component::Step kind);
    void Build(const Template& build, Object& object);
    void Discard(std::unique_ptr<Object> root);
    void Empty(Object& root);
    void CarryOutRemovals();
    void AdvanceSceneChange();

    SceneCatalogue catalogue;
    /// In the order in which they were added.
    std::vector<Component*> components;
    /// Of those, the ones that may have each step that comes every frame, in the same order.
    std::array<std::vector<Component*>, 3> steppers;
    /// How many in each were found without that step since it was last swept.
    std::array<int, 3> foundWithout{};
    /// Those that became active and have not started.
    std::vector<Component*> unstarted;
    std::uint64_t added = 0;
    std::vector<std::shared_ptr<RoutineRun>> runs;
    std::vector<std::unique_ptr<Object>> destroyedObjects;
    std::vector<Ref<Component>> removedComponents;
    std::unique_ptr<Object> scene;
    std::unique_ptr<Object> lasting;
    Request request;
    Ref<Object> modal;
    int buildIndex = -1;
    int buildDepth = 0;
    bool quitRequested = false;
};

/// A new, empty object at the top of the running scene.
inline Object& NewObject(std::string name) {
    return Stage::Get().Scene().AddChild(std::move(name));
}

}  // namespace engine
