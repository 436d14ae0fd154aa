#include "ui/map/GlobalMapController.h"

#include "ui/map/GlobalMapPart.h"
#include "ui/map/MissionButton.h"
#include "ui/map/MissionButtonSpawner.h"

#include "services/bundles/AssetBundleUtils.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Template.h"

namespace UI::Map {

void GlobalMapController::SetMissionButtonProto(MissionButton* proto) {
    _missionButtonProto = proto;
}

void GlobalMapController::Awake() {
    Engine::AssetBundle* bundle = AssetBundles::AssetBundleUtils::GetAssetBundle(_assetBundle);
    if (!bundle)
        return;
    // A template that fails here is reported by Init, which tries it again.
    std::string ignored;
    for (const GlobalMapPartInfo& info : _globalMapPartInfos)
        for (const std::string* name : {&info.MapPartUIPrefabName, &info.MapPartPrefabName})
            if (!name->empty() && bundle->Contains(*name))
                bundle->TryLoadAsset(*name, Engine::AssetTypeOf<Engine::Template>(), ignored);
}

void GlobalMapController::Init() {
    Engine::Transform* uiParent = _uiPartsParent.Get();
    Engine::Transform* worldParent = _partsParent.Get();
    if (Engine::AssetBundle* bundle = AssetBundles::AssetBundleUtils::GetAssetBundle(_assetBundle)) {
        for (const GlobalMapPartInfo& info : _globalMapPartInfos) {
            auto* uiPart = AssetBundles::AssetBundleUtils::LoadComponentProto<GlobalMapPart>(
                bundle, info.MapPartUIPrefabName, uiParent);
            // A broken UI half leaves the next one at the last good point.
            if (uiPart && uiPart->GetNextParent())
                uiParent = uiPart->GetNextParent();
            // World halves chain strictly: once one is missing every later one has no parent.
            auto* worldPart = AssetBundles::AssetBundleUtils::LoadComponentProto<GlobalMapPart>(
                bundle, info.MapPartPrefabName, worldParent);
            worldParent = worldPart ? worldPart->GetNextParent() : nullptr;
        }
    }
    if (auto* content = _content.Get(); content && uiParent)
        content->SetSizeDelta({uiParent->position().x - content->transform().position().x, content->sizeDelta().y});
    for (auto* spawner : GetComponentsInChildren<MissionButtonSpawner>())
        spawner->Spawn(_missionButtonProto.Get());
}

} // namespace UI::Map
