#pragma once

#include "platform/engine/Component.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/runtime/ScopedSubscription.h"

#include <string>

namespace Data {

// Answers the engine's sprite-atlas requests from the default content package while it is enabled.
class AtlasLoader : public Engine::Component {
public:
    void RequestAtlas(const std::string& atlasTag, const Engine::Render::SpriteAtlasManager::Callback& callback);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Runtime::ScopedSubscription _request;
};

} // namespace Data
