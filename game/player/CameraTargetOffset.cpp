/*
 * Offsets the camera's follow point by curves that are evaluated with values the hero reports.
 */
#include "game/player/CameraTargetOffset.h"

#include "game/player/Player.h"

namespace Game::Player {

void CameraTargetOffset::Awake() {
    if (Player* player = GetComponentInParent<Player>(true))
        player->SetActionCameraTargeetOffset(Player::OffsetAction::Bind(this, &CameraTargetOffset::UpdateOffset));
    // Offsets are added to this stored base, not to the current position, so repeated reports do
    // not add up: base 1 and a curve value of 0.5 give 1.5 each time.
    _basePosition = transform().localPosition();
}

void CameraTargetOffset::UpdateOffset(OffsetCameraType offsetCameraType, float value) {
    Engine::Vector3 position = transform().localPosition();
    switch (offsetCameraType) {
    case OffsetCameraType::HorizontalNormal:
        position.x = _basePosition.x + _horizontalCurve.Evaluate(value);
        break;
    // Both vertical kinds write y, so the later report replaces the earlier one and x stays as it
    // is.
    case OffsetCameraType::VerticalHang:
        position.y = _basePosition.y + _verticalHangCurve.Evaluate(value);
        break;
    case OffsetCameraType::VerticalNormal:
        position.y = _basePosition.y + _verticalCurve.Evaluate(value);
        break;
    default:
        return;
    }
    transform().SetLocalPosition(position);
}

} // namespace Game::Player
