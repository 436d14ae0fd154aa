/*
 * Drives one reward flight at a time. Play picks the settings entry, shows its icon or effect and
 * turns distance and speed into a flight time. Update then adds up frame time and passes the
 * elapsed fraction to Move, until Complete ends the flight and runs the stored action. A Play
 * during a flight replaces it, and the earlier action is not run.
 */
#include "game/presentation/RewardView.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "ui/elements/NativeSize.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace UI::Elements {

void RewardView::Play(Game::Level::RewardType rewardType, Engine::Vector3 start,
                      Runtime::Delegate<void()> finishEffectAction) {
    const auto found =
        std::find_if(_settings.begin(), _settings.end(),
                     [rewardType](const RewardSettingsByType& entry) { return entry.RewardType == rewardType; });
    // Nothing has changed yet at this point: a flight already under way goes on, and
    // finishEffectAction is not called.
    if (found == _settings.end()) {
        Runtime::Log::Error("RewardView '" + name() + "': no settings for the reward type " +
                            std::string(Runtime::EnumName(rewardType)) + "; add an entry to its _settings");
        return;
    }
    const RewardSettingsByType& settings = *found;
    auto* icon = _icon.Get();
    Engine::Transform* shown = nullptr;
    if (settings.ShowEffect) {
        if (auto* effect = settings.Effect.Get()) {
            effect->sceneObject().SetActive(true);
            shown = effect;
        }
    } else if (icon) {
        icon->sceneObject().SetActive(true);
        icon->SetSprite(settings.Icon);
        NativeSize::SetNativeSize(*icon);
        icon->transform().SetLocalScale(Engine::Vector3::one() * settings.ScaleStart);
        shown = &icon->transform();
    }
    // An earlier flight may have left a sibling active, so the siblings are switched off and only
    // this reward's object shows.
    if (shown)
        if (Engine::Transform* parent = shown->parent())
            for (int i = 0; i < parent->childCount(); ++i)
                if (Engine::Transform* child = parent->GetChild(i); child != shown)
                    child->sceneObject().SetActive(false);

    _completeAction = std::move(finishEffectAction);
    auto* target = settings.Target.Get();
    _target = target ? target->position() : Engine::Vector3{};
    auto* camera = Engine::Render::Camera::main();
    _start = camera ? camera->WorldToScreenPoint(start) : start;
    _start.z = 0.0f;
    // With a base width of 3168 and a Speed of 1000, a screen 1584 wide gives 500, so a distance
    // of 1000 takes 2 seconds. A speed of zero or less gives a time of zero, and the next Update
    // completes the flight.
    const double speed = static_cast<double>(settings.Speed) * Engine::Screen::width() / _baseWidth;
    _time = speed > 0.0 ? static_cast<float>(Engine::Vector3::Distance(_target, _start) / speed) : 0.0f;
    transform().SetPosition(_start);
    _trajectoryType = settings.TrajectoryType;
    _t = 0.0f;
    _flying = true;
    if (icon && settings.ScaleFinish != 1.0f)
        Engine::Tween::Scale(icon->transform(), settings.ScaleFinish, _time);
}

void RewardView::Complete() {
    _t = 0.0f;
    _flying = false;
    if (_completeAction)
        _completeAction();
}

void RewardView::Update() {
    if (!_flying)
        return;
    _t += static_cast<float>(Engine::Time::deltaTime());
    // Testing this first keeps a zero _time out of the division below.
    if (_t >= _time) {
        Complete();
        return;
    }
    Move(std::clamp(_t / _time, 0.0f, 1.0f));
}

void RewardView::Move(float c) {
    const float dx = _target.x - _start.x;
    const float dy = _target.y - _start.y;
    switch (_trajectoryType) {
    case TrajectoryType::AXIS_X_SQRT:
        // At c = 0.25 y has covered half its way and x about 0.13; at 0.75 x is at half and y at
        // about 0.87, so the path bows. Both roots need c within 0 to 1.
        transform().SetPosition({_start.x + dx * (1.0f - std::sqrt(1.0f - c)), _start.y + dy * std::sqrt(c), _start.z});
        break;
    case TrajectoryType::AXIS_Y_SQRT:
        transform().SetPosition({_start.x + dx * std::sqrt(c), _start.y + dy * (1.0f - std::sqrt(1.0f - c)), _start.z});
        break;
    case TrajectoryType::DIRECT: {
        const Engine::Vector3 direction = _target - _start;
        transform().SetPosition(_start + direction * c);
        const float length = direction.magnitude();
        float angle = 0.0f;
        if (length > 0.0f) {
            // The angle is measured from the negative x axis: with no z difference, straight left
            // gives 0, straight up 90 (applied as -90) and straight down 90. The clamp keeps a
            // ratio rounded just past 1 from making acos return NaN.
            const float cosine = std::clamp(-direction.x / length, -1.0f, 1.0f);
            angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
        }
        if (direction.z < 0.0f)
            angle = -angle;
        transform().SetEulerAngles({0.0f, 0.0f, dy < 0.0f ? angle : -angle});
        break;
    }
    default:
        break;
    }
}

} // namespace UI::Elements
