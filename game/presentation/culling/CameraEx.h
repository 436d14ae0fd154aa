#pragma once

namespace Engine::Render {
class Camera;
class Renderer;
} // namespace Engine::Render

namespace GameCamera::CameraEx {

// Whether the renderer's box meets the camera's view, with the planes computed for this one call.
bool IsObjectVisible(const Engine::Render::Camera& camera, const Engine::Render::Renderer& renderer);

} // namespace GameCamera::CameraEx
