#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

#include <string_view>
#include <vector>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

// The look of an offer chest: the chest row's icon on every image. Without `_metagameData` set, the chest rows
// come from the global data root.
class OffersChestSkin : public Engine::Component {
public:
    // The icon of the chest row with that id, from the default content package. An unknown id, or an icon the
    // package lacks, leaves the images as they are.
    void SetSkin(std::string_view chestId);

    void SetParts(std::vector<Engine::UI::Image*> images, MetagameTablesData::MetagameData* metagameData);

    HALVO_FIELDS(OffersChestSkin, HALVO_FIELD(_images, "_images"), HALVO_FIELD(_metagameData, "_metagameData"))

private:
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _images;
    Engine::ObjectRef<MetagameTablesData::MetagameData> _metagameData;
};

} // namespace Metagame::Offers
