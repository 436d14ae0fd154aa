#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/Vector.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The fire hail's fireballs: a projectile template of the package AssetBundleName, fired from the hero's ability
// anchor moved by StartOffsetPosition.
class FireHailBuffEffectSettings : public Engine::DataAsset {
public:
    Engine::Vector3 StartOffsetPosition;
    std::string FireballPrefabName;
    std::string AssetBundleName;

    HALVO_FIELDS(FireHailBuffEffectSettings, HALVO_FIELD(StartOffsetPosition, "StartOffsetPosition"),
                 HALVO_FIELD(FireballPrefabName, "FireballPrefabName"), HALVO_FIELD(AssetBundleName, "AssetBundleName"))
};

} // namespace Game::Buffs
