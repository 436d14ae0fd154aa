/*
 * Builds separate copies by value in a chain: copied materials give an atlas copy its names, and
 * the finished atlases are handed to the data copy.
 */
#include "platform/skeleton/SkeletonDataCopy.h"

namespace Engine::Skeleton::SkeletonDataCopy {

std::shared_ptr<Render::Material> CopyMaterial(const Render::Material& source) {
    return std::make_shared<Render::Material>(source);
}

AtlasData CopyAtlas(const AtlasData& source, const std::vector<std::shared_ptr<Render::Material>>& materials) {
    AtlasData copy;
    copy.name = source.name;
    // Null entries are skipped, so later names move up: {a, null, b} gives two names.
    for (const auto& material : materials)
        if (material)
            copy.materials.push_back(material->name());
    return copy;
}

std::unique_ptr<SkeletonData> CopySkeletonData(const SkeletonData& source, std::vector<AtlasData> atlases) {
    auto copy = std::make_unique<SkeletonData>();
    copy->SetName(source.name() + " (Copy)");
    copy->bones = source.bones;
    copy->slots = source.slots;
    copy->skins = source.skins;
    copy->animations = source.animations;
    // The source's own atlases are not read; an empty list gives a copy without atlases.
    copy->atlases = std::move(atlases);
    return copy;
}

} // namespace Engine::Skeleton::SkeletonDataCopy
