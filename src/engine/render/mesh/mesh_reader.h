#pragma once

#include "engine/render/mesh/mesh.h"

namespace engine {

struct Node;

/// Builds the mesh that an authored part describes. Throws a `DataError` that points at the mistake.
Mesh ReadMesh(const Node& part);

}  // namespace engine
