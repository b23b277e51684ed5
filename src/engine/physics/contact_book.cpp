/*
 * Turns the list of what touches now into enter, stay and exit calls on the listeners of both
 * objects. The open contacts are the memory between updates: an update first ends those that no
 * longer touch, then reports those that go on, and last opens the new ones.
 */
#include "engine/physics/contact_book.h"

#include "engine/core/guard.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// The calls of a listener for one phase of a contact.
struct Phase {
    void (ContactListener::*trigger)(Collider&);
    void (ContactListener::*collision)(Collider&);
};

constexpr Phase ENTER{&ContactListener::OnTriggerEnter, &ContactListener::OnCollisionEnter};
constexpr Phase STAY{&ContactListener::OnTriggerStay, &ContactListener::OnCollisionStay};
constexpr Phase EXIT{&ContactListener::OnTriggerExit, &ContactListener::OnCollisionExit};

void Tell(const Contact& contact, const Phase& phase) {
    if (!contact.a || !contact.b) return;
    const auto call = contact.trigger ? phase.trigger : phase.collision;
    const auto tellSide = [call](const Object& object, Collider& other) {
        // By index, since a listener may add components.
        for (std::size_t i = 0; i < object.Components().size() && !object.IsDestroyed(); ++i) {
            Component& component = *object.Components()[i];
            auto* listener = dynamic_cast<ContactListener*>(&component);
            if (listener && component.Enabled()) Guarded([&] { (listener->*call)(other); });
        }
    };
    tellSide(contact.a->Owner(), *contact.b);
    tellSide(contact.b->Owner(), *contact.a);
}

// Equality ignores which side is `a` but not the trigger flag, so a pair that becomes a trigger
// exits as a collision and enters as a trigger.
bool Holds(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::find(contacts, contact) != contacts.end();
}

}  // namespace

void ContactBook::Update(const std::vector<Contact>& touching) {
    EndWhere([&](const Contact& contact) { return !Holds(touching, contact); });

    // An earlier listener may have switched a side off.
    const auto stands = [](const Contact& contact) { return contact.a->IsActive() && contact.b->IsActive(); };
    // Runs before new contacts are added, so that none gets a stay in the same update as its
    // enter.
    for (const Contact& contact : open) {
        if (stands(contact)) Tell(contact, STAY);
    }
    for (const Contact& contact : touching) {
        if (!stands(contact) || Holds(open, contact)) continue;
        // Recorded before the call, so that a collider removed by a listener during its enter
        // still gets an exit. It also makes the second entry of a pair in `touching` fail the test
        // above.
        open.push_back(contact);
        Tell(contact, ENTER);
    }
}

void ContactBook::EndAllOf(const Collider& collider) {
    EndWhere([&](const Contact& each) { return each.a.Get() == &collider || each.b.Get() == &collider; });
}

void ContactBook::EndWhere(const std::function<bool(const Contact&)>& ended) {
    const auto tail = std::ranges::stable_partition(open, std::not_fn(ended));
    // Copied out and erased before the calls, since a listener may end further contacts and so
    // change `open`.
    const std::vector<Contact> over(tail.begin(), tail.end());
    open.erase(tail.begin(), tail.end());
    for (const Contact& contact : over) Tell(contact, EXIT);
}

}  // namespace engine
