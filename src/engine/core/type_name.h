#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name as a person would write it, for messages: no namespace and no trailing asterisk.
std::string TypeName(const std::type_info& type);

}  // namespace engine
