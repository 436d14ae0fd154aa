#pragma once

#include "metagame/offers/EquipmentViewData.h"
#include "metagame/offers/TransformTorItemType.h"

#include "core/adapters/VisibleAnimator.h"
#include "data/models/ItemType.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

#include <vector>

namespace Metagame::Offers {

// An equipment cell of an offer page: the piece's icon, turned and scaled for its item type, tinted when owned.
class EquipmentOffersView : public Engine::Component {
public:
    Halvo::Core::VisibleAnimator* visibleAnimator() const { return _visibleAnimator.Get(); }

    // The icon shows exactly with data; its colour follows `isOwned` with or without data.
    void Setup(const EquipmentViewData* data, bool isOwned);
    // The first transform of that item type, else the default one, on the icon.
    void ApplyImageTransform(MetagameTablesData::ItemType type);

    HALVO_FIELDS(EquipmentOffersView, HALVO_FIELD(_image, "_image"), HALVO_FIELD(_normalColor, "_normalColor"),
                 HALVO_FIELD(_equipedColor, "_equipedColor"), HALVO_FIELD(_itemTransforms, "_itemTransforms"),
                 HALVO_FIELD(_defaultTransform, "_defaultTransform"), HALVO_FIELD(_visibleAnimator, "_visibleAnimator"),
                 HALVO_FIELD(_isOwned, "_isOwned"))

private:
    Engine::ObjectRef<Engine::UI::Image> _image;
    Engine::Color _normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _equipedColor = {0.0f, 1.0f, 1.0f, 1.0f};
    std::vector<TransformTorItemType> _itemTransforms;
    TransformTorItemType _defaultTransform;
    Engine::ObjectRef<Halvo::Core::VisibleAnimator> _visibleAnimator;
    // Optional: marks an owned item.
    Engine::ObjectRef<Engine::SceneObject> _isOwned;
};

} // namespace Metagame::Offers
