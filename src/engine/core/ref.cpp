/*
 * Throws the error for an empty `Ref`, with the type's readable name, or its raw name if
 * demangling fails.
 */
#include "engine/core/ref.h"

#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/format.h>

namespace engine {

void ThrowEmptyRef(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    throw std::logic_error(fmt::format("an empty reference was used as {}", name ? name.get() : type.name()));
}

}  // namespace engine
