/*
 * Ties each 2D physics component class to the string that scene files and templates use for it,
 * one Register call per class.
 */
#include "platform/physics2d/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/PlatformEffector2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Engine::Physics2D {

void RegisterTypes() {
    using Engine::ComponentRegistry;
    // The string is what saved files refer to: a renamed class can keep its old string, while a
    // changed string no longer matches files already written.
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::Register<PlatformEffector2D>("PlatformEffector2D");
}

} // namespace Engine::Physics2D
