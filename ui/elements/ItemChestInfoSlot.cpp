/*
 * Passes one row's values to whichever parts the slot has, skipping those that are unset.
 */
#include "ui/elements/ItemChestInfoSlot.h"

#include "ui/elements/NativeSize.h"

namespace UI::Elements {

void ItemChestInfoSlot::SetInfo(const ItemChestInfo& itemChestInfo) {
    if (auto* background = _background.Get())
        background->SetColor(itemChestInfo.Color);
    if (auto* icon = _icon.Get()) {
        icon->SetSprite(itemChestInfo.Sprite);
        // Must follow SetSprite, because the size is taken from the sprite the image has by then.
        NativeSize::SetNativeSize(*icon);
    }
    if (auto* count = _countText.Get())
        count->SetText(itemChestInfo.Text);
    if (auto* owner = _cardOwnerText.Get())
        owner->SetTerm(itemChestInfo.CardOwnerName);
}

} // namespace UI::Elements
