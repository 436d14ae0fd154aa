/*
 * Looks up the mesh through the MeshFilter on the same object at each call, and turns its local
 * box into a world box around the transformed corners.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/Transform.h"
#include "platform/render/MeshFilter.h"

namespace Engine::Render {

const Mesh* MeshRenderer::mesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* drawn = mesh();
    const auto& t = transform();
    if (!drawn || drawn->vertexCount() == 0)
        return Bounds(t.position(), Engine::Vector3::zero());
    const Bounds local = drawn->bounds();
    const Engine::Vector3 lo = local.min(), hi = local.max();
    Bounds world(t.TransformPoint(lo), Engine::Vector3::zero());
    // Each corner counts, because a rotation can make any of them the outermost. Bits 0, 1 and 2
    // choose hi for x, y and z: corner 5 is (hi.x, lo.y, hi.z). Corner 0, all lo, already started
    // the box.
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(
            t.TransformPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    return world;
}

} // namespace Engine::Render
