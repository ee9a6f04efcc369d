#pragma once

#include <span>

#include "engine/render/mesh/mesh.h"

/// The closed primitives that meshes are put together from. Each has one white paint.
namespace engine::Shapes {

/// Centred on the origin, with its edges rounded by `radius`.
Mesh Box(Vec3 size, float radius = 0);

/// `profile` holds (radius, y) from the bottom up and is turned about the y axis. Shading is smooth along it,
/// except at sharp corners.
Mesh Lathe(std::span<const Vec2> profile, int sides);

Mesh Sphere(float radius, int sides);

/// From y = 0 to `height`. A top radius of 0 makes a cone.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides);

/// The hull of two spheres, at y = 0 and at `height`.
Mesh Capsule(float bottomRadius, float topRadius, float height, int sides);

/// A simple polygon in the x-y plane, given `depth` along z and centred on z = 0.
Mesh Extrusion(std::span<const Vec2> outline, float depth);

/// Moves every corner by up to `amount`, the same way for the same seed. Faces that met still meet.
void Roughen(Mesh& mesh, float amount, int seed);

/// Gives every triangle vertices of its own, so that it is shaded as a facet.
void Facet(Mesh& mesh);

}  // namespace engine::Shapes
