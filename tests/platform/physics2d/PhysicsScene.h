/*
 * Helpers that build small physics scenes and record their contact events as text. Place creates
 * an object, AddBox and AddBody give it a shape and a body, and a ContactLog on it turns callbacks
 * into journal lines, which With then filters. Several logs can share one journal, which then
 * shows the order of events across objects.
 */
#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "tests/common/TestWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace PhysicsTest {

using Journal = std::vector<std::string>;

// Writes "<own object> <event> <other object>" for every contact event of its object.
class ContactLog : public Engine::Component,
                   public Engine::Physics2D::ITriggerReceiver2D,
                   public Engine::Physics2D::ICollisionReceiver2D {
public:
    // Keeps a pointer to the journal, so the journal has to outlive any event this component may
    // still receive.
    explicit ContactLog(Journal& journal)
        : _journal(&journal) {}

    // Runs after the entry is written, with the event's name.
    std::function<void(const std::string& event, Engine::Physics2D::Collider2D& other)> onEvent;
    // Overwritten by collision enter, stay and exit alike; trigger events leave it as it was.
    Engine::Physics2D::Collision2D lastCollision;

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override { Write("trigger-enter", other); }
    void OnTriggerStay2D(Engine::Physics2D::Collider2D& other) override { Write("trigger-stay", other); }
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override { Write("trigger-exit", other); }
    void OnCollisionEnter2D(const Engine::Physics2D::Collision2D& c) override { Collide("collision-enter", c); }
    void OnCollisionStay2D(const Engine::Physics2D::Collision2D& c) override { Collide("collision-stay", c); }
    void OnCollisionExit2D(const Engine::Physics2D::Collision2D& c) override { Collide("collision-exit", c); }

private:
    // Stores the collision before writing, so an onEvent handler already sees the new value. The
    // collider in it must not be null.
    void Collide(const std::string& event, const Engine::Physics2D::Collision2D& collision) {
        lastCollision = collision;
        Write(event, *collision.collider);
    }
    // The entry goes in before the handler runs. It therefore survives a handler that throws, and
    // events the handler sets off are listed after it.
    void Write(const std::string& event, Engine::Physics2D::Collider2D& other) {
        _journal->push_back(name() + " " + event + " " + other.name());
        if (onEvent)
            onEvent(event, other);
    }
    Journal* _journal;
};

// Without a parent the object becomes a root. The position is set after parenting.
inline Engine::SceneObject* Place(const std::string& name, Engine::Vector2 position,
                                  Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
    object->transform().SetPosition(position);
    return object;
}

// Makes a solid box unless trigger is set.
inline Engine::Physics2D::BoxCollider2D* AddBox(Engine::SceneObject* object, Engine::Vector2 size,
                                                bool trigger = false) {
    auto* box = object->AddComponent<Engine::Physics2D::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// With the defaults the body falls; pass a gravity scale of 0 to keep a dynamic body in place.
inline Engine::Physics2D::Rigidbody2D*
AddBody(Engine::SceneObject* object,
        Engine::Physics2D::RigidbodyType2D type = Engine::Physics2D::RigidbodyType2D::Dynamic,
        float gravityScale = 1.0f) {
    auto* body = object->AddComponent<Engine::Physics2D::Rigidbody2D>();
    body->SetBodyType(type);
    body->SetGravityScale(gravityScale);
    return body;
}

// Entries of the journal containing `part`.
inline Journal With(const Journal& journal, const std::string& part) {
    // Matches any part of the entry, object names included: "enter" finds trigger and collision
    // enters alike. Order and duplicates are kept.
    Journal found;
    for (const auto& entry : journal)
        if (entry.find(part) != std::string::npos)
            found.push_back(entry);
    return found;
}

} // namespace PhysicsTest
