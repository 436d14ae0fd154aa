#pragma once

#include "platform/engine/Vector.h"

#include <vector>

namespace HalvoLighting::Core {

// A light shaped by a list of points, as the editor's handles move them.
class IPolygonContainer {
public:
    virtual ~IPolygonContainer() = default;
    virtual std::vector<Engine::Vector3> polygonPoints() const = 0;
    virtual void SetPolygonPoints(std::vector<Engine::Vector3> points) = 0;
};

} // namespace HalvoLighting::Core
