#pragma once

#include "data/views/BaseRefreshInfo.h"

#include "data/models/EntityType.h"

#include <string>
#include <utility>

namespace Metagame {

// The unlock state of one content entity.
class UnlockContentInfo : public BaseRefreshInfo {
public:
    UnlockContentInfo(Metagame::EntityType entityType, bool seen, bool unlock, std::string description,
                      std::string descriptionUnlock)
        : EntityType(entityType)
        , Seen(seen)
        , Unlock(unlock)
        , Description(std::move(description))
        , DescriptionUnlock(std::move(descriptionUnlock)) {}

    Metagame::EntityType EntityType;
    // The player has already seen this content.
    bool Seen;
    bool Unlock;
    // Localisation terms of the two texts shown while locked: what it is, and how to unlock it.
    std::string Description;
    std::string DescriptionUnlock;
};

} // namespace Metagame
