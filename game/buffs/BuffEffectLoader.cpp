#include "game/buffs/BuffEffectLoader.h"

#include "game/player/Player.h"
#include "game/utilites/TransformUtils.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "services/bundles/AssetBundleUtils.h"

namespace Game::Buffs {

Engine::SceneObject* BuffEffectLoader::Instantiate(const std::string& assetBundleName, const std::string& templateName,
                                                   Engine::Transform* parent) {
    if (templateName.empty() || !parent)
        return nullptr;
    Engine::AssetBundle* bundle = assetBundleName.empty()
                                      ? AssetBundles::AssetBundleUtils::GetDefaultAssetBundle()
                                      : AssetBundles::AssetBundleUtils::GetAssetBundle(assetBundleName);
    if (!bundle || !bundle->Contains(templateName))
        return nullptr;
    const auto* proto = bundle->LoadAsset<Engine::Template>(templateName);
    return proto ? Engine::Object::Instantiate(proto, parent, false) : nullptr;
}

Engine::Transform* BuffEffectLoader::AbilityAnchor(const Engine::SceneObject& target) {
    const auto* hero = target.GetComponent<Player::Player>();
    return hero ? hero->GetPlayerHelperAbilityTransform() : nullptr;
}

Engine::Transform* BuffEffectLoader::Bone(const Engine::SceneObject& target, std::string_view boneName) {
    return Utilites::TransformUtils::GetChildWithName(target.transform(), boneName);
}

} // namespace Game::Buffs
