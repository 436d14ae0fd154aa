#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Signal.h"

#include <functional>
#include <memory>

namespace Engine {

class AssetBundle;

namespace Detail {

// Runs `work` in the per-frame pass (PlayerLoop::hooks().onUpdate) of the next frame that begins after this call,
// so that asynchronous loads complete one Tick later, whenever they are asked. A PlayerLoop reset drops it.
void RunOnLaterFrame(std::function<void()> work);

} // namespace Detail

// Progress of an asynchronous package operation: progress 0 until done, then 1 and the completion callbacks.
template <class Self> class BundleOperation {
public:
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }

    // Called once when the operation completes; at once when it already has.
    [[nodiscard]] Subscription OnCompleted(std::function<void(Self&)> listener) {
        if (!_done)
            return _completed.Connect(std::move(listener));
        listener(static_cast<Self&>(*this));
        return {};
    }

protected:
    BundleOperation() = default;
    void Complete() {
        _done = true;
        _completed.Emit(static_cast<Self&>(*this));
    }

private:
    bool _done = false;
    Signal<Self&> _completed;
};

// AssetBundle::LoadFromFileAsync: the loaded package, or nullptr once done when it couldn't be loaded (or was
// unloaded since).
class AssetBundleCreateRequest final : public BundleOperation<AssetBundleCreateRequest> {
public:
    AssetBundle* assetBundle() const;

private:
    friend class AssetBundle;
    AssetBundleCreateRequest() = default;

    ObjectRef<AssetBundle> _bundle;
};

// AssetBundle::LoadAssetAsync: the loaded asset, or nullptr once done when it couldn't be loaded (or was unloaded
// since). The asset has the type asked for.
class AssetBundleRequest final : public BundleOperation<AssetBundleRequest> {
public:
    Object* asset() const { return _asset.Get(); }

private:
    friend class AssetBundle;
    AssetBundleRequest() = default;

    ObjectRef<Object> _asset;
};

} // namespace Engine
