#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A class of the Android side, by its full name.
struct JavaClass {
    std::string name;
};

/// An object of the Android side; it is released with its last copy.
struct JavaObject {
    JavaClass type;
    std::shared_ptr<void> handle;
};

struct JavaBytes {
    std::string bytes;
};

/// An argument or a result of a call; the empty one stands for `null` and `void`.
using JavaValue = std::variant<std::monostate, int, std::string, JavaBytes, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

}  // namespace engine
