/*
 * Loads a content package without blocking and places a copy of the named skeletal template under
 * the parent that SetParent stored. The parent is read only after the wait, so a change made
 * during the load decides where the model goes.
 */
#include "metagame/offers/PlayerHelperRenderTextureView.h"

#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/bundles/AssetBundleUtils.h"

#include <exception>

namespace Metagame::Offers {

void PlayerHelperRenderTextureView::SetParent(Engine::Transform* parent) {
    _parent = parent;
}

Engine::Task<Engine::Skeleton::SkeletonAnimation*>
PlayerHelperRenderTextureView::SetPlayerHelper(std::string bundleName, std::string protoName) {
    // The view may be gone when the package arrives: only the weak handle is read after the wait.
    Engine::ObjectRef<PlayerHelperRenderTextureView> self(this);
    Engine::AssetBundle* bundle = nullptr;
    try {
        bundle = co_await AssetBundles::AssetBundleUtils::GetAssetBundleAsync(bundleName);
    } catch (const std::exception& error) {
        // A failed load ends here and is not passed on to the caller: bundle stays null, and
        // LoadComponentProto below gets that null.
        Runtime::Log::Error("PlayerHelperRenderTextureView: package '" + bundleName +
                            "' did not load: " + error.what());
    }
    if (!self)
        co_return nullptr;
    co_return AssetBundles::AssetBundleUtils::LoadComponentProto<Engine::Skeleton::SkeletonAnimation>(
        bundle, protoName, self->_parent.Get());
}

} // namespace Metagame::Offers
