/*
 * Shared helpers that put a built terrain into the current scene for the collider and query tests.
 * P shortens the writing of a point, and MakeTerrain leaves a path that can be queried at once.
 */
#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/terrain/TerrainPath.h"

#include <string>
#include <vector>

namespace TerrainTest {

using Engine::Terrain::PointType;
using Engine::Terrain::TerrainPoint;

inline TerrainPoint P(float x, float y, PointType type = PointType::Sharp) {
    return {x, y, type};
}

// A terrain object on the named layer ("" keeps Default), built from `points`.
inline Engine::Terrain::TerrainPath* MakeTerrain(std::vector<TerrainPoint> points, bool closed = false,
                                                 Engine::Vector2 position = {}, const std::string& layer = "") {
    Engine::SceneObject* object = Engine::SceneObject::Create("terrain");
    object->transform().SetPosition(position);
    // Position and layer are in place before the path is added and builds its collider.
    if (!layer.empty())
        object->SetLayer(Engine::Physics2D::LayerMask::NameToLayer(layer));
    auto* path = object->AddComponent<Engine::Terrain::TerrainPath>();
    path->SetPoints(std::move(points));
    path->SetClosed(closed);
    // Comes after both setters, since points and the closed flag reach the edge and collider here.
    path->Rebuild();
    return path;
}

} // namespace TerrainTest
