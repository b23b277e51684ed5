#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Two colliders that touch; their order means nothing.
struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;

    bool operator==(const Contact& other) const {
        return trigger == other.trigger && ((a == other.a && b == other.b) || (a == other.b && b == other.a));
    }
};

/// Knows which contacts have begun, and tells the listeners what has changed.
class ContactBook {
public:
    /// `touching` is all that touches now; a pair may be in it twice.
    void Update(const std::vector<Contact>& touching);
    void EndAllOf(const Collider& collider);

private:
    void EndWhere(const std::function<bool(const Contact&)>& ended);

    std::vector<Contact> open;
};

}  // namespace engine
