#pragma once

#include "engine/data/node.h"

namespace engine {

std::string TemplatePath(const std::string& name);

/// "/Name" is a child, "Name" a component, and "name" a property of the object.
bool IsChildKey(std::string_view key);
bool IsComponentKey(std::string_view key);
/// `false` in the place of a child or a component takes away the one that an include or a style brought.
bool IsRemoved(const Node& entry);

/// Resolves an authored object's includes, styles, repeats and variables into a plain tree.
Node ExpandTemplate(const Node& object);

}  // namespace engine
