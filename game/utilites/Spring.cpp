/*
 * Moves the camera in two stages. Zooming and settings changes make the spring's own local z jump;
 * LateUpdate then draws the follower towards the spring's position, which turns the jump into a
 * glide. Awake must run before Init, which reads the current settings and measures the view's
 * corner offsets that ApplyBorders relies on.
 */
#include "game/utilites/Spring.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace Game::Utilites {

namespace {

// A smooth border takes back a tenth of the overshoot each frame.
constexpr float SmoothBorderKeep = 0.9f;

// With a bound of 10, a value of 8 becomes 10 - 2 * 0.9 = 8.2.
float Smoothed(float value, float bound) {
    return bound + (value - bound) * SmoothBorderKeep;
}

} // namespace

void Spring::Awake() {
    // Only an absent list is filled from the scene; a list that is present but empty stays empty
    // and means no borders.
    if (!_cameraBorders) {
        CameraBorderList all;
        for (CameraBorder* border : Engine::Object::FindObjectsOfType<CameraBorder>())
            all.emplace_back(border);
        _cameraBorders = std::move(all);
    }
    _currentCameraBorders = *_cameraBorders;
    _currentSettings = _settings;
}

void Spring::Init(Engine::Transform* follower) {
    _follower = follower;
    if (!_camera)
        _camera = Engine::Render::Camera::main();
    // Set before the follower is placed below, so the camera starts at the normal depth rather
    // than gliding there.
    SetLocalZ(_currentSettings.NormalCameraPositionZ);
    if (const Engine::Render::Camera* camera = _camera.Get()) {
        const float depth = _currentSettings.CameraDist;
        const Engine::Vector3 lb = camera->ScreenToWorldPoint({0.0f, 0.0f, depth});
        const Engine::Vector3 rt = camera->ScreenToWorldPoint(
            {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()), depth});
        // Differences from the camera's position, so they stay valid as it moves. With the camera
        // at x 0 and the left edge at x -10, _lbDir.x is 10. They are measured only here;
        // SetSettings leaves them alone.
        const Engine::Vector3 c = camera->transform().position();
        _lbDir = c - lb;
        _rtDir = c - rt;
    } else {
        Runtime::Log::Error("Spring '" + name() +
                            "': no camera set and no main camera in the scene; the borders hold the camera's centre");
    }
    if (Engine::Transform* target = _follower.Get())
        target->SetPosition(transform().position());
}

void Spring::SetStateAttack(SpringState state) {
    // Blocked settings store None, which also ends an Attack already in force.
    _state = _currentSettings.BlockZoomAttack ? SpringState::None : state;
}

void Spring::SetSettings(const SpringSettings& settings) {
    _currentSettings = settings;
    if (settings.CameraBorders) {
        for (const auto& border : *settings.CameraBorders)
            if (CameraBorder* marker = border.Get())
                marker->sceneObject().SetActive(true);
        _currentCameraBorders = *settings.CameraBorders;
    }
    SetLocalZ(settings.NormalCameraPositionZ);
}

void Spring::ResetSettings() {
    _currentSettings = _settings;
    // Awake has filled the list by now; the empty fallback serves a call made before it.
    _currentCameraBorders = _cameraBorders.value_or(CameraBorderList{});
    SetLocalZ(_settings.NormalCameraPositionZ);
}

void Spring::SetLocalZ(float z) {
    Engine::Vector3 local = transform().localPosition();
    local.z = z;
    transform().SetLocalPosition(local);
}

void Spring::UpdateZoom(float deltaTime) {
    const float z = transform().localPosition().z;
    if (_state == SpringState::Attack) {
        // By default the goal jumps from -23 to -18 once; on later frames z is no longer below
        // -18, so the delay is not reloaded.
        if (z < _currentSettings.AttackCameraPositionZ) {
            SetLocalZ(_currentSettings.AttackCameraPositionZ);
            _smoothState = SmoothState::AttackInSmooth;
            _timeRezoom = _currentSettings.DelayRezoom;
        }
        // Leaving here keeps the delay from running down during an attack.
        return;
    }
    if (_timeRezoom <= 0.0f)
        return;
    _timeRezoom -= deltaTime;
    // If z is already back at the normal depth, for instance through SetSettings, the smoothing
    // state is left as it is.
    if (_timeRezoom <= 0.0f && z > _currentSettings.NormalCameraPositionZ) {
        SetLocalZ(_currentSettings.NormalCameraPositionZ);
        _smoothState = SmoothState::AttackOutSmooth;
    }
}

void Spring::LateUpdate() {
    const float deltaTime = static_cast<float>(Engine::Time::deltaTime());
    UpdateZoom(deltaTime);
    Engine::Transform* follower = _follower.Get();
    if (!follower)
        return;
    // The pull grows with the distance to the hero, the spring's parent.
    const Engine::Transform* hero = transform().parent() ? transform().parent() : &transform();
    const Engine::Vector3 f = follower->position();
    const Engine::Vector3 d = hero->position() - f;
    if (d.sqrMagnitude() <= 0.0f)
        return;
    // Frame time divides here and multiplies again in the shares below, so it cancels out: the
    // share is distance * coefficient / MaxSpeed. At the defaults a distance of 30 gives 30 * 4 /
    // 1500 = 0.08 per frame. A zero frame time gives a share of 0, so there is no pull.
    const float speed = deltaTime > 0.0f ? d.magnitude() / deltaTime : 0.0f;
    const float ratio = speed / _currentSettings.MaxSpeed;
    float k = _currentSettings.KoefSmooth;
    if (_smoothState == SmoothState::AttackInSmooth)
        k = _currentSettings.KoefSmoothAttackIn;
    else if (_smoothState == SmoothState::AttackOutSmooth)
        k = _currentSettings.KoefSmoothAttackOut;
    // The clamp stops the camera from shooting past its goal; at the defaults x and y reach the
    // full share at a distance of 375.
    const float tXY = std::clamp(ratio * _currentSettings.KoefSmooth * deltaTime, 0.0f, 1.0f);
    const float tZ = std::clamp(ratio * k * deltaTime, 0.0f, 1.0f);
    const Engine::Vector3 s = transform().position();
    // Borders limit the blended position, not the goal, and leave z untouched.
    const Engine::Vector2 bounded = ApplyBorders({f.x + (s.x - f.x) * tXY, f.y + (s.y - f.y) * tXY});
    follower->SetPosition({bounded.x, bounded.y, f.z + (s.z - f.z) * tZ});
}

Engine::Vector2 Spring::ApplyBorders(Engine::Vector2 p) const {
    for (const auto& reference : _currentCameraBorders) {
        const CameraBorder* border = reference.Get();
        if (!border)
            continue;
        // Shifts the marker from the view's edge to the camera's centre: a left marker at x -50
        // with an offset of 10 keeps the centre at -40 or more. Markers apply in list order, so
        // where two hard ones conflict the later wins.
        const Engine::Vector3 b = border->transform().position();
        const Engine::Vector2 lb{b.x + _lbDir.x, b.y + _lbDir.y};
        const Engine::Vector2 rt{b.x + _rtDir.x, b.y + _rtDir.y};
        switch (border->Type) {
        case CameraBorderType::LeftBottom:
            p.x = std::max(p.x, lb.x);
            p.y = std::max(p.y, lb.y);
            break;
        case CameraBorderType::RightTop:
            p.x = std::min(p.x, rt.x);
            p.y = std::min(p.y, rt.y);
            break;
        case CameraBorderType::SmoothLeftBottom:
            // Eases back only part of the overshoot; the result becomes the follower's position,
            // from which the next frame continues.
            if (p.x < lb.x)
                p.x = Smoothed(p.x, lb.x);
            if (p.y < lb.y)
                p.y = Smoothed(p.y, lb.y);
            break;
        case CameraBorderType::SmoothRightTop:
            if (p.x > rt.x)
                p.x = Smoothed(p.x, rt.x);
            if (p.y > rt.y)
                p.y = Smoothed(p.y, rt.y);
            break;
        }
    }
    return p;
}

} // namespace Game::Utilites
