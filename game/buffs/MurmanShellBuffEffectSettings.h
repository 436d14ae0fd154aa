#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Buffs {

// The shell bomb's parts, all from the package AssetBundleName: the bomb weapon thrown, the screen effect shown
// while aiming and the particles played on the hero when a throw hurts it.
class MurmanShellBuffEffectSettings : public Engine::DataAsset {
public:
    std::string ScreenEffectName;
    std::string AssetBundleName;
    std::string BombWeaponProtoName;
    std::string SelfDamageEffect;

    HALVO_FIELDS(MurmanShellBuffEffectSettings, HALVO_FIELD(ScreenEffectName, "ScreenEffectName"),
                 HALVO_FIELD(AssetBundleName, "AssetBundleName"),
                 HALVO_FIELD(BombWeaponProtoName, "BombWeaponProtoName"),
                 HALVO_FIELD(SelfDamageEffect, "SelfDamageEffect"))
};

} // namespace Game::Buffs
