#pragma once

#include "game/presentation/BaseCooldownButton.h"
#include "game/presentation/BlockButtonHelper.h"
#include "game/presentation/IBombButton.h"
#include "game/presentation/WarningManager.h"
#include "ui/metagame/BaseWindow.h"

#include "platform/engine/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace UI::Elements {

// The bomb button. Its state picks what shows (the empty image; the bomb and its count; the cancel image while
// aiming) and when it can be pressed (ready or aiming). While aiming it shows the aiming frame, whose materials
// run on unscaled time so it keeps moving in the paused game, and locks the listed buttons. A thrown bomb's
// cooldown refills the bomb image and keeps the button off until it ends.
class BombButton : public BaseCooldownButton, public IBombButton {
public:
    void SetFireAction(Runtime::Delegate<void()> fire) override { _fire = std::move(fire); }
    void SetIcon(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> iconSetter) override;
    // A record that does not go with the refresh type is ignored.
    void RefreshBombButton(RefreshType refreshType, const BombButtonRecord& refresher) override;
    // The press: the hero's bomb, while the button is interactable.
    void Fire();
    BombState state() const { return _state; }

    void Refresh(float time) override;
    void StartCooldown() override;
    void ResetCooldown() override;

    HALVO_FIELDS_DERIVED(BombButton, BaseCooldownButton, HALVO_FIELD(_buttonFire, "_buttonFire"),
                         HALVO_FIELD(_emptyImage, "_emptyImage"), HALVO_FIELD(_cancelImage, "_cancelImage"),
                         HALVO_FIELD(_bombImage, "_bombImage"), HALVO_FIELD(_bombEffect, "_bombEffect"),
                         HALVO_FIELD(_bombEffectImages, "_bombEffectImages"),
                         HALVO_FIELD(_blockedButtonHelpers, "_blockedButtonHelpers"),
                         HALVO_FIELD(_countText, "_countText"), HALVO_FIELD(_warningManager, "_warningManager"),
                         HALVO_FIELD(_materialLeft, "_materialLeft"), HALVO_FIELD(_materialDown, "_materialDown"),
                         HALVO_FIELD(_button, "_button"))

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetState(BombState state);
    void SetButtonInteractable(bool interactable);

    Engine::ObjectRef<Engine::UI::Button> _buttonFire;
    Engine::ObjectRef<Engine::UI::Image> _emptyImage;
    Engine::ObjectRef<Engine::UI::Image> _cancelImage;
    Engine::ObjectRef<Engine::UI::Image> _bombImage;
    Engine::ObjectRef<Metagame::Windows::MainWindow::BaseWindow> _bombEffect;
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _bombEffectImages;
    std::vector<Engine::ObjectRef<BlockButtonHelper>> _blockedButtonHelpers;
    Engine::ObjectRef<Engine::UI::Text> _countText;
    Engine::ObjectRef<GameElements::WarningManager> _warningManager;
    std::shared_ptr<Engine::Render::Material> _materialLeft;
    std::shared_ptr<Engine::Render::Material> _materialDown;
    std::shared_ptr<Engine::Render::Material> _curMaterialLeft;
    std::shared_ptr<Engine::Render::Material> _curMaterialDown;
    Engine::ObjectRef<Engine::UI::Button> _button;
    Runtime::Delegate<void()> _fire;
    BombState _state = BombState::Empty;
};

} // namespace UI::Elements
