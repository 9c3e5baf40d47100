#pragma once
// Procedural meshes, centred on the origin unless said otherwise, +Y up. Each call makes a new
// mesh; share the pointer to draw it many times (the renderer instances repeated meshes).
// Counts below their minimum are raised to it.
#include "platform/render/Mesh.h"

namespace eng::Primitives {

MeshPtr Box(Vector3 size = Vector3{1.0f});
MeshPtr Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Total height includes both caps (height >= 2 * radius).
MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 20, int capRings = 6);
MeshPtr Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// Base at -height/2, apex at +height/2.
MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// A flat grid in the XZ plane facing +Y, cellsX by cellsZ cells.
MeshPtr PlaneGrid(float width = 10.0f, float depth = 10.0f, int cellsX = 10, int cellsZ = 10);
// The open side of a cylinder from y = 0 to y = height, facing outward (draw it double-sided
// to see it from inside too); u runs around the ring, v up it.
MeshPtr RingWall(float radius = 1.0f, float height = 1.0f, int segments = 64);

}  // namespace eng::Primitives
