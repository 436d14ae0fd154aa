#pragma once

#include "platform/engine/Vector.h"
#include "platform/physics2d/LayerMask.h"

#include <limits>
#include <vector>

// The 2D physics world of the frame loop, over Box2D. It steps by Time::fixedDeltaTime after the FixedUpdate
// of every fixed step: pending changes are applied (colliders and bodies added or removed, transforms moved by
// game code, geometry, layers, filters), the world is stepped, bodies write their poses to their transforms,
// then contact events are delivered (see Collider2D). Colliders and bodies added, removed or reshaped inside a
// contact callback reach the world after the dispatch; queries made meanwhile still see the world of the
// step, without the colliders removed since. Settings return to their defaults when the frame loop is reset.
namespace Engine::Physics2D {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Engine::Vector2 point;
    Engine::Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f; // of the distance asked for
    explicit operator bool() const { return collider != nullptr; }
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

Engine::Vector2 gravity(); // (0, -9.81) by default
void SetGravity(Engine::Vector2 gravity);
// Whether queries report trigger colliders; true by default.
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);

// Queries see the colliders in layerMask, as of now (pending changes are applied first). A ray starting inside
// a collider does not hit that collider.
RaycastHit2D Raycast(Engine::Vector2 origin, Engine::Vector2 direction, float distance = kInfinity,
                     int layerMask = LayerMask::kAllLayers);
// Every collider on the ray, nearest first, each once.
std::vector<RaycastHit2D> RaycastAll(Engine::Vector2 origin, Engine::Vector2 direction, float distance = kInfinity,
                                     int layerMask = LayerMask::kAllLayers);
Collider2D* OverlapPoint(Engine::Vector2 point, int layerMask = LayerMask::kAllLayers);
std::vector<Collider2D*> OverlapPointAll(Engine::Vector2 point, int layerMask = LayerMask::kAllLayers);
Collider2D* OverlapCircle(Engine::Vector2 center, float radius, int layerMask = LayerMask::kAllLayers);
std::vector<Collider2D*> OverlapCircleAll(Engine::Vector2 center, float radius, int layerMask = LayerMask::kAllLayers);
// A box of `size` centred on `center`, turned by `angle` degrees.
Collider2D* OverlapBox(Engine::Vector2 center, Engine::Vector2 size, float angle,
                       int layerMask = LayerMask::kAllLayers);
std::vector<Collider2D*> OverlapBoxAll(Engine::Vector2 center, Engine::Vector2 size, float angle,
                                       int layerMask = LayerMask::kAllLayers);

// The collision matrix: which layers touch (triggers included). Everything touches by default. Layers outside
// 0..31 throw. Changes apply at the next step; a touching pair that becomes ignored gets its exit then.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
int GetLayerCollisionMask(int layer);
void SetLayerCollisionMask(int layer, int mask);
// Ignores contacts between two colliders, until undone or one of them is destroyed.
void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

// One step of `step` seconds now, as the fixed step runs it.
void Simulate(float step);
// Applies pending changes (transforms moved by game code included) without stepping.
void SyncTransforms();

} // namespace Engine::Physics2D
