/*
 * Keeps the tree of objects, in which a parent owns its children and components, and spreads
 * changes of activity and life down through it. Attaching enters a component in the Stage;
 * destroying hands an object with a parent to the Stage, which frees it later. A count of
 * components that may lay out is held along each chain of parents, so moving a subtree takes its
 * count off the old ancestors and adds it to the new ones.
 */
#include "engine/scene/object.h"

#include "engine/core/guard.h"
#include "engine/scene/stage.h"

namespace engine {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

// The owner is set before Stage::Add and OnAdded, so both can use it. A destroyed object adds no
// count, as CarryOutRemovals takes none off for it either.
Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    if (!destroyed) CountLayouts(1);
    Stage::Get().Add(added);
    added.OnAdded();
    added.Refresh();
    return added;
}

Object& Object::AddChild(std::string childName, Vec3 position) {
    Object& child = *children.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.parent = this;
    child.localPosition = position;
    // A child made under an inactive or destroyed parent starts in that state. It has no
    // components yet, so no count changes.
    child.activeInHierarchy = activeInHierarchy;
    child.destroyed = destroyed;
    return child;
}

void Object::CountLayouts(int change) {
    for (Object* object = this; object; object = object->parent) object->mayLayOut += change;
}

// Needs a parent. The object's own parent pointer stays as it was, which SetSiblingIndex relies on
// to put it back.
std::unique_ptr<Object> Object::Detach() {
    parent->CountLayouts(-mayLayOut);
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Object::SetParent(Object& newParent, bool keepWorldPose) {
    if (destroyed) return;
    if (newParent.IsWithin(*this)) throw std::logic_error(name + " cannot be put below itself");
    if (newParent.destroyed) return Destroy();
    // The pose is read before the move, since it is computed through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    newParent.children.push_back(Detach());
    parent = &newParent;
    parent->CountLayouts(mayLayOut);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent->WorldScale();
        // A world scale of 2 under a parent of scale 4 gives a local scale of 0.5. If the parent's
        // scale is zero on some axis, the old local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) localScale = scale / parentScale;
    }
    RefreshActivity();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> copy;
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

std::vector<Object*> Object::Subtree() {
    std::vector<Object*> all;
    const auto collect = [&](const auto& self, Object& object) -> void {
        all.push_back(&object);
        for (const auto& child : object.children) self(self, *child);
    };
    collect(collect, *this);
    return all;
}

Object* Object::FindNamed(std::string_view wanted) {
    for (Object* object : Subtree()) {
        if (object != this && object->name == wanted) return object;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (destroyed) return;
    auto self = Detach();
    // Detach has already shortened the list: of three children two are left, so an index of 5
    // becomes 2, the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            std::move(self));
    parent->CountLayouts(mayLayOut);
}

void Object::SetActive(bool activate) {
    if (std::exchange(active, activate) != activate) RefreshActivity();
}

void Object::RefreshActivity() {
    if (activeInHierarchy == (active && !destroyed && (!parent || parent->activeInHierarchy))) return;

    // All flags first, so that a waking component finds its whole object tree active.
    std::vector<Component*> affected;
    // Parents come first, so each object reads a parent flag that is already up to date.
    for (Object* object : Subtree()) {
        object->activeInHierarchy =
            object->active && !object->destroyed && (!object->parent || object->parent->activeInHierarchy);
        for (const auto& component : object->components) affected.push_back(component.get());
    }
    for (Component* component : affected) {
        if (!component->owner->activeInHierarchy) component->StopRoutines();
        component->Refresh();
    }
}

void Object::Destroy() {
    if (destroyed) return;
    for (Object* object : Subtree()) {
        object->destroyed = true;
        for (const auto& component : object->components) component->CancelCalls();
    }
    // The Stage now owns the object, so it outlives this call. One without a parent stays with its
    // holder, as in Stage::Discard.
    if (parent) Stage::Get().destroyedObjects.push_back(Detach());
    RefreshActivity();
}

void Object::DestroyAfter(float seconds) {
    Add<Component>().CallLater(seconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
    // Each Destroy takes the child out of the list, so the loop needs the copy.
    for (Object* child : Children()) child->Destroy();
}

void Object::LayOut() {
    if (!activeInHierarchy || mayLayOut == 0) return;
    // Children come first, so that a parent's layout finds theirs done. Indices still work if a
    // layout adds children or components.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->LayOut();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.enabled || component.lacks & Component::LAYOUT) continue;
        Guarded([&] { component.OnLayout(); });
    }
}

void Object::DeliverTouch() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->active) Guarded([&] { components[i]->OnTouch(); });
    }
}

}  // namespace engine
