/*
 * Shows a hit counter that follows a point on the hero. Init subscribes to the info, whose counts
 * reach Refresh; that sets the visibility and the text, and LateUpdate moves the shown part while
 * it is enabled.
 */
#include "game/presentation/AttackCountPlayerProfile.h"

#include "game/presentation/ScreenPlacement.h"

#include <string>

namespace UI::PlayerProfiles {

Engine::Transform& AttackCountPlayerProfile::shown() {
    Engine::Transform* parent = _profileParent.Get();
    return parent ? *parent : transform();
}

void AttackCountPlayerProfile::Start() {
    // A count of 1 or more that came before Start has already set _enable, so the profile stays
    // shown.
    if (!_enable)
        shown().sceneObject().SetActive(false);
}

void AttackCountPlayerProfile::OnDestroy() {
    if (_playerProfileInfo)
        _playerProfileInfo->SetRefreshCountAction({});
    _playerProfileInfo = nullptr;
}

void AttackCountPlayerProfile::Init(Engine::Render::Camera* camera,
                                    Game::Player::ISpecialPlayerProfileInfo* playerProfileInfo) {
    _camera = camera;
    _playerProfileInfo = playerProfileInfo;
    if (!playerProfileInfo)
        return;
    playerProfileInfo->SetRefreshCountAction(
        [self = Engine::ObjectRef<AttackCountPlayerProfile>(this)](std::int32_t count) {
            if (AttackCountPlayerProfile* view = self.Get())
                view->Refresh(count);
        });
}

void AttackCountPlayerProfile::Refresh(std::int32_t count) {
    const bool enable = count >= 1;
    // Counts 3, 2, 0 switch the object on once, change only the text, then switch it off.
    if (enable != _enable) {
        _enable = enable;
        shown().sceneObject().SetActive(enable);
    }
    if (_enable)
        if (auto* text = _countText.Get())
            text->SetText(std::to_string(count));
}

void AttackCountPlayerProfile::LateUpdate() {
    if (!_enable || !_playerProfileInfo)
        return;
    if (const Engine::Transform* anchor = _playerProfileInfo->GetProfileTransform())
        ScreenPlacement::Place(shown(), _camera.Get(), anchor->position());
}

} // namespace UI::PlayerProfiles
