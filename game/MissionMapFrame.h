#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"

#include <vector>

namespace Engine {
class Template;
}

namespace Engine::Terrain {
class TerrainPath;
}

namespace Game {

// The level's frame for the minimap: the box around every point of the level's path terrains (as stored, without
// the terrains' placement) and the object "CenterSceneForMap" at its centre that carries the map camera.
class MissionMapFrame {
public:
    struct Box {
        Engine::Vector2 min;
        Engine::Vector2 max;
        Engine::Vector2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
        Engine::Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
    };

    // The first point starts the box; no points give a box of zero size at the origin.
    static Box Bounds(const std::vector<Engine::Terrain::TerrainPath*>& paths);

    // Makes the centre under `root` at z -20 and a copy of `cameraMap` (may be null) under it, at its centre with an
    // orthographic size of the larger half side. The box's size, which the HUD's maps take.
    Engine::Vector2 Build(const std::vector<Engine::Terrain::TerrainPath*>& paths, Engine::Transform* root,
                          const Engine::Template* cameraMap);

    // None before Build.
    Engine::Transform* centerLevel() const { return _centerLevel.Get(); }

private:
    Engine::ObjectRef<Engine::Transform> _centerLevel;
};

} // namespace Game
