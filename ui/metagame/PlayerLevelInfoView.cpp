/*
 * Shows a number in a text and animates its changes. Start subscribes Refresh to the records of
 * one entity type; the first record is written at once, and later ones fade the text out, swap the
 * number while it is invisible and fade it in again. One tween handle holds the running step, so a
 * new record replaces a change still under way.
 */
#include "ui/metagame/PlayerLevelInfoView.h"

#include "platform/tween/Tweens.h"

#include <string>

namespace UI::Metagame::View {

void PlayerLevelInfoView::Start() {
    _refreshSubscription =
        _registrRefreshEvent.RegisterEntityRefresher(_entityType, this, &PlayerLevelInfoView::Refresh);
}

void PlayerLevelInfoView::OnDestroy() {
    _refreshSubscription.Reset();
}

void PlayerLevelInfoView::Refresh(const RefreshItemInfo& item) {
    auto* text = _countText.Get();
    if (!text)
        return;
    const std::string value = std::to_string(item.Value);
    if (!_inited) {
        text->SetText(value);
    } else {
        // An older fade left running could still finish and write its outdated number over the new
        // one.
        _curTweener.Kill();
        Engine::ObjectRef<PlayerLevelInfoView> self(this);
        _curTweener = FadeText(0.0f).SetDelay(_delay).OnComplete([self, value] {
            auto* view = self.Get();
            if (!view || !view->_countText)
                return;
            view->_countText->SetText(value);
            view->_curTweener = view->FadeText(1.0f);
        });
    }
    _inited = true;
}

Engine::Tween::Handle PlayerLevelInfoView::FadeText(float alpha) {
    Engine::ObjectRef<Engine::UI::Text> ref(_countText);
    Engine::Tween::Handle handle = Engine::Tween::To<float>([ref] { return ref ? ref->color().a : 0.0f; },
                                                            [ref](float value) {
                                                                if (auto* live = ref.Get())
                                                                    live->SetColor(live->color().WithAlpha(value));
                                                            },
                                                            alpha, _timeAnimation);
    // Dereferences the text, so callers check it first, as Refresh and the completion callback do.
    handle.SetTarget(*_countText).SetEase(Engine::Tween::Ease::Linear).SetUpdate(true);
    return handle;
}

} // namespace UI::Metagame::View
