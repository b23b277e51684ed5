#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace engine {

/// Returns every `Lasting` to its first value. An engine does so when it ends.
void ResetLasting();
void ResetWithLasting(std::function<void()> reset);

/// A value that lives for the app's run, so that a test can restart the app within one process.
/// Declare it `static inline`; read it with `*` or `->`, or wherever a `T` is expected.
template <class T>
class Lasting {
public:
    Lasting() = default;
    Lasting(T first) : initial([first] { return first; }) {}
    Lasting(const Lasting&) = delete;

    Lasting& operator=(const Lasting& other) { return *this = *other; }
    Lasting& operator=(T next) {
        **this = std::move(next);
        return *this;
    }

    T& operator*() const {
        if (!value) {
            value.emplace(initial());
            ResetWithLasting([this] { value.reset(); });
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
