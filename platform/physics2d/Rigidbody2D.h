#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Record.h"

namespace Engine::Physics2D {

namespace Detail {
struct BodyRecord;
class PhysicsWorld;
} // namespace Detail

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// How the drawn pose is smoothed between physics steps. Kept as the body's setting; the window draws the stepped
// pose whatever it says.
enum class RigidbodyInterpolation2D { None, Interpolate, Extrapolate };

// A simulated body for the colliders on its object and its descendants (up to a nearer Rigidbody2D). It
// exists in the world while the component is enabled and its object active; the body follows its transform's
// position and z rotation, and each step writes the simulated pose back to the transform. Setting the
// transform moves (teleports) the body at the next step. Angles are degrees.
//
// Body properties change at once, also inside contact callbacks; the body itself is created at the next step
// (values set before that are kept and applied then).
class Rigidbody2D final : public Engine::Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    // True: Kinematic; false: Dynamic.
    void SetIsKinematic(bool kinematic);
    // A body that is not simulated neither moves nor touches anything; its contacts end at the next step.
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    Engine::Vector2 velocity() const;
    void SetVelocity(Engine::Vector2 velocity);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // Linear drag: each step the velocity is divided by 1 + step time x drag (0, the default, keeps it).
    float drag() const { return _drag; }
    void SetDrag(float drag); // throws unless finite and >= 0
    // Total mass, whatever the colliders' sizes (default 1).
    float mass() const { return _mass; }
    void SetMass(float mass); // throws unless > 0
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    RigidbodyInterpolation2D interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D interpolation) { _interpolation = interpolation; }

    // Force: applied over the next step. Impulse: changes the velocity at once by impulse / mass. Only a
    // dynamic body reacts.
    void AddForce(Engine::Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // World position and z rotation of the body (its transform's).
    Engine::Vector2 position() const;
    void SetPosition(Engine::Vector2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the body to `position` during the next step, at the velocity that takes it there, so bodies
    // resting on it are carried by their contacts; the velocity set by the game is back after the step. A
    // kinematic body ends the step exactly there; a dynamic one may be stopped by what it hits.
    void MovePosition(Engine::Vector2 position);

    // Serialised in scene and template files (see Registration.h). The velocities are not: a body starts
    // at rest unless game code sets them.
    HALVO_FIELDS(Rigidbody2D, HALVO_FIELD(_bodyType, "bodyType"), HALVO_FIELD(_simulated, "simulated"),
                 HALVO_FIELD(_gravityScale, "gravityScale"), HALVO_FIELD(_drag, "drag"), HALVO_FIELD(_mass, "mass"),
                 HALVO_FIELD(_freezeRotation, "freezeRotation"))

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::PhysicsWorld;

    Detail::BodyRecord* _record = nullptr;
    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    bool _freezeRotation = false;
    RigidbodyInterpolation2D _interpolation = RigidbodyInterpolation2D::None;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;
    float _mass = 1.0f;
    // Held until the body exists.
    Engine::Vector2 _velocity;
    float _angularVelocity = 0.0f;
    Engine::Vector2 _pendingForce, _pendingImpulse;
    float _pendingTorque = 0.0f, _pendingAngularImpulse = 0.0f;
};

} // namespace Engine::Physics2D
