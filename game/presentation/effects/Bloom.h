#pragma once

#include <memory>

namespace Engine {
class Component;
}

namespace Engine::Render {
class Camera;
class RenderTexture;
class Texture2D;
} // namespace Engine::Render

namespace HalvoPostProcess {

class HalvoBloomConfig;

// One frame of bloom for `camera`: the frame down-sampled, blurred, bright-passed and added back onto it, from
// `source` into `destination` (null: the screen). A configuration lacking a material (or with a down-sample
// below 1) can't bloom: the frame is then copied as it is, so the camera still shows it, and the result is false.
bool RenderBloom(const HalvoBloomConfig& config, const Engine::Render::Camera& camera,
                 const std::shared_ptr<Engine::Render::Texture2D>& source,
                 const std::shared_ptr<Engine::Render::RenderTexture>& destination);

// A bloom component's frame: RenderBloom when it has both a configuration and a camera, else a plain copy. An
// incomplete configuration is logged once for `owner` (`reported` remembers it).
void BloomImage(const HalvoBloomConfig* config, const Engine::Render::Camera* camera,
                const std::shared_ptr<Engine::Render::Texture2D>& source,
                const std::shared_ptr<Engine::Render::RenderTexture>& destination, const Engine::Component& owner,
                bool& reported);

} // namespace HalvoPostProcess
