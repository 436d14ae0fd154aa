/*
 * Finds a place for the airborne hero to grab on the side this sensor serves. Update sends each
 * listed collider to the search for its layer; the searches share one Search record, which carries
 * the distance to beat and the kind of hold found. A candidate that qualifies goes through Accept,
 * which stores it in _point and as the body's last hang collider. Update then turns _point into a
 * root position for the PhysicsController. IsInHangTrigger lives on the player, so a sensor
 * changes it only while the hero faces its side.
 */
#include "game/player/HangChecker.h"

#include "game/hooks/Hook.h"
#include "game/player/PhysicsController.h"
#include "game/player/Player.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Player {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;
using Engine::Vector2;
using Engine::Vector3;

namespace {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Degrees from a to b, negative when b is clockwise of a; 0 for a zero vector.
float SignedAngle(Vector2 a, Vector2 b) {
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths < 1e-15f)
        return 0.0f;
    // Rounding can push the ratio just past 1, where acos would give NaN, so it is clamped.
    const float angle = std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
    return a.x * b.y - a.y * b.x < 0.0f ? -angle : angle;
}

// One edge falls away downward and the other runs about level away from the hero, to the side it faces.
bool IsLedgeShape(Vector2 a, Vector2 b, bool flipped) {
    const Vector2 down{0.0f, -1.0f};
    const Vector2 left{-1.0f, 0.0f};
    // Above 0.9 means within about 26 degrees of level; the 0.5 below allows the falling edge up
    // to 60 degrees from vertical.
    const auto away = [&](Vector2 edge) { return flipped ? Dot(edge, left) > 0.9f : Dot(edge, left) < -0.9f; };
    return (Dot(a, down) > 0.5f && away(b)) || (Dot(b, down) > 0.5f && away(a));
}

// The second modulo brings negative indices into range: with 5 points, -1 becomes 4. The count
// must not be 0.
int Wrap(int index, int count) {
    return ((index % count) + count) % count;
}

} // namespace

// The threshold is compared with a squared distance: a value of 0.25 would mean half a unit.
bool HangChecker::CheckNewPoint(Vector3 point) const {
    return _minDistPointChange < (point - _point).sqrMagnitude();
}

bool HangChecker::IsFacing(const Player& player) const {
    return (_typeMove == MoveType::Right && !player.IsFliped) || (_typeMove == MoveType::Left && player.IsFliped);
}

void HangChecker::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    RemoveOne(_colliders, other);
    Player* player = _player.Get();
    PhysicsController* body = player ? PhysicsControllerOf(*player) : nullptr;
    // Forgetting the collider lets Update consider it again, since the last hang collider is
    // skipped there.
    if (body && body->GetLastHangCollider() == &other)
        body->SetLastHangCollider(nullptr);
    if (player && _colliders.empty() && IsFacing(*player))
        player->IsInHangTrigger = false;
}

// Takes a candidate unless it lies too close to the last accepted point. The new point counts at
// once, so later candidates in the same frame are measured against it.
bool HangChecker::Accept(PhysicsController& body, Engine::Physics2D::Collider2D& collider, Vector3 point) {
    if (_pointValid && !CheckNewPoint(point))
        return false;
    body.SetLastHangCollider(&collider);
    _pointValid = true;
    _point = point;
    return true;
}

void HangChecker::Update() {
    Player* player = _player.Get();
    PhysicsController* body = player ? PhysicsControllerOf(*player) : nullptr;
    if (!body || !IsFacing(*player))
        return;
    if (player->IsOnGround || player->IsJump) {
        player->IsInHangTrigger = false;
        return;
    }
    const Vector3 own = transform().position();
    // While a last hang collider is remembered, a new hold must be nearer than its point;
    // otherwise only DistanceHang limits the search.
    Search search{body->GetLastHangCollider() ? Vector3::Distance(own, _point) : std::numeric_limits<float>::max()};
    const int terrains = PhysicsUtils::GetLayer(GameLayer::Terrains);
    const int hooks = PhysicsUtils::GetLayer(GameLayer::Hooks);
    const int platforms = PhysicsUtils::GetLayer(GameLayer::Platforms);
    for (const auto& ref : _colliders) {
        Engine::Physics2D::Collider2D* collider = ref.Get();
        if (!collider || collider == body->GetLastHangCollider())
            continue;
        const int layer = collider->sceneObject().layer();
        if (layer == terrains) {
            if (const auto* path = collider->GetComponent<Engine::Terrain::TerrainPath>())
                CornerSearch(*body, *collider, *path, search);
        } else if (layer == hooks) {
            if (const auto* hook = collider->GetComponent<Hooks::Hook>())
                HookSearch(*body, *collider, *hook, search);
        } else if (layer == platforms) {
            if (const auto* path = collider->GetComponent<Engine::Terrain::TerrainPath>())
                PlatformSearch(*body, *collider, *path, search);
        }
    }
    if (!search.found)
        return;
    player->IsInHangTrigger = true;
    // True for terrain corners and platforms, false for hooks.
    player->IsJumpOn = search.ledge;
    const Engine::Transform* hangPoint = _hangPoint.Get();
    const Vector3 hand = hangPoint ? hangPoint->position() : own;
    const Vector3 root = player->transform().position();
    // Shifts the grab point by the offset from hand to root, so that the hand and not the root
    // meets it. With the point at (10, 5), the root at (8, 2) and the hand at (8.5, 4), the root
    // goes to (9.5, 3), which puts the hand at (10, 5).
    body->SetHangPoint(Vector2{_point.x + root.x - hand.x, _point.y + root.y - hand.y});
}

void HangChecker::CornerSearch(PhysicsController& body, Engine::Physics2D::Collider2D& collider,
                               const Engine::Terrain::TerrainPath& path, Search& search) {
    const int n = path.pointCount();
    if (n == 0)
        return;
    const Vector3 own = transform().position();
    const Vector3 t = path.transform().position();
    // The sensor's position relative to the path, to compare with its local points; only the
    // path's position is taken into account.
    const Vector2 l{own.x - t.x, own.y - t.y};
    const int i0 = path.ClosestPointIndex(l);
    const Player& player = *_player;
    // The nearest point may be smooth or have the wrong shape while a neighbour is a proper ledge,
    // so both neighbours are tried too.
    for (int k = -1; k <= 1; ++k) {
        const int i = Wrap(i0 + k, n);
        const Vector2 p = path.GetLocalPoint(i);
        const float d = Vector2::Distance(p, l);
        if (!(d < search.best && d < player.DistanceHang) || Engine::Terrain::IsSmooth(path.GetPointType(i)))
            continue;
        const Vector2 a = (path.GetLocalPoint(Wrap(i - 1, n)) - p).normalized();
        const Vector2 b = (path.GetLocalPoint(Wrap(i + 1, n)) - p).normalized();
        // IsLedgeShape accepts the edges in either order, and the angle's sign settles which is
        // right. For a hero facing right, a level edge (1, 0) before the corner and a falling edge
        // (0, -1) after it give -90 and pass; swapped they give 90 and are rejected.
        if (!(SignedAngle(a, b) < 0.0f) || !IsLedgeShape(a, b, player.IsFliped))
            continue;
        if (Accept(body, collider, Vector3{t.x + p.x, t.y + p.y, t.z})) {
            search.found = true;
            search.ledge = true;
            search.best = d;
        }
    }
}

void HangChecker::HookSearch(PhysicsController& body, Engine::Physics2D::Collider2D& collider, const Hooks::Hook& hook,
                             Search& search) {
    const Player& player = *_player;
    const Vector3 own = transform().position();
    const float scale = hook.transform().localScale().x;
    for (const auto& ref : hook.Points) {
        const Engine::Transform* point = ref.Get();
        if (!point)
            continue;
        const float d = Vector3::Distance(point->position(), own);
        if (!(d < search.best && d < player.DistanceHang))
            continue;
        bool side = hook.Type == Hooks::HookType::DoubleSide;
        // A one-sided hook must match the way the hero faces. A negative x scale mirrors the hook,
        // so its type then counts as the opposite side; a scale of 0 matches neither.
        if (!side) {
            const Hooks::HookType facing = player.IsFliped ? Hooks::HookType::Left : Hooks::HookType::Right;
            const Hooks::HookType mirrored = player.IsFliped ? Hooks::HookType::Right : Hooks::HookType::Left;
            side = (scale > 0.0f && hook.Type == facing) || (scale < 0.0f && hook.Type == mirrored);
        }
        if (!side)
            continue;
        // Reach is measured to the hook's points, but the hero hangs from the middle of the
        // collider's top: a center of (3, 4) with a half height of 0.5 gives (3, 4.5).
        const Engine::Bounds bounds = collider.bounds();
        const Vector3 top{bounds.center().x, bounds.center().y + bounds.extents().y, collider.transform().position().z};
        if (Accept(body, collider, top)) {
            search.found = true;
            search.ledge = false;
            return;
        }
    }
}

void HangChecker::PlatformSearch(PhysicsController& body, Engine::Physics2D::Collider2D& collider,
                                 const Engine::Terrain::TerrainPath& path, Search& search) {
    const Vector3 own = transform().position();
    const Vector3 t = path.transform().position();
    const Vector2 l{own.x - t.x, own.y - t.y};
    const int s = path.ClosestSegmentIndex(l);
    if (s < 0)
        return;
    const Vector2 a = path.GetLocalPoint(s);
    const Vector2 b = path.GetLocalPoint(Wrap(s + 1, path.pointCount()));
    // Squared, like the distances compared with it. A sensor farther from one end than the segment
    // is long takes the other end; otherwise the point on the segment at the sensor's x is used.
    // From (0, 0) to (4, 0), a sensor at (5, 0) takes (4, 0), and one at (1, 1) takes (1, 0).
    const float length = (b - a).sqrMagnitude();
    Vector2 p;
    if ((a - l).sqrMagnitude() > length)
        p = b;
    else if ((b - l).sqrMagnitude() > length)
        p = a;
    else if (const float width = std::abs(b.x - a.x); width > 0.0f)
        p = a + (b - a) * (std::abs(a.x - l.x) / width);
    else
        return; // a segment with no horizontal extent has no point at the sensor's x
    // The sensor's own z is used, so depth adds nothing to the distance.
    const Vector3 q{t.x + p.x, t.y + p.y, own.z};
    const float d = Vector3::Distance(q, own);
    if (!std::isfinite(d) || !(d < search.best && d < _player->DistanceHang))
        return;
    if (Accept(body, collider, q)) {
        search.found = true;
        search.ledge = true;
        search.best = d;
    }
}

} // namespace Game::Player
