#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace engine {

/// Returns every `Static` to its first value. An engine does so when it ends.
void ResetStatics();
void ResetWithStatics(std::function<void()> reset);

/// A value that lives for the app's run, so that a test can restart the app within one process.
/// Declare it `static inline`; read it with `*` or `->`, or wherever a `T` is expected.
template <class T>
class Static {
public:
    Static() = default;
    Static(T first) : initial([first] { return first; }) {}
    Static(const Static&) = delete;

    Static& operator=(const Static& other) { return *this = *other; }
    Static& operator=(T next) {
        **this = std::move(next);
        return *this;
    }

    T& operator*() const {
        if (!value) {
            value.emplace(initial());
            ResetWithStatics([this] { value.reset(); });
        }
        return *value;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

private:
    std::function<T()> initial = [] { return T{}; };
    mutable std::optional<T> value;
};

}  // namespace engine
