/*
 * Keeps the site list, the shared battle window opener and the template that RaidsFill works with.
 * Scene references come in through the setters or the field list, while the download controller is
 * looked up in Start.
 */
#pragma once

#include "data/startup/IDownloadController.h"
#include "ui/map/OpenBattleWindow.h"

#include "data/views/BattleMissionInfo.h"
#include "data/views/RaidMissionsInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace UI::Map {

// Forward declarations are enough for the handles; the setters that take these types are defined
// in the source file, where the full types are included.
class RaidUIView;
class RaidView;

// Turns each raid record into raid sites: every fill hides all sites, then shows and binds one per raid left.
class RaidViewController : public Engine::Component {
public:
    void RaidsFill(const std::shared_ptr<::Metagame::RaidMissionsInfo>& missionsInfo);

    // The record a site's click opens, as RaidsFill builds it.
    static std::shared_ptr<::Metagame::BattleMissionInfo>
    MakeBattleMissionInfo(const ::Metagame::RaidMissionsInfo& missionsInfo, const ::Metagame::RaidMissionInfo& raid);

    OpenBattleWindow& openWindow() { return _openWindow; }
    void SetRaidViews(std::vector<RaidUIView*> views);
    void SetCamera(Engine::Render::Camera* camera) { _camera = camera; }
    void SetContent(Engine::Transform* content) { _content = content; }
    void SetProto(RaidView* proto);

    HALVO_FIELDS(RaidViewController, HALVO_FIELD(_raidViews, "_raidViews"), HALVO_FIELD(_openWindow, "_openWindow"),
                 HALVO_FIELD(_camera, "_camera"),
                 HALVO_FIELD(_content, "_content"), HALVO_FIELD(_proto, "_proto"))

protected:
    void Start() override;

private:
    // The position in this list is the raid's IndexPosition, so reordering the entries moves raids
    // to other sites.
    std::vector<Engine::ObjectRef<RaidUIView>> _raidViews;
    // Click runners keep a pointer to this member, so it must stay in place as long as they can be
    // called.
    OpenBattleWindow _openWindow;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::ObjectRef<Engine::Transform> _content;
    Engine::ObjectRef<RaidView> _proto;
    ::Data::IDownloadController* _downloadController = nullptr;
};

} // namespace UI::Map
