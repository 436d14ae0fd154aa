#pragma once

#include "metagame/offers/ChestSkinMappingConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

#include <string_view>
#include <vector>

namespace Metagame::Offers {

// The look of a chest-for-purchases view: its chest's mapped icon on every image.
class ChestsByPurchaseChestSkin : public Engine::Component {
public:
    // Without a mapping for the id the default skin is shown.
    void SetSkin(std::string_view chestId);

    void SetParts(std::vector<Engine::UI::Image*> images, ChestSkinMappingConfig* chestSkinMapping);

    HALVO_FIELDS(ChestsByPurchaseChestSkin, HALVO_FIELD(_images, "_images"),
                 HALVO_FIELD(_chestSkinMapping, "_chestSkinMapping"))

private:
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _images;
    Engine::ObjectRef<ChestSkinMappingConfig> _chestSkinMapping;
};

} // namespace Metagame::Offers
