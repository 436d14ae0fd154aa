#pragma once

#include "game/presentation/ISpecialPlayerProfile.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace Assets::Sources::UI::PlayerProfiles {

// The health a vampire hit gave back, shown over the hero: "+{0}" at full alpha, then after a wait faded out
// while it rises. No ability sends one yet.
class VampirePlayerProfile : public Engine::Component, public ::UI::PlayerProfiles::ISpecialPlayerProfile {
public:
    // Hands the info a count callback that refreshes the view.
    void Init(Engine::Render::Camera* camera, ::Game::Player::ISpecialPlayerProfileInfo* playerProfileInfo) override;
    // A count of 1 or more shows it, below hides it; nothing while that does not change. finishAction runs once
    // the shown count has faded out.
    void Refresh(std::int32_t count, Runtime::Delegate<void()> finishAction);
    bool IsEnable() const { return _enable; }
    ::Game::Player::PlayerProfileType GetPlayerProfileType() const override { return _playerProfileType; }

    HALVO_FIELDS(VampirePlayerProfile, HALVO_FIELD(_playerProfileType, "_playerProfileType"),
                 HALVO_FIELD(_profileParent, "_profileParent"), HALVO_FIELD(_hpText, "_hpText"),
                 HALVO_FIELD(_hpFormat, "_hpFormat"), HALVO_FIELD(_waitTime, "_waitTime"),
                 HALVO_FIELD(_fadeTime, "_fadeTime"), HALVO_FIELD(_offsetUp, "_offsetUp"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Transform& shown();
    void Hide();

    ::Game::Player::PlayerProfileType _playerProfileType = ::Game::Player::PlayerProfileType::Vampire;
    Engine::ObjectRef<Engine::Transform> _profileParent;
    Engine::ObjectRef<Engine::UI::Text> _hpText;
    std::string _hpFormat = "+{0}";
    float _waitTime = 1.0f;
    float _fadeTime = 0.3f;
    float _offsetUp = 200.0f;
    bool _enable = false;
    ::Game::Player::ISpecialPlayerProfileInfo* _playerProfileInfo = nullptr;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::Tween::Handle _fade;
    Engine::Tween::Handle _rise;
};

} // namespace Assets::Sources::UI::PlayerProfiles
