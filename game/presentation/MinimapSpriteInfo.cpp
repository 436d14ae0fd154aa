/*
 * Finds an object kind's icon entry by linear scan and returns a pointer into the caller's list.
 */
#include "game/presentation/MinimapSpriteInfo.h"

namespace UI::Elements {

const MinimapSpriteInfo* FindSpriteInfo(const std::vector<MinimapSpriteInfo>& infos, OnMapObjectViewType type) {
    for (const MinimapSpriteInfo& info : infos)
        if (info.ViewType == type)
            return &info;
    return nullptr;
}

} // namespace UI::Elements
