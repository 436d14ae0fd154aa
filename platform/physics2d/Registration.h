#pragma once

// Registers the physics components with Engine::ComponentRegistry under their class names, so that scene files
// and templates can hold them and Object::Instantiate can copy them. Call it at start-up, before any scene loads;
// calling it again does nothing.
//
// Their "fields" in a file (any left out keep the constructor's value; vectors are [x, y]):
//   every collider        "isTrigger": bool, "offset": [x, y]
//   "BoxCollider2D"       "size": [w, h]                (negative sides count as positive)
//   "CircleCollider2D"    "radius": number              (a negative radius counts as positive)
//   "EdgeCollider2D"      "points": [[x, y], ...]
//   "PolygonCollider2D"   "points": [[x, y], ...]
//   "Rigidbody2D"         "bodyType": 0 Dynamic, 1 Kinematic, 2 Static; "simulated": bool; "gravityScale": number;
//                         "mass": positive number; "freezeRotation": bool
//   "PlatformEffector2D"  "useOneWay": bool, "surfaceArc": degrees (clamped to 0..360)
// A value of the wrong JSON type fails the file. A mass that is not positive, or a body type outside 0..2, is
// logged as the object wakes and replaced by the default, so that the level still loads.
namespace Engine::Physics2D {

void RegisterTypes();

} // namespace Engine::Physics2D
