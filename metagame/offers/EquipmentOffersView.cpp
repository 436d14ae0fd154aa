/*
 * Fills one equipment cell from its view data: the icon's visibility and tint come first, then the
 * sprite, the transform for the item type and the owned marker. With null data only the visibility
 * and the tint are touched.
 */
#include "metagame/offers/EquipmentOffersView.h"

#include "data/tables/EquipmentItem.h"

namespace Metagame::Offers {

void EquipmentOffersView::Setup(const EquipmentViewData* data, bool isOwned) {
    Engine::UI::Image* image = _image.Get();
    if (image != nullptr) {
        image->sceneObject().SetActive(data != nullptr);
        image->SetColor(isOwned ? _equipedColor : _normalColor);
    }
    if (data == nullptr)
        return;
    if (image != nullptr && data->item != nullptr && data->item->IconSprite())
        data->item->IconSprite()->IconSetter(image);
    ApplyImageTransform(data->itemType);
    if (Engine::SceneObject* owned = _isOwned.Get())
        owned->SetActive(isOwned);
}

void EquipmentOffersView::ApplyImageTransform(MetagameTablesData::ItemType type) {
    Engine::UI::Image* image = _image.Get();
    if (image == nullptr)
        return;
    const TransformTorItemType* chosen = &_defaultTransform;
    for (const TransformTorItemType& entry : _itemTransforms) {
        if (entry.Match(type)) {
            chosen = &entry;
            break;
        }
    }
    // The type goes along even with the default transform, which was not matched against it.
    chosen->Apply(image->transform(), type);
}

} // namespace Metagame::Offers
