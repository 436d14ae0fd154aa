/*
 * Measures the path terrains and sets up the minimap camera from the result: Build takes the box
 * from Bounds, places a centre object at its middle, keeps a reference to it and fits a camera
 * copy under it.
 */
#include "game/MissionMapFrame.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/terrain/TerrainPath.h"

#include <algorithm>

namespace Game {

MissionMapFrame::Box MissionMapFrame::Bounds(const std::vector<Engine::Terrain::TerrainPath*>& paths) {
    Box box;
    bool first = true;
    for (const Engine::Terrain::TerrainPath* path : paths) {
        if (!path)
            continue;
        for (const Engine::Terrain::TerrainPoint& point : path->points()) {
            // Seeding both corners from a real point keeps the origin out of the box: (5, 5) and
            // (9, 7) give the size (4, 2), not (9, 7).
            if (first) {
                box.min = box.max = point.position();
                first = false;
                continue;
            }
            box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
            box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
        }
    }
    return box;
}

Engine::Vector2 MissionMapFrame::Build(const std::vector<Engine::Terrain::TerrainPath*>& paths, Engine::Transform* root,
                                       const Engine::Template* cameraMap) {
    const Box box = Bounds(paths);
    Engine::SceneObject* center = Engine::SceneObject::Create("CenterSceneForMap");
    center->transform().SetParent(root, true);
    const Engine::Vector2 middle = box.center();
    center->transform().SetPosition({middle.x, middle.y, -20.0f});
    _centerLevel = &center->transform();
    const Engine::Vector2 size = box.size();
    if (cameraMap) {
        Engine::SceneObject* copy = Engine::Object::Instantiate(cameraMap, &center->transform(), true);
        if (copy) {
            copy->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            // An orthographic size is half the view's height, so a 40 by 10 box gives max(20, 5) =
            // 20; the full width fits when the view is at least as wide as it is tall.
            if (auto* camera = copy->GetComponent<Engine::Render::Camera>())
                camera->SetOrthographicSize(std::max(size.x / 2, size.y / 2));
        }
    }
    return size;
}

} // namespace Game
