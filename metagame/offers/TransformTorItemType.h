#pragma once

#include "data/models/ItemType.h"
#include "platform/engine/Vector.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/Record.h"

namespace Engine {
class Transform;
}

namespace Metagame::Offers {

// The rotation and scale an equipment icon takes for one item type.
class TransformTorItemType {
public:
    TransformTorItemType() = default;
    TransformTorItemType(MetagameTablesData::ItemType type, Engine::Vector3 rotation, Engine::Vector3 scale)
        : _type(type)
        , _rotation(rotation)
        , _scale(scale) {}

    MetagameTablesData::ItemType type() const { return _type; }
    bool Match(MetagameTablesData::ItemType type) const { return type == _type; }
    // Local Euler angles (degrees) and local scale; the type is not used.
    void Apply(Engine::Transform& transform, MetagameTablesData::ItemType type) const;

    HALVO_FIELDS(TransformTorItemType, HALVO_FIELD(_type, "_type"), HALVO_FIELD(_rotation, "_rotation"),
                 HALVO_FIELD(_scale, "_scale"))

private:
    MetagameTablesData::ItemType _type = MetagameTablesData::ItemType::Unknown;
    Engine::Vector3 _rotation{0.0f, 0.0f, 0.0f};
    Engine::Vector3 _scale{1.0f, 1.0f, 1.0f};
};

} // namespace Metagame::Offers
