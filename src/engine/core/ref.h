#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace engine {

/// Base of everything that a `Ref` can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const bool> life = std::make_shared<const bool>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A reference that reads as empty once its target is gone. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& referred) : Ref(&referred) {}
    Ref(T* pointer) : target(pointer) {
        if (pointer) life = static_cast<const Referable*>(pointer)->life;
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const {
        if (life.expired()) ThrowEmptyRef(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const bool> life;
};

}  // namespace engine
