#pragma once

#include "platform/render/Material.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <vector>

// Copies of a skeleton's data, atlases and materials for a model that must change its look without touching other
// models showing the same data (a preview dressed in other equipment than the hero in battle).
namespace Engine::Skeleton::SkeletonDataCopy {

// An independent material with the source's name, shader and properties.
std::shared_ptr<Render::Material> CopyMaterial(const Render::Material& source);

// The atlas under its own name, naming the given materials in their order in place of its own.
AtlasData CopyAtlas(const AtlasData& source, const std::vector<std::shared_ptr<Render::Material>>& materials);

// A data asset with the source's bones, slots, skins and animations and the given atlases, named
// "<source name> (Copy)". The caller owns it.
std::unique_ptr<SkeletonData> CopySkeletonData(const SkeletonData& source, std::vector<AtlasData> atlases);

} // namespace Engine::Skeleton::SkeletonDataCopy
