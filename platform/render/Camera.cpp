/*
 * Finds the cameras in use and converts points between world, viewport and screen space. Screen
 * conversions go by way of the viewport, and the two world conversions undo each other by sharing
 * HalfWidth and HalfHeight, the place where orthographic and perspective views differ. The
 * constructor and destructor maintain a list of live cameras, which main() scans instead of
 * searching the scenes.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Engine::Render {

using Engine::Vector3;

namespace {

// Every camera that exists, so that main() need not walk every component of the loaded scenes: the HUD asks for it
// once per placed widget a frame. Never freed, so a camera in a scene torn down at exit still finds it.
std::vector<Camera*>& LiveCameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

} // namespace

Camera::Camera() {
    LiveCameras().push_back(this);
}

Camera::~Camera() {
    std::vector<Camera*>& cameras = LiveCameras();
    // The find has to succeed, since erasing end() is undefined. It does because the constructor
    // adds each camera and copying is deleted, so none exists outside the list.
    cameras.erase(std::find(cameras.begin(), cameras.end(), this));
}

Camera* Camera::main() {
    // An enabled component's object is active in a loaded scene, so one candidate is the answer; only among
    // several does scene order decide.
    Camera* found = nullptr;
    for (Camera* camera : LiveCameras())
        if (camera->isActiveAndEnabled() && camera->CompareTag(MainCameraTag)) {
            // The list is in order of construction, which need not be scene order, so a second
            // match calls for the slower search.
            if (found)
                return MainInSceneOrder();
            found = camera;
        }
    return found;
}

Camera* Camera::MainInSceneOrder() {
    for (Camera* camera : Engine::Object::FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled() && camera->CompareTag(MainCameraTag))
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Engine::Object::FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled())
            cameras.push_back(camera);
    return cameras;
}

float Camera::aspect() const {
    // The casts matter: 1920 / 1080 in integers would be 1 instead of about 1.78.
    return _aspect ? *_aspect : static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

void Camera::SetReplacementShader(std::string shader, std::string replacementTag) {
    _replacementShader = std::move(shader);
    _replacementTag = std::move(replacementTag);
}

void Camera::ResetReplacementShader() {
    _replacementShader.clear();
    _replacementTag.clear();
}

void Camera::RequireOrthographic(const char* caller) const {
    if (!_orthographic)
        throw std::logic_error(std::string(caller) + ": camera '" + name() +
                               "' is perspective; only orthographic projection is supported, set it orthographic");
}

float Camera::HalfHeight(float z) const {
    // An orthographic view is equally high at any distance, so `z` plays no part.
    if (_orthographic)
        return _orthographicSize;
    constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;
    // At 60 degrees and a distance of 10, this is 10 x tan(30), about 5.77.
    return z * std::tan(_fieldOfView * 0.5f * DegreesToRadians);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const auto& t = transform();
    // Undoing the camera's position and then its rotation leaves x to the right, y up and z as the
    // distance along the view direction.
    const Vector3 local = Engine::Quaternion::Inverse(t.rotation()) * (world - t.position());
    // The division by the full view size gives -0.5..0.5 inside the view, and 0.5 moves the origin
    // to the lower left corner. With orthographic size 5 and aspect 2, a local x of 5 gives 5 / 20
    // + 0.5 = 0.75.
    return {local.x / (2.0f * HalfWidth(local.z)) + 0.5f, local.y / (2.0f * HalfHeight(local.z)) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const auto& t = transform();
    const float z = viewport.z;
    // Reverses the steps of WorldToViewportPoint; the point's own z picks the distance at which
    // the view is measured.
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * HalfWidth(z), (viewport.y - 0.5f) * 2.0f * HalfHeight(z), z};
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, _near});
    // The line from the eye to the near-plane point gives the direction, which relies on a near
    // distance other than 0: at 0 the two points would coincide.
    if (!_orthographic)
        return Ray(origin, origin - transform().position());
    return Ray(origin, transform().rotation() * Vector3(0.0f, 0.0f, 1.0f));
}

} // namespace Engine::Render
