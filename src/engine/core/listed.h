#pragma once

#include <list>

namespace engine {

/// Base of a class whose living instances the engine visits, in the order in which they were made.
template <class T>
class Listed {
public:
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

    template <class Visit>
    static void ForEach(Visit&& visit) {
        for (Listed* each : all) visit(static_cast<T&>(*each));
    }

protected:
    Listed() : place(all.insert(all.end(), this)) {}
    ~Listed() { all.erase(place); }

private:
    static inline std::list<Listed*> all;
    typename std::list<Listed*>::iterator place;
};

}  // namespace engine
