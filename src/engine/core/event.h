#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

/// A list of handlers that are called in the order in which they were added.
template <class... Args>
class Event {
public:
    Event& operator+=(std::function<void(Args...)> handler) {
        handlers.push_back(std::move(handler));
        return *this;
    }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }

    void operator()(Args... args) const {
        // A copy, since a handler may change the list.
        for (const auto& handler : std::vector(handlers)) handler(args...);
    }

private:
    std::vector<std::function<void(Args...)>> handlers;
};

/// A handler that calls `operation` on `target`, with `bound` and then its own arguments. Once the target is
/// gone it does nothing.
template <std::derived_from<Referable> T, class Operation, class... Bound>
auto Bind(T& target, Operation operation, Bound... bound) {
    return [ref = Ref<T>(target), operation, bound...](auto&&... args) {
        if (ref) std::invoke(operation, *ref, bound..., std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
