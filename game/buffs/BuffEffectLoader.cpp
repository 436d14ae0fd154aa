/*
 * Loads effect templates from asset bundles, places copies in the scene and finds the spots on a
 * hero they attach to. Both placing functions go through LoadTemplate, and a step that finds
 * nothing passes null on, so an ability with a missing bundle, name or anchor gets no effect
 * object and has to check the result.
 */
#include "game/buffs/BuffEffectLoader.h"

#include "game/player/Player.h"
#include "game/utilites/BaseOrderInstaller.h"
#include "game/utilites/TransformUtils.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "services/bundles/AssetBundleUtils.h"

namespace Game::Buffs {

const Engine::Template* BuffEffectLoader::LoadTemplate(const std::string& assetBundleName,
                                                       const std::string& templateName) {
    if (templateName.empty())
        return nullptr;
    // An empty bundle name selects the default bundle, unlike an empty template name, which ends
    // the search.
    Engine::AssetBundle* bundle = assetBundleName.empty()
                                      ? AssetBundles::AssetBundleUtils::GetDefaultAssetBundle()
                                      : AssetBundles::AssetBundleUtils::GetAssetBundle(assetBundleName);
    // Contains is asked first, so a name the bundle lacks gives null without a load being tried.
    if (!bundle || !bundle->Contains(templateName))
        return nullptr;
    return bundle->LoadAsset<Engine::Template>(templateName);
}

Engine::SceneObject* BuffEffectLoader::Instantiate(const std::string& assetBundleName, const std::string& templateName,
                                                   Engine::Transform* parent) {
    // Checked first, so no template is loaded when there is no parent to hold the copy.
    if (!parent)
        return nullptr;
    const Engine::Template* proto = LoadTemplate(assetBundleName, templateName);
    return proto ? Engine::Object::Instantiate(proto, parent, false) : nullptr;
}

Engine::SceneObject* BuffEffectLoader::InstantiateBeside(const std::string& assetBundleName,
                                                         const std::string& templateName,
                                                         const Engine::SceneObject& target) {
    const Engine::Template* proto = LoadTemplate(assetBundleName, templateName);
    if (!proto)
        return nullptr;
    // The copy becomes a sibling of the target, so it neither moves with the target nor is
    // switched off along with it.
    return Engine::Object::Instantiate(proto, target.transform().parent(), false);
}

void BuffEffectLoader::TakeHeroSorting(const Engine::SceneObject& target, Engine::SceneObject& effect) {
    // For a target that is no hero the effect keeps the sorting it already has.
    if (const auto* hero = target.GetComponent<Player::Player>())
        Utilites::BaseOrderInstaller::SetSortingOrderFromObject(hero->GetBaseRenderObject(), &effect.transform());
}

Engine::Transform* BuffEffectLoader::AbilityAnchor(const Engine::SceneObject& target) {
    const auto* hero = target.GetComponent<Player::Player>();
    return hero ? hero->GetPlayerHelperAbilityTransform() : nullptr;
}

Engine::Transform* BuffEffectLoader::Bone(const Engine::SceneObject& target, std::string_view boneName) {
    return Utilites::TransformUtils::GetChildWithName(target.transform(), boneName);
}

} // namespace Game::Buffs
