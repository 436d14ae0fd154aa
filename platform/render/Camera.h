#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/render/Ray.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Render {

// A camera looking along its transform's forward (+z) axis and covering the whole screen. An orthographic view
// reaches orthographicSize world units from its centre to its top edge and that times aspect to its side; a
// perspective one opens by fieldOfView degrees from its bottom to its top edge, so its view at a distance z is
// 2·z·tan(fieldOfView / 2) high. Screen points are pixels from the lower left corner, viewport points 0..1; the
// z of a point is its distance in front of the camera (along the view direction, not from the eye).
class Camera : public Engine::Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // The first enabled camera on an active object tagged "MainCamera", in scene order; null when none.
    static Camera* main();
    // Every enabled camera on an active object, in scene order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Vertical opening of a perspective camera, in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }

    // Width over height: the screen's unless set; ResetAspect goes back to the screen's.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;

    Engine::Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Engine::Color color) { _backgroundColor = color; }
    // Bit per object layer drawn; all layers by default.
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    // Drawing order among cameras, lowest first.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    Engine::Vector3 WorldToViewportPoint(Engine::Vector3 world) const;
    Engine::Vector3 ViewportToWorldPoint(Engine::Vector3 viewport) const;
    Engine::Vector3 WorldToScreenPoint(Engine::Vector3 world) const;
    Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 screen) const;
    Engine::Vector3 ScreenToViewportPoint(Engine::Vector3 screen) const;
    Engine::Vector3 ViewportToScreenPoint(Engine::Vector3 viewport) const;
    // From the near plane through the screen point: along the view direction for an orthographic camera, away
    // from the eye for a perspective one. The point's z is ignored.
    Ray ScreenPointToRay(Engine::Vector3 screen) const;

    // The texture drawn into instead of the screen (null: the screen). Pixel sizes stay the screen's.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }
    // Draws every object with the named shader instead of its material's; a non-empty tag limits that to
    // materials whose shader carries the tag. ResetReplacementShader goes back to the materials' own.
    void SetReplacementShader(std::string shader, std::string replacementTag);
    void ResetReplacementShader();
    const std::string& replacementShader() const { return _replacementShader; }
    const std::string& replacementTag() const { return _replacementTag; }

    // Raised by whatever draws the camera (the window, or a test standing in for it) just before and just after
    // it draws this camera.
    Runtime::Event<Camera&>& onPreRender() { return _onPreRender; }
    Runtime::Event<Camera&>& onPostRender() { return _onPostRender; }
    void NotifyPreRender() { _onPreRender.Raise(*this); }
    void NotifyPostRender() { _onPostRender.Raise(*this); }

    // Throws naming `caller` unless the camera is orthographic (drawing knows no other).
    void RequireOrthographic(const char* caller) const;

    HALVO_FIELDS(Camera, HALVO_FIELD(_orthographic, "orthographic"), HALVO_FIELD(_orthographicSize, "orthographicSize"),
                 HALVO_FIELD(_fieldOfView, "fieldOfView"), HALVO_FIELD(_depth, "depth"),
                 HALVO_FIELD(_near, "nearClipPlane"), HALVO_FIELD(_far, "farClipPlane"),
                 HALVO_FIELD(_backgroundColor, "backgroundColor"), HALVO_FIELD(_cullingMask, "cullingMask"))

private:
    static Camera* MainInSceneOrder();
    // Half the view's height and width at a distance `z` in front of the camera.
    float HalfHeight(float z) const;
    float HalfWidth(float z) const { return HalfHeight(z) * aspect(); }

    bool _orthographic = true;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    std::optional<float> _aspect;
    Engine::Color _backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int _cullingMask = ~0;
    float _depth = 0.0f;
    std::shared_ptr<RenderTexture> _targetTexture;
    std::string _replacementShader;
    std::string _replacementTag;
    Runtime::Event<Camera&> _onPreRender;
    Runtime::Event<Camera&> _onPostRender;
};

} // namespace Engine::Render
