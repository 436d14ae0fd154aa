/*
 * Counts arrive through the callback set in Init and reach Refresh, which shows the text and
 * starts two tweens, a fade and a rise, with the same delay and length. The _enable flag marks a
 * showing in progress: further positive counts are dropped until the fade ends or a count below 1
 * hides the view.
 */
#include "game/presentation/VampirePlayerProfile.h"

#include "game/presentation/GraphicFade.h"
#include "platform/tween/Tweens.h"

namespace Assets::Sources::UI::PlayerProfiles {

// Without a profile parent, the component's own object is switched on and off instead.
Engine::Transform& VampirePlayerProfile::shown() {
    Engine::Transform* parent = _profileParent.Get();
    return parent ? *parent : transform();
}

void VampirePlayerProfile::Hide() {
    shown().sceneObject().SetActive(false);
    if (auto* text = _hpText.Get())
        text->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void VampirePlayerProfile::Start() {
    // A Refresh that came before Start may already be showing a count, which must stay.
    if (!_enable)
        Hide();
}

void VampirePlayerProfile::OnDestroy() {
    // The info is not owned and must still be alive here, as its callback is cleared through the
    // plain pointer.
    if (_playerProfileInfo)
        _playerProfileInfo->SetRefreshCountAction({});
    _playerProfileInfo = nullptr;
}

void VampirePlayerProfile::Init(Engine::Render::Camera* camera,
                                ::Game::Player::ISpecialPlayerProfileInfo* playerProfileInfo) {
    _camera = camera;
    _playerProfileInfo = playerProfileInfo;
    if (playerProfileInfo)
        playerProfileInfo->SetRefreshCountAction(
            [self = Engine::ObjectRef<VampirePlayerProfile>(this)](std::int32_t count) {
                if (VampirePlayerProfile* view = self.Get())
                    view->Refresh(count, {});
            });
}

void VampirePlayerProfile::Refresh(std::int32_t count, Runtime::Delegate<void()> finishAction) {
    const bool enable = count >= 1;
    if (enable == _enable)
        return;
    _enable = enable;
    // Tweens left from an earlier showing would go on changing the text's alpha and position.
    _fade.Kill();
    _rise.Kill();
    if (!enable) {
        Hide();
        return;
    }
    shown().sceneObject().SetActive(true);
    auto* text = _hpText.Get();
    if (!text)
        return;
    std::string shownText = _hpFormat;
    // With "+{0}" and a count of 25, the three characters at index 1 are replaced, giving "+25"; a
    // format without the mark is shown as it is.
    if (const auto at = shownText.find("{0}"); at != std::string::npos)
        shownText.replace(at, 3, std::to_string(count));
    text->SetText(shownText);
    text->SetColor(text->color().WithAlpha(1.0f));
    text->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    _fade = ::UI::FadeGraphic(*text, 0.0f, _fadeTime)
                .SetDelay(_waitTime)
                .OnComplete([self = Engine::ObjectRef<VampirePlayerProfile>(this), finish = std::move(finishAction)] {
                    if (VampirePlayerProfile* view = self.Get()) {
                        // Without this reset the next positive count would equal _enable and be
                        // ignored.
                        view->_enable = false;
                        view->Hide();
                    }
                    // Outside the view check, so the caller is told even if the view is gone by
                    // then.
                    if (finish)
                        finish();
                });
    _rise = Engine::Tween::LocalMoveY(text->transform(), _offsetUp, _fadeTime).SetDelay(_waitTime);
}

} // namespace Assets::Sources::UI::PlayerProfiles
