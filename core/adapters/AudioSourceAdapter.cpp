/*
 * Finds the adapter that watches a given audio source, or adds one. An object can hold several
 * sources, so adapters are matched by source, not by type alone.
 */
#include "core/adapters/AudioSourceAdapter.h"

#include "platform/engine/SceneObject.h"

namespace Halvo::Core::Asyncs {

AudioSourceAdapter& AudioSourceAdapter::For(Engine::Audio::AudioSource& source) {
    auto& object = source.sceneObject();
    for (auto* adapter : object.GetComponents<AudioSourceAdapter>())
        if (adapter->source() == &source)
            return *adapter;
    auto* adapter = object.AddComponent<AudioSourceAdapter>();
    adapter->_source = &source;
    return *adapter;
}

} // namespace Halvo::Core::Asyncs
