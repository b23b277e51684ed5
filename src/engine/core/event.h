#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

/// A handler that calls `operation` on `target`, with `bound` and then its own arguments. Once the target is
/// gone it does nothing.
template <std::derived_from<Referable> T, class Operation, class... Bound>
auto Bind(T& target, Operation operation, Bound... bound) {
    return [ref = Ref<T>(target), operation, bound...](auto&&... args) {
        if (ref) std::invoke(operation, *ref, bound..., std::forward<decltype(args)>(args)...);
    };
}

/// A list of handlers that are called in the order in which they were added.
template <class... Args>
class Event {
public:
    Event& operator+=(std::function<void(Args...)> handler) {
        handlers.push_back({std::move(handler)});
        return *this;
    }
    /// A handler that lasts as long as `target`, for an event that outlives its subscribers.
    template <std::derived_from<Referable> T, class Operation>
    void Subscribe(T& target, Operation operation) {
        std::erase_if(handlers, [](const Handler& each) { return each.target && !*each.target; });
        handlers.push_back({Bind(target, operation), Ref<Referable>(target)});
    }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }

    void operator()(Args... args) const {
        // A copy, since a handler may change the list.
        for (const auto& handler : std::vector(handlers)) handler.call(args...);
    }

private:
    struct Handler {
        std::function<void(Args...)> call;
        std::optional<Ref<Referable>> target;
    };

    std::vector<Handler> handlers;
};

}  // namespace engine
