#pragma once

#include "ui/elements/ItemInfo.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace UI::Elements {

// One content row of the chest pop-up: its colour, icon, amount and, on card rows, the hero.
class ItemChestInfoSlot : public Engine::Component {
public:
    void SetInfo(const ItemChestInfo& itemChestInfo);

    HALVO_FIELDS(ItemChestInfoSlot, HALVO_FIELD(_background, "_background"), HALVO_FIELD(_icon, "_icon"),
                 HALVO_FIELD(_countText, "_countText"), HALVO_FIELD(_cardOwnerText, "_cardOwnerText"))

private:
    Engine::ObjectRef<Engine::UI::Image> _background;
    Engine::ObjectRef<Engine::UI::Image> _icon;
    Engine::ObjectRef<Engine::UI::Text> _countText;
    // Rows that never show cards have none.
    Engine::ObjectRef<Engine::UI::LocalizedText> _cardOwnerText;
};

} // namespace UI::Elements
