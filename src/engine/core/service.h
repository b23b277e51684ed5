#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Base of what the engine has exactly one of. The engine (or a test) owns it; all others use `T::Get()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        if (!current) throw std::logic_error(std::string("this service is not running: ") + typeid(T).name());
        return static_cast<T&>(*current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    Service() { current = this; }
    ~Service() {
        if (current == this) current = nullptr;
    }

private:
    static inline Service* current = nullptr;
};

}  // namespace engine
