#pragma once

#include "data/tables/BuffType.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/IBuffHelper.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
class Template;
class Transform;
} // namespace Engine

namespace Game::Buffs {

// Finding and placing an ability's visual effect. Visuals are optional: whatever is missing (the settings asset,
// the ability's entry or record, the package, the template, the parent) gives none, and the ability keeps its game
// effect without them.
class BuffEffectLoader {
public:
    // The ability's own record: the mission's settings asset, its first entry of `buffType`, when that is a T.
    template <class T>
    static T* FindSettings(IBuffHelper& buffHelper, Metagame::MetagameTablesData::PlayerHelpers::BuffType buffType) {
        const BuffEffectsSettings* settings = buffHelper.GetBuffEffectSettings();
        return settings ? dynamic_cast<T*>(settings->GetSetting(buffType)) : nullptr;
    }

    // The first per-hero entry (a record with HeroType) of `heroType`; none when the list has none.
    template <class Entry>
    static const Entry* FindHeroSettings(const std::vector<Entry>& entries, Metagame::HeroType heroType) {
        for (const Entry& entry : entries)
            if (entry.HeroType == heroType)
                return &entry;
        return nullptr;
    }

    // A copy of the template `templateName` of the package `assetBundleName` (the default package when empty),
    // placed under `parent` keeping its local placement; none when the name is empty or anything is missing.
    static Engine::SceneObject* Instantiate(const std::string& assetBundleName, const std::string& templateName,
                                            Engine::Transform* parent);

    // The renderers of `effect` and its descendants take the sorting layer of the hero's base renderer and add its
    // order to theirs, so the effect draws with the hero; nothing when the target is no hero.
    static void TakeHeroSorting(const Engine::SceneObject& target, Engine::SceneObject& effect);

    // The same beside `target`: under its parent, or at the scene root when it has none.
    static Engine::SceneObject* InstantiateBeside(const std::string& assetBundleName, const std::string& templateName,
                                                  const Engine::SceneObject& target);

    // The three parents an effect goes under.
    // The hero's anchor for helper-ability effects; none when the target is no hero or the hero has none.
    static Engine::Transform* AbilityAnchor(const Engine::SceneObject& target);
    // The target's first descendant named `boneName`, depth first; none when there is none.
    static Engine::Transform* Bone(const Engine::SceneObject& target, std::string_view boneName);
    // The HUD's layer of full-screen effects; none without a HUD.
    static Engine::Transform* ScreenLayer(IBuffHelper& buffHelper) { return buffHelper.GetScreenEffectTransform(); }

private:
    static const Engine::Template* LoadTemplate(const std::string& assetBundleName, const std::string& templateName);
};

} // namespace Game::Buffs
