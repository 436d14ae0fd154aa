#include "platform/bundles/AssetBundleRequest.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace Detail {
namespace {

struct LaterFrame {
    int askedIn = 0;
    std::function<void()> work;
    Subscription subscription;
};

} // namespace

void RunOnLaterFrame(std::function<void()> work) {
    auto pending = std::make_shared<LaterFrame>(LaterFrame{Time::frameCount(), std::move(work), {}});
    // The hook owns the pending work; the frame it was asked in is skipped.
    pending->subscription = PlayerLoop::hooks().onUpdate.Connect([pending] {
        if (Time::frameCount() <= pending->askedIn || !pending->work)
            return;
        auto work = std::move(pending->work);
        pending->work = nullptr;
        pending->subscription.Reset();
        work();
    });
}

} // namespace Detail

AssetBundle* AssetBundleCreateRequest::assetBundle() const {
    return _bundle.Get();
}

} // namespace Engine
