/*
 * Demangles a type's name through the C++ ABI library, and falls back to the raw name on failure.
 */
#include "engine/scene/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    return readable ? readable.get() : type.name();
}

}  // namespace engine
