#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Points of a box, as fractions of its width and height.
namespace anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace anchor

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// A thing in a scene: a place in the tree, a transform, a box, and the components that give it behaviour.
class Object final : public Referable {
public:
    explicit Object(std::string objectName);
    ~Object();

    std::string name;
    std::string tag;

    /// Measured from the anchor in the parent's box; under a parent without a box, from its origin.
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    /// The part of the parent's box that this box is tied to: a point, or a span with which it stretches.
    Rect anchors{anchor::CENTRE, anchor::CENTRE};
    /// The box's size, on top of the span of the anchors.
    Vec2 size;
    /// The point of the box that is the object's origin.
    Vec2 pivot = anchor::CENTRE;

    /// Higher orders are drawn on top; within one, far before near, then as in the tree. Unset: the parent's.
    std::optional<int> order;
    /// 0 to 31: cameras choose what they see by layer. Unset: the parent's.
    std::optional<int> layer;

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Its first component of that type, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->removed) return found;
        }
        return nullptr;
    }
    /// Its first component of that type, which must be there.
    template <class T>
    T& Get() const {
        return *Ref<T>(Find<T>());
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    /// The nearest on this object or above it, or null.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindAbove<T>();
    }
    /// One from each object that has it, this one and all below it, active or not.
    template <class T>
    std::vector<T*> FindAllBelow() {
        std::vector<T*> all;
        for (Object* object : Subtree()) {
            if (T* found = object->Find<T>()) all.push_back(found);
        }
        return all;
    }
    template <class T>
    T* FindBelow() {
        const auto all = FindAllBelow<T>();
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The tree

    Object& AddChild(std::string childName, Vec3 position = Vec3{0});
    Object& AddChild(std::string childName, Vec2 position) {
        return AddChild(std::move(childName), Vec3{position, 0});
    }
    Object* Parent() const { return parent; }
    /// Makes it the last child of `newParent`.
    void SetParent(Object& newParent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A copy, so a loop over it may move or destroy them.
    std::vector<Object*> Children() const;
    /// This object and all below it, parents first.
    std::vector<Object*> Subtree();
    /// The first of that name below this one, or null.
    Object* FindNamed(std::string_view wanted);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(parent->ChildCount() - 1); }
    /// Whether it is `other` or lies below it.
    bool IsWithin(const Object& other) const { return this == &other || (parent && parent->IsWithin(other)); }

    // Life

    bool Active() const { return active; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool activate);
    /// It stops and leaves the tree at once; at the end of the frame it is gone and references to it are
    /// empty.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed; }

    // Transform

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void LookAt(Vec3 world) { SetRotation(LookRotation(world - Position())); }
    /// The local rotation about z, in [0, 360), anticlockwise.
    float Angle() const { return EulerAngles(localRotation).z; }
    Object& SetAngle(float degrees);
    Object& SetScale(float factor);
    Object& SetOrder(int drawingOrder);
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
    Vec3 ToLocal(Vec3 world) const { return glm::inverse(WorldMatrix()) * Vec4{world, 1}; }

    // The box

    /// The box in the object's own space.
    Rect Box() const;
    /// Gives it a box of `boxSize` whose pivot lies at `position` from that point of the parent's box.
    Object& Place(Vec2 anchorPoint, Vec2 position, Vec2 boxSize);
    /// Stretches its box over a span of the parent's, less the margins.
    Object& Stretch(Rect span, Margins margins = {});
    Object& Fill(Margins margins = {}) { return Stretch({{0, 0}, {1, 1}}, margins); }
    /// Runs the layouts here and below now, as the engine does in every frame.
    void LayOut();

    /// Delivers a press to its components.
    void DeliverTouch();

private:
    friend class Component;
    friend class Stage;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    Vec3 AnchorPoint() const;
    /// Adds to the count of components that may lay out, here and above.
    void CountLayouts(int change);

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Object>> children;
    bool active = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    /// Components here and below that may have a layout, so that a subtree without any is not walked.
    int mayLayOut = 0;
};

}  // namespace engine
