#pragma once

#include "game/player/ColliderList.h"
#include "game/player/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Vector.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"
#include "platform/terrain/TerrainPath.h"

namespace Game::Hooks {
class Hook;
}

namespace Game::Player {

class PhysicsController;
class Player;

// Finds where the airborne hero can grab on at its side: a ledge corner of terrain, the edge of a one-way
// platform, or a hook. Each frame the sensor of the facing side takes the nearest acceptable point in reach and
// gives the body the collider and the root position that puts the hero's hand on the point. An accepted point is
// latched: it is not taken again until ClearLastHangPoint, and its collider is skipped until it leaves.
class HangChecker : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    // A new point must lie farther than this, in squared distance, from the last one.
    bool CheckNewPoint(Engine::Vector3 point) const;
    void SetHangPoint(Engine::Transform* hangPoint) { _hangPoint = hangPoint; }
    void ClearLastHangPoint() { _pointValid = false; }
    Engine::Vector3 point() const { return _point; }
    bool pointValid() const { return _pointValid; }

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override { _colliders.emplace_back(&other); }
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(HangChecker, HALVO_FIELD(_player, "_player"), HALVO_FIELD(_typeMove, "_typeMove"),
                 HALVO_FIELD(_minDistPointChange, "_minDistPointChange"), HALVO_FIELD(_hangPoint, "_hangPoint"))

protected:
    void Update() override;

private:
    struct Search {
        float best;
        bool found = false;
        bool ledge = false;
    };

    bool IsFacing(const Player& player) const;
    bool Accept(PhysicsController& body, Engine::Physics2D::Collider2D& collider, Engine::Vector3 point);
    void CornerSearch(PhysicsController& body, Engine::Physics2D::Collider2D& collider,
                      const Engine::Terrain::TerrainPath& path, Search& search);
    void HookSearch(PhysicsController& body, Engine::Physics2D::Collider2D& collider, const Hooks::Hook& hook,
                    Search& search);
    void PlatformSearch(PhysicsController& body, Engine::Physics2D::Collider2D& collider,
                        const Engine::Terrain::TerrainPath& path, Search& search);

    Engine::ObjectRef<Player> _player;
    MoveType _typeMove = MoveType::Left;
    float _minDistPointChange = 0.1f;
    Engine::ObjectRef<Engine::Transform> _hangPoint;
    ColliderList _colliders;
    Engine::Vector3 _point;
    bool _pointValid = false;
};

} // namespace Game::Player
