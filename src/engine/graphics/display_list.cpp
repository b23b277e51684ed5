/*
 * Flattens the object tree into items, each with the state that its ancestors and components gave
 * it, then sorts them into one pass for each stepping camera and a last one for the screen
 * canvases. All collecting must be done before the first pass is added, since passes point into
 * `items`, and growing that vector would leave them dangling.
 */
#include "engine/graphics/display_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/camera.h"
#include "engine/scene/stage.h"

namespace engine {

DisplayList::DisplayList(Holding held) : holding(held) {
    const Stage& stage = Stage::Get();
    // While there is a modal object, only its subtree is collected, so nothing else shows or can
    // be touched.
    if (const Object* modal = stage.Modal()) {
        Collect(*modal, {});
    } else {
        for (const Object* root : stage.Roots()) Collect(*root, {});
    }

    std::vector<const Camera*> cameras;
    Camera::ForEach([&](const Camera& camera) {
        if (camera.IsStepping()) cameras.push_back(&camera);
    });
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
        // False sorts before true, so cameras with a target draw first, and their textures are
        // ready for those that draw to the screen. Equal ones keep the order of `ForEach`.
        return std::pair{!camera->target, camera->order};
    });
    for (const Camera* camera : cameras) AddPass(camera);
    AddPass(nullptr);
}

// Takes the state by value, so what an object changes reaches its children but not its siblings.
void DisplayList::Collect(const Object& object, DisplayState state) {
    if (!object.ActiveInHierarchy()) return;
    const Mat4 local = object.LocalMatrix();
    state.holder = state.matrix;
    state.matrix *= local;
    // The pose at the last beat is carried down by the same local matrices, beside the current
    // one.
    if (state.steps && state.steps->beat) {
        DisplayState::Steps::Beat& beat = *state.steps->beat;
        beat.holder = beat.matrix;
        beat.matrix *= local;
    }
    state.order = object.order.value_or(state.order);
    state.layer = object.layer.value_or(state.layer);

    const std::size_t first = items.size();
    for (const auto& component : object.Components()) {
        const Displayed* displayed = component->AsDisplayed();
        if (!displayed || !displayed->IsActive()) continue;
        // Comes before the graphics are skipped, so that they affect the state alike in both kinds
        // of list.
        displayed->Affect(state);
        const Graphic* graphic = displayed->AsGraphic();
        if (graphic && holding == Holding::TOUCHES) continue;
        items.push_back({displayed, graphic});
    }
    // Only now have all components had their say: one that fades the object also counts for a
    // graphic listed before it.
    for (std::size_t i = first; i < items.size(); ++i) items[i].state = state;

    // A faded subtree is still walked where it blocks touches.
    if (state.alpha <= 0 && !state.blocksTouches) return;
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), state);
}

void DisplayList::AddPass(const Camera* camera) {
    Pass& pass = passes.emplace_back(Pass{camera, camera ? camera->CurrentView() : View::OfScreenCanvas()});
    std::vector<std::tuple<int, bool, float, const Item*>> sorted;
    for (const Item& item : items) {
        const DisplayState& state = item.state;
        // The screen pass takes only what is on a canvas, a camera only the rest, and of that the
        // layers whose bit is set: layer 3 needs a mask with 8 in it.
        if (camera ? state.onScreen || !(camera->layerMask >> state.layer & 1) : !state.onScreen) continue;
        // Faded, a solid must blend, so it is sorted with what can be seen through.
        const bool solid = item.graphic && item.graphic->IsSolid() && state.alpha >= 1;
        // Sorting is by order, then solids first, then depth. The depth of see-through things is
        // negated to draw them from back to front: 5 and 2 become -5 and -2.
        const float depth = camera ? pass.view.DepthOf(state.sortPoint.value_or(state.matrix[3])) : 0;
        pass.hasSolids |= solid;
        // Near solids first: what they hide then costs nothing.
        sorted.emplace_back(state.order, !solid, solid ? depth : -depth, &item);
    }
    // Ties fall to the item's address, which is the order of collecting, so a parent draws before
    // its children.
    std::ranges::sort(sorted);
    for (const auto& entry : sorted) pass.items.push_back(std::get<const Item*>(entry));
}

Rect DisplayList::Pass::Window(const Item& item) const {
    if (!item.state.clip) return view.pixels;
    const Mat4 plane = glm::translate(Mat4{1}, {0, 0, item.state.matrix[3].z});
    // The clip is in world x and y, so it is projected on the plane at the item's own z. An empty
    // clip gives an empty window, not the whole view.
    return item.state.clip->Empty() ? Rect{}
                                    : view.pixels.Intersection(view.ToPixels(plane, *item.state.clip));
}

// Walks the passes in drawing order, so that whatever covers comes after the texts it may hide.
std::vector<std::string> DisplayList::VisibleTexts() const {
    constexpr float FAINTEST = 0.1f;
    constexpr float OPAQUE = 0.95f;
    std::vector<std::pair<std::string, Vec2>> found;
    for (const Pass& pass : passes) {
        // What is drawn into a texture is not on the screen itself.
        if (pass.camera && pass.camera->target) continue;
        for (const Item* item : pass.items) {
            if (!item->graphic) continue;
            std::string text = item->graphic->PlainText();
            const float alpha = item->state.alpha * item->graphic->color.a;
            const bool covers = alpha > OPAQUE && item->graphic->CoversBox();
            if (!covers && (text.empty() || alpha < FAINTEST)) continue;

            const Rect shown = pass.view.ToPixels(item->state.matrix, item->graphic->Extent())
                                   .Intersection(pass.Window(*item));
            if (shown.Empty()) continue;
            if (covers) {
                // A text counts as hidden once the centre of its visible part is covered; one
                // covered only at its edge stays.
                std::erase_if(found, [&](const auto& below) { return shown.Contains(below.second); });
            } else {
                found.emplace_back(std::move(text), shown.Centre());
            }
        }
    }
    std::vector<std::string> texts;
    for (auto& [text, where] : found) texts.push_back(std::move(text));
    return texts;
}

}  // namespace engine
