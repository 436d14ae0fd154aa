#pragma once

namespace Engine::Skeleton {

// Registers the library's component (SkeletonAnimation) and data asset type (SkeletonData) for content files.
// Call once at start-up, before any scene loads; again is harmless.
void RegisterTypes();

} // namespace Engine::Skeleton
