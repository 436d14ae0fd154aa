/*
 * Registers the skeleton components and data asset type under the names content files use, so
 * changing a string here breaks files that carry it. The render types are registered first by the
 * same call.
 */
#include "platform/skeleton/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/render/Registration.h"
#include "platform/skeleton/CustomMaterial.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Engine::Skeleton {

void RegisterTypes() {
    Engine::Render::RegisterTypes();
    Engine::ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    Engine::ComponentRegistry::Register<CustomMaterial>("CustomMaterial");
    Engine::Resources::RegisterType<SkeletonData>("SkeletonData");
}

} // namespace Engine::Skeleton
