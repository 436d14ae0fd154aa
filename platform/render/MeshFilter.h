#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Engine::Render {

// Holds the mesh that the MeshRenderer beside it draws. Meshes are built at run time, so files give none.
class MeshFilter : public Engine::Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    HALVO_FIELDS(MeshFilter)

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Engine::Render
