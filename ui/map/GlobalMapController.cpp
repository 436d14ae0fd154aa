#include "ui/map/GlobalMapController.h"

#include "ui/map/GlobalMapPart.h"
#include "ui/map/MissionButton.h"
#include "ui/map/MissionButtonSpawner.h"

#include "services/bundles/AssetBundleUtils.h"

namespace UI::Map {

void GlobalMapController::SetMissionButtonProto(MissionButton* proto) {
    _missionButtonProto = proto;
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
