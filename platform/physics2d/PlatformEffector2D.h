#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

namespace Engine::Physics2D {

// Makes the solid colliders on its object one-way platforms: a body coming from below (or from the side)
// passes through, a body coming from above stands on top. When a contact begins, its normal (from the platform
// to the other body) is compared with the platform's up direction (its transform's rotation applied to +y):
// within half of `surfaceArc` degrees the contact is solid, otherwise it is ignored until the bodies part, so
// a body half way through keeps passing. Ignored contacts send no collision events; triggers are not affected.
class PlatformEffector2D final : public Engine::Component {
public:
    bool useOneWay() const { return _useOneWay; }
    void SetUseOneWay(bool oneWay) { _useOneWay = oneWay; }
    float surfaceArc() const { return _surfaceArc; }
    void SetSurfaceArc(float degrees); // clamped to 0..360

    // Whether a contact starting with `normal` (platform to other body, world space) is solid.
    bool AcceptsContact(float normalX, float normalY) const;

    // Serialised in scene and template files (see Registration.h).
    HALVO_FIELDS(PlatformEffector2D, HALVO_FIELD(_useOneWay, "useOneWay"), HALVO_FIELD(_surfaceArc, "surfaceArc"))

protected:
    void Awake() override;

private:
    bool _useOneWay = true;
    float _surfaceArc = 180.0f;
};

} // namespace Engine::Physics2D
