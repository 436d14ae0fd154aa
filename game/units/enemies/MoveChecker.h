#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Units::Enemies::Checkers {

// CheckGround: a sensor below the front edge that wants ground; CheckObstacle: one ahead that wants free space.
enum class MoveCheckerType : std::int32_t { CheckGround = 0, CheckObstacle = 1 };
HALVO_ENUM(MoveCheckerType, CheckGround, CheckObstacle)

// One of an enemy's four side sensors: counts the colliders in its trigger by their layer and answers whether the
// enemy may move toward its side. The player is counted only while player mode is on, traps only matter while
// trap mode is on (the default). Enabling and disabling the sensor switches its trigger on and off.
class MoveChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    bool CheckMove() const;
    void SetEnableCheckPlayerMode(bool enable) { _checkPlayerMode = enable; }
    void SetEnableCheckTrapsMode(bool enable) { _checkTrapsMode = enable; }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    // The counts, for the sensor's users and tests.
    std::int32_t terrainsObstacleCount() const { return _terrainsObstacleCount; }
    std::int32_t platformsObstacleCount() const { return _platformsObstacleCount; }
    std::int32_t enemiesObstacleCount() const { return _enemiesObstacleCount; }
    std::int32_t trapsObstacleCount() const { return _trapsObstacleCount; }
    std::int32_t playerObstacleCount() const { return _playerObstacleCount; }

    HALVO_FIELDS(MoveChecker, HALVO_FIELD(_moveCheckerType, "_moveCheckerType"), HALVO_FIELD(_collider, "_collider"),
                 HALVO_FIELD(_checkPlayerMode, "_checkPlayerMode"), HALVO_FIELD(_checkTrapsMode, "_checkTrapsMode"))

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The counter of the other collider's layer, first match wins; none when it is not counted now.
    std::int32_t* Counter(const Engine::Physics2D::Collider2D& other);

    MoveCheckerType _moveCheckerType = MoveCheckerType::CheckGround;
    std::int32_t _terrainsObstacleCount = 0;
    std::int32_t _platformsObstacleCount = 0;
    std::int32_t _enemiesObstacleCount = 0;
    std::int32_t _trapsObstacleCount = 0;
    std::int32_t _playerObstacleCount = 0;
    // The own trigger; the object's first collider when unset.
    Engine::ObjectRef<Engine::Physics2D::Collider2D> _collider;
    bool _checkPlayerMode = false;
    bool _checkTrapsMode = true;
};

} // namespace Game::Units::Enemies::Checkers
