/*
 * Keeps a body's settings in the component and passes them on to its Box2D body once there is one.
 * Most setters store the value first and then, if `_record` holds a body, change that body too, so
 * the same call works before and after the body is created. Velocities are read from the live body
 * when it exists and from the stored copy otherwise. Pose calls go through the transform instead,
 * and MovePosition leaves a target in the record for the step to use.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include "platform/engine/Transform.h"
#include "platform/physics2d/PhysicsWorld.h"
#include "platform/runtime/Log.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Engine::Physics2D {
namespace {

using Detail::PhysicsWorld;

// About 57.3. Box2D works in radians: multiply its angles by this to get degrees, divide degrees
// by it to go back, so 180 degrees per second becomes about 3.14.
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

b2Vec2 ToB2(Engine::Vector2 v) {
    return {v.x, v.y};
}

// A bad value a file gave a field: logged, and the default used, so that the level still loads.
void LogBadField(const Rigidbody2D& owner, const std::string& field, float value, const std::string& fix) {
    std::ostringstream message;
    message << "Rigidbody2D on '" << owner.name() << "': " << field << " " << value << " " << fix;
    Runtime::Log::Error(message.str());
}

} // namespace

Rigidbody2D::~Rigidbody2D() {
    // The world may be gone before the last component, for instance while the program shuts down,
    // so it is asked for only while it is alive.
    if (PhysicsWorld::Alive())
        PhysicsWorld::Get().RemoveBody(*this);
}

// Files write the fields directly, past the setters' checks; the body is built from them at the next step.
void Rigidbody2D::Awake() {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // caught with zero and the negatives. Infinity passes that half and is stopped by isfinite.
    if (!(_mass > 0.0f) || !std::isfinite(_mass)) {
        LogBadField(*this, "mass", _mass, "is not a positive number; using 1");
        _mass = 1.0f;
    }
    if (!std::isfinite(_gravityScale)) {
        LogBadField(*this, "gravityScale", _gravityScale, "is not a number; using 1");
        _gravityScale = 1.0f;
    }
    // Same form as the mass check, but zero is allowed here because it means no drag.
    if (!(_drag >= 0.0f) || !std::isfinite(_drag)) {
        LogBadField(*this, "drag", _drag, "is not a number of at least 0; using 0");
        _drag = 0.0f;
    }
    // The enum can hold whatever number a file gave, so it is compared as an int. The test relies
    // on Dynamic staying the first enumerator and Static the last: 3 or -1 falls outside and
    // becomes Dynamic.
    auto type = static_cast<int>(_bodyType);
    if (type < static_cast<int>(RigidbodyType2D::Dynamic) || type > static_cast<int>(RigidbodyType2D::Static)) {
        LogBadField(*this, "bodyType", static_cast<float>(type),
                    "is not 0 (Dynamic), 1 (Kinematic) or 2 (Static); using Dynamic");
        _bodyType = RigidbodyType2D::Dynamic;
    }
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Taken from the body before RemoveBody, because the members hold what was last set, not what
    // the simulation has made of it since. The angular part is converted, as the member is in
    // degrees.
    if (b2Body* body = _record ? _record->body : nullptr) {
        b2Vec2 v = body->GetLinearVelocity();
        _velocity = {v.x, v.y};
        _angularVelocity = body->GetAngularVelocity() * kDegreesPerRadian;
    }
    PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    if (b2Body* body = _record ? _record->body : nullptr) {
        body->SetType(PhysicsWorld::ToBodyType(type));
        // Box2D's SetType recomputes the mass from the fixtures, so the component's own mass has
        // to be applied again afterwards.
        PhysicsWorld::Get().ApplyMass(*_record);
    }
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (b2Body* body = _record ? _record->body : nullptr)
        body->SetEnabled(simulated);
}

Engine::Vector2 Rigidbody2D::velocity() const {
    // Collisions, gravity and drag change the body's velocity without touching `_velocity`, so the
    // body is asked first.
    if (b2Body* body = _record ? _record->body : nullptr) {
        b2Vec2 v = body->GetLinearVelocity();
        return {v.x, v.y};
    }
    return _velocity;
}

void Rigidbody2D::SetVelocity(Engine::Vector2 velocity) {
    _velocity = velocity;
    if (b2Body* body = _record ? _record->body : nullptr)
        body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* body = _record ? _record->body : nullptr)
        return body->GetAngularVelocity() * kDegreesPerRadian;
    return _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (b2Body* body = _record ? _record->body : nullptr)
        body->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (b2Body* body = _record ? _record->body : nullptr)
        body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    // Checked before anything is stored, so a refused value leaves both the field and the body as
    // they were. The negated test also refuses NaN.
    if (!(drag >= 0.0f) || !std::isfinite(drag))
        throw std::invalid_argument("Rigidbody2D::SetDrag: the drag must be a finite number of at least 0");
    _drag = drag;
    if (b2Body* body = _record ? _record->body : nullptr)
        body->SetLinearDamping(drag);
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0.0f))
        throw std::invalid_argument("Rigidbody2D::SetMass: the mass must be positive");
    _mass = mass;
    if (_record && _record->body)
        PhysicsWorld::Get().ApplyMass(*_record);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (b2Body* body = _record ? _record->body : nullptr) {
        body->SetFixedRotation(freeze);
        PhysicsWorld::Get().ApplyMass(*_record); // Box2D recomputes the mass here
    }
}

// With a body, the call acts on it at once, and the `true` wakes it if it sleeps. Without one, the
// amount is added to a pending sum: two calls with (1, 0) leave (2, 0). Forces and impulses have
// separate sums because a force acts over a step's time while an impulse changes the velocity
// directly; with mass 2, an impulse of (4, 0) adds 2 to the x velocity.
void Rigidbody2D::AddForce(Engine::Vector2 force, ForceMode2D mode) {
    b2Body* body = _record ? _record->body : nullptr;
    if (mode == ForceMode2D::Impulse) {
        if (body)
            body->ApplyLinearImpulseToCenter(ToB2(force), true);
        else
            _pendingImpulse += force;
    } else if (body) {
        body->ApplyForceToCenter(ToB2(force), true);
    } else {
        _pendingForce += force;
    }
}

// Follows the same four cases as AddForce, with its own pair of pending sums.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* body = _record ? _record->body : nullptr;
    if (mode == ForceMode2D::Impulse) {
        if (body)
            body->ApplyAngularImpulse(torque, true);
        else
            _pendingAngularImpulse += torque;
    } else if (body) {
        body->ApplyTorque(torque, true);
    } else {
        _pendingTorque += torque;
    }
}

Engine::Vector2 Rigidbody2D::position() const {
    // Read from the transform, not the body, so a SetPosition shows here right away although the
    // body follows at the next step.
    return Engine::Vector2(transform().position());
}

void Rigidbody2D::SetPosition(Engine::Vector2 position) {
    // The z is carried over, since a 2D position says nothing about depth and writing 0 would move
    // the object in front of or behind others.
    transform().SetPosition({position.x, position.y, transform().position().z});
}

float Rigidbody2D::rotation() const {
    return transform().eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    // The x and y angles are kept; the 2D body turns about z alone.
    Engine::Vector3 euler = transform().eulerAngles();
    transform().SetEulerAngles({euler.x, euler.y, degrees});
}

void Rigidbody2D::MovePosition(Engine::Vector2 position) {
    // Without a record the request is dropped, not kept for later as velocities and forces are.
    if (!_record)
        return;
    // Nothing moves yet. A second call before the step replaces the target, so the last one
    // counts.
    _record->moving = true;
    _record->moveTarget = position;
}

} // namespace Engine::Physics2D
