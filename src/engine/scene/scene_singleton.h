#pragma once

#include <string>
#include <type_traits>

#include "engine/core/lasting.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/stage.h"

namespace engine {

/// Where a scene singleton's `instance` is held: in a plain static, or in a `Lasting`, which a new engine
/// also resets.
enum class Kept { WITH_SCENE, FOR_RUN };

namespace detail {

template <class T, Kept kept>
struct SingletonSlot {
    using Held = std::conditional_t<kept == Kept::FOR_RUN, Lasting<Ref<T>>, Ref<T>>;
    static inline Held instance;

    static Ref<T>& Current() {
        if constexpr (kept == Kept::FOR_RUN) {
            return *instance;
        } else {
            return instance;
        }
    }
};

}  // namespace detail

/// Base of a component that the others of its scene reach through its static `instance`, or `Get`: the one
/// of its kind that woke last. It stores itself when it wakes, replacing any other; nothing clears it, and it
/// reads as empty once that component is gone. A class that overrides `OnWake` calls this one first, or,
/// to keep one that is already there, only when `instance` is empty.
///
///     class GUIMenu : public SceneSingleton<GUIMenu, DefaultMenu> { ... };
template <class T, class Base = Component, Kept kept = Kept::WITH_SCENE>
class SceneSingleton : public Base, public detail::SingletonSlot<T, kept> {
    using Slot = detail::SingletonSlot<T, kept>;

public:
    using Slot::instance;

    /// Using it while there is none is an error.
    static T& Get() { return *Slot::Current(); }

protected:
    using Base::Base;

    void OnWake() override {
        Slot::Current() = static_cast<T*>(this);
        Base::OnWake();
    }
};

/// Base of a component that makes its own holder: `Get` puts one on a new object named `T::HOLDER` in the
/// running scene when there is none. It stores itself as soon as it is added, before `Get` returns, and reads
/// as empty once it is gone. A class that overrides `OnAdded` calls this one first.
template <class T, class Base = Component, Kept kept = Kept::WITH_SCENE>
class SceneService : public Base, public detail::SingletonSlot<T, kept> {
    using Slot = detail::SingletonSlot<T, kept>;

public:
    using Slot::instance;

    static T& Get() {
        if (!Slot::Current()) NewObject(std::string{T::HOLDER}).template Add<T>();
        return *Slot::Current();
    }

protected:
    using Base::Base;

    void OnAdded() override {
        Slot::Current() = static_cast<T*>(this);
        Base::OnAdded();
    }
};

}  // namespace engine
