#pragma once

#include "ui/map/GlobalMapPartInfo.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace UI::Map {

class MissionButton;

// Builds the map strip from the part templates of a content bundle, each part attached where the one before ends,
// then lets every mission button spawner of the map create its button.
class GlobalMapController : public Engine::Component {
public:
    void Init();

    void SetAssetBundle(std::string assetBundle) { _assetBundle = std::move(assetBundle); }
    void SetContent(Engine::UI::RectTransform* content) { _content = content; }
    void SetUIPartsParent(Engine::Transform* parent) { _uiPartsParent = parent; }
    void SetPartsParent(Engine::Transform* parent) { _partsParent = parent; }
    void SetMissionButtonProto(MissionButton* proto);
    void SetGlobalMapPartInfos(std::vector<GlobalMapPartInfo> infos) { _globalMapPartInfos = std::move(infos); }

    HALVO_FIELDS(GlobalMapController, HALVO_FIELD(_assetBundle, "_assetBundle"), HALVO_FIELD(_content, "_content"),
                 HALVO_FIELD(_uiPartsParent, "_uiPartsParent"), HALVO_FIELD(_partsParent, "_partsParent"),
                 HALVO_FIELD(_missionButtonProto, "_missionButtonProto"),
                 HALVO_FIELD(_globalMapPartInfos, "_globalMapPartInfos"))

protected:
    // Opens the bundle and reads the part templates while the scene loads, so Init only copies them.
    void Awake() override;

private:
    std::string _assetBundle = "global_map";
    Engine::ObjectRef<Engine::UI::RectTransform> _content;
    Engine::ObjectRef<Engine::Transform> _uiPartsParent;
    Engine::ObjectRef<Engine::Transform> _partsParent;
    Engine::ObjectRef<MissionButton> _missionButtonProto;
    std::vector<GlobalMapPartInfo> _globalMapPartInfos;
};

} // namespace UI::Map
