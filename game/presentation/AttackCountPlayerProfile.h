#pragma once

#include "game/presentation/ISpecialPlayerProfile.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace UI::PlayerProfiles {

// A counter over the hero (the swamp bubble's hits left): shown while its buff sends a count of 1 or more, placed
// over the buff's profile point each frame after all updates.
class AttackCountPlayerProfile : public Engine::Component, public ISpecialPlayerProfile {
public:
    // Hands the info Refresh as its count callback.
    void Init(Engine::Render::Camera* camera, Game::Player::ISpecialPlayerProfileInfo* playerProfileInfo) override;
    // The count the buff sends: below 1 the profile hides.
    void Refresh(std::int32_t count);
    bool IsEnable() const { return _enable; }
    Game::Player::PlayerProfileType GetPlayerProfileType() const override { return _playerProfileType; }

    HALVO_FIELDS(AttackCountPlayerProfile, HALVO_FIELD(_playerProfileType, "_playerProfileType"),
                 HALVO_FIELD(_profileParent, "_profileParent"), HALVO_FIELD(_countText, "_countText"))

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The shown part: the profile parent, else the view's own object.
    Engine::Transform& shown();

    Game::Player::PlayerProfileType _playerProfileType = Game::Player::PlayerProfileType::SwampBubble;
    Engine::ObjectRef<Engine::Transform> _profileParent;
    Engine::ObjectRef<Engine::UI::Text> _countText;
    Game::Player::ISpecialPlayerProfileInfo* _playerProfileInfo = nullptr;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    bool _enable = false;
};

} // namespace UI::PlayerProfiles
