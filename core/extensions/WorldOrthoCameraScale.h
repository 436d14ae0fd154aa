#pragma once

#include "core/utils/RangeFloat.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Record.h"

namespace Engine::Render {
class Camera;
}

namespace Halvo::Core {

// Sets an orthographic camera's size from its aspect: the size range's min at the narrower reference aspect (and
// below), its max at the wider one (and above), linear in between. Goes on the camera's object and applies to
// that camera every frame after the regular updates. A reference aspect is a width:height pair; the two must
// differ or the size is not a number.
class WorldOrthoCameraScale final : public Engine::Component {
public:
    void Apply(Engine::Render::Camera& worldCamera) const;

    void SetReferenceAspects(Engine::Vector2 heightAspect, Engine::Vector2 widthAspect) {
        _referenceHeightAspect = heightAspect;
        _referenceWidthAspect = widthAspect;
    }
    void SetOrthographicSizeRange(RangeFloat range) { _orthographicSizeRange = range; }
    // A guide for level designers (the largest area worth showing); nothing reads it at run time.
    Engine::Vector2 maxRect() const { return _maxRect; }

    HALVO_FIELDS(WorldOrthoCameraScale, HALVO_FIELD(_referenceHeightAspect, "_referenceHeightAspect"),
                 HALVO_FIELD(_referenceWidthAspect, "_referenceWidthAspect"),
                 HALVO_FIELD(_orthographicSizeRange, "_orthographicSizeRange"), HALVO_FIELD(_maxRect, "_maxRect"))

protected:
    void LateUpdate() override;

private:
    Engine::Vector2 _referenceHeightAspect{4.0f, 3.0f};
    Engine::Vector2 _referenceWidthAspect{16.0f, 9.0f};
    RangeFloat _orthographicSizeRange{10.24f, 7.68f};
    Engine::Vector2 _maxRect{40.5f, 20.5f};
};

} // namespace Halvo::Core
