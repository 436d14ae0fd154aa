#pragma once

#include "data/models/OtherSavedKeys.h"
#include "platform/runtime/Record.h"

namespace Metagame {

// The saved quest books. The quests feature reads and completes its sections; until then they are kept whole
// among the other saved keys.
struct QuestsModel {
    OtherSavedKeys otherSavedKeys;

    // Completes the missing quest sections after a load: the sections belong to the quests feature, which fills
    // this in; nothing is created before it exists.
    void Init() {}

    bool operator==(const QuestsModel&) const = default;

    HALVO_FIELDS(QuestsModel)
};

HALVO_KEEP_OTHER_SAVED_KEYS(QuestsModel)

} // namespace Metagame
