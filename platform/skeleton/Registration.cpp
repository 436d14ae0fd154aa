#include "platform/skeleton/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Engine::Skeleton {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    Engine::Resources::RegisterType<SkeletonData>("SkeletonData");
}

} // namespace Engine::Skeleton
