#pragma once

#include "platform/render/Renderer.h"
#include "platform/runtime/Record.h"

namespace Engine::Render {

class Mesh;

// Draws the mesh of the MeshFilter on its object through its transform, with the vertices' colours.
class MeshRenderer : public Renderer {
public:
    // The filter's mesh, if any.
    const Mesh* mesh() const;
    // The mesh's box through the transform; an empty box at the position without a mesh.
    Bounds bounds() const override;

    HALVO_FIELDS_DERIVED(MeshRenderer, Renderer)
};

} // namespace Engine::Render
