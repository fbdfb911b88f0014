#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type as the source spells it, for error messages.
std::string typeName(const std::type_info& type);

}  // namespace engine
